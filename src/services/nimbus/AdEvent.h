// The exchange's ad events and error kinds, and how a Java constant becomes
// one: it is compared (equals) with each of the SDK's constants in turn, and
// anything unknown is Unsupported, never an error, so a newer SDK's extra
// events pass through harmlessly.
#pragma once

#include "platform/java/JavaValue.h"

#include <string_view>

namespace mg::nimbus {

enum class AdEvent {
    Loaded = 0,
    Impression = 1,
    Clicked = 2,
    Paused = 3,
    Resumed = 4,
    FirstQuartile = 5,
    Midpoint = 6,
    ThirdQuartile = 7,
    Completed = 8,
    VolumeChanged = 9,
    Destroyed = 10,
    Unsupported = 11,
};

enum class ErrorType {
    NotInitialized = 0,
    NoBid = 1,
    NetworkError = 2,
    RendererError = 3,
    ControllerError = 4,
    WebViewError = 5,
    Unsupported = 6,
};

inline constexpr const char* kAdEventClass = "com.adsbynimbus.render.AdEvent";
inline constexpr const char* kErrorTypeClass = "com.adsbynimbus.NimbusError$ErrorType";

AdEvent MapAdEvent(const platform::java::JavaRef& event);
ErrorType MapErrorType(const platform::java::JavaRef& errorType);

// "Loaded", "Impression", ...: the C# style names the log lines carry.
std::string_view ToString(AdEvent event);
std::string_view ToString(ErrorType type);

}  // namespace mg::nimbus
