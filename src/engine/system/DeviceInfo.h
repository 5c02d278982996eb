// DeviceInfo: what the game reports about the device and the build, for the
// analytics fields and the store link. Plain data, filled once at start by
// Detect(); tests build their own to cover a debug or a release build.
#pragma once

#include <string>
#include <string_view>

namespace mg::engine {

struct DeviceInfo {
    static constexpr std::string_view kBundleIdentifier = "com.zorvik.marlow";

    std::string operatingSystem;  // "Linux 6.1.0-18-amd64"
    std::string deviceModel;      // the machine's product name, or its architecture
    std::string appVersion;       // "0.1.0"
    std::string bundleIdentifier = std::string(kBundleIdentifier);
    bool debugBuild = false;

    // This machine and this build.
    static DeviceInfo Detect(std::string_view appVersion);
};

}  // namespace mg::engine
