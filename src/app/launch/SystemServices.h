// SystemServices: the services every run has (the data folder, settings,
// preferences, device facts, the random source, the wall clock, the link
// opener, the local notifications and the run's summary), owned for the length of the run and
// provided to the app. A headless run gets a virtual wall clock that moves
// with game time and starts at --now, and a link opener that only records.
#pragma once

#include "app/headless/RunSummary.h"
#include "app/launch/CommandLine.h"
#include "base/SeededRandom.h"
#include "base/WallClock.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "engine/system/Storage.h"
#include "engine/system/VirtualClock.h"
#include "platform/links/UrlOpener.h"
#include "platform/notifications/RecordingLocalNotifications.h"

#include <memory>
#include <string_view>

namespace mg::engine {
class App;
class Screen;
}  // namespace mg::engine

namespace mg {

struct SystemServices {
    SystemServices(const LaunchOptions& options, const engine::Storage& dataFolder,
                   engine::Settings loadedSettings, std::string_view version);

    void ProvideTo(engine::App& app);

    engine::Storage storage;
    engine::Settings settings;
    engine::PreferenceStore preferences;
    engine::DeviceInfo device;
    SeededRandom random;
    std::unique_ptr<WallClock> clock;
    // Set in headless runs, where the clock is virtual.
    engine::VirtualClock* virtualClock = nullptr;
    std::unique_ptr<platform::UrlOpener> urls;
    // A desktop has no notification tray: the stand-in keeps what a phone would.
    platform::RecordingLocalNotifications notifications;
    RunSummary summary;
};

// The settings' pretend screen cut-out ("safeArea.top", "safeArea.bottom").
void ApplySafeArea(const engine::Settings& settings, engine::Screen& screen);

}  // namespace mg
