// CoreServices: everything the game controller and the boot scene reach
// outside themselves, gathered in one place the app provides once
// (App::Services().Provide<CoreServices>) and components look up when they
// wake. Tests build their own with stand-ins.
//
// Non-owning: whoever builds the app keeps these alive for the whole run.
#pragma once

#include "base/WallClock.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "game/game/GameRecords.h"
#include "game/game/LocalSaves.h"
#include "game/game/RecordTemplates.h"
#include "platform/analytics/AnalyticsSession.h"
#include "platform/analytics/AppEventsService.h"
#include "platform/analytics/GameAnalyticsService.h"
#include "platform/attribution/InstallAttribution.h"
#include "platform/games/GamesService.h"
#include "platform/http/HttpClient.h"

namespace mg {

struct CoreServices {
    GameRecords& records;
    const RecordTemplates& templates;
    LocalSaves& saves;
    engine::PreferenceStore& preferences;
    const engine::Settings& settings;
    const engine::DeviceInfo& device;
    const WallClock& clock;
    platform::HttpClient& http;
    platform::AnalyticsSession& analyticsSession;
    platform::GameAnalyticsService& analytics;
    platform::AppEventsService& appEvents;
    platform::GamesService& games;
    platform::InstallAttribution& attribution;
};

}  // namespace mg
