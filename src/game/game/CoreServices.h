// CoreServices: everything the game controller and the boot scene reach
// outside themselves, gathered in one place the app provides once
// (App::Services().Provide<CoreServices>) and components look up when they
// wake. Tests build their own with stand-ins.
//
// Non-owning: whoever builds the app keeps these alive for the whole run.
#pragma once

// Declarations only: every file that reaches a service through this bundle
// includes that service's header itself, so a change to one service rebuilds
// its users and not everything that knows the bundle.
namespace mg {

class WallClock;
struct GameRecords;
struct RecordTemplates;
class LocalSaves;

namespace engine {
class PreferenceStore;
class Settings;
struct DeviceInfo;
}  // namespace engine

namespace platform {
class HttpClient;
class AnalyticsSession;
class GameAnalyticsService;
class AppEventsService;
class GamesService;
class InstallAttribution;
}  // namespace platform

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
