/*
 * Builds the system services in one of two forms, headless or desktop, and registers them with the
 * app by type. The app is handed references to members, so this object has to outlive the app's
 * use of them.
 */
#include "app/launch/SystemServices.h"

#include "engine/app/App.h"
#include "engine/render/Screen.h"
#include "engine/system/LocalTime.h"
#include "engine/system/SystemClock.h"

#include <random>

namespace mg {
namespace {

// A configured seed wins in both modes. Without one, a headless run gets 1 and a windowed run a
// fresh value from random_device.
std::uint32_t SeedFor(const engine::Settings& settings, bool headless) {
    // Headless runs draw the same numbers every time unless told otherwise.
    if (settings.Has("randomSeed") || headless) {
        return static_cast<std::uint32_t>(settings.GetInt("randomSeed", 1));
    }
    return std::random_device{}();
}

}  // namespace

// SeedFor reads the settings member, not the moved-from parameter, so settings must stay declared
// before random.
SystemServices::SystemServices(const LaunchOptions& options, const engine::Storage& dataFolder,
                               engine::Settings loadedSettings, std::string_view version)
    : storage(dataFolder),
      settings(std::move(loadedSettings)),
      preferences(dataFolder),
      device(engine::DeviceInfo::Detect(version)),
      random(SeedFor(settings, options.headless)) {
    if (options.headless) {
        const auto start =
            options.now ? engine::LocalToUtc(*options.now) : engine::SystemClock{}.Now();
        auto virtualOne = std::make_unique<engine::VirtualClock>(start);
        // Taken before the move: the clock object keeps its address when ownership passes to
        // clock, so this pointer is valid as long as clock holds it.
        virtualClock = virtualOne.get();
        clock = std::move(virtualOne);
        urls = std::make_unique<platform::RecordingUrlOpener>();
    } else {
        clock = std::make_unique<engine::SystemClock>();
        urls = std::make_unique<platform::SystemUrlOpener>();
    }
}

void SystemServices::ProvideTo(engine::App& app) {
    auto& services = app.Services();
    services.Provide(storage);
    services.Provide(settings);
    services.Provide(preferences);
    services.Provide(device);
    services.Provide(*clock);
    if (virtualClock != nullptr) {
        services.Provide(*virtualClock);
    }
    // The explicit type registers the generator as Random; deduction would pick SeededRandom.
    services.Provide<Random>(random);
    services.Provide(*urls);
    services.Provide(summary);
    services.Provide<platform::LocalNotifications>(notifications);
}

void ApplySafeArea(const engine::Settings& settings, engine::Screen& screen) {
    screen.SetSafeAreaInsets(static_cast<float>(settings.GetDouble("safeArea.top", 0.0)),
                             static_cast<float>(settings.GetDouble("safeArea.bottom", 0.0)));
}

}  // namespace mg
