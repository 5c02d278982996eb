/*
 * Translates Java enum constants into the C++ enums by position: the index of the matching name in
 * a table is cast straight to the enum value. The tables, the enums and the log names must
 * therefore keep the same order.
 */
#include "services/nimbus/AdEvent.h"

#include "services/nimbus/NimbusRuntime.h"

#include <array>

namespace mg::nimbus {
namespace {

// For example, "COMPLETED" is at index 8, the value of AdEvent::Completed. Unsupported has no
// entry, as no Java constant stands for it.
constexpr std::array<const char*, 11> kEventConstants = {
    "LOADED",   "IMPRESSION",     "CLICKED",   "PAUSED",         "RESUMED",  "FIRST_QUARTILE",
    "MIDPOINT", "THIRD_QUARTILE", "COMPLETED", "VOLUME_CHANGED", "DESTROYED"};
constexpr std::array<const char*, 6> kErrorConstants = {"NOT_INITIALIZED",  "NO_BID",
                                                        "NETWORK_ERROR",    "RENDERER_ERROR",
                                                        "CONTROLLER_ERROR", "WEBVIEW_ERROR"};

// Returns the index of the first equal constant, or -1 for a null value, off Android or when none
// matches. The null check comes first because equals is called on the value itself.
template <std::size_t N>
int MatchConstant(const platform::java::JavaRef& value, const char* className,
                  const std::array<const char*, N>& names) {
    if (!value || !NimbusRuntime::OnAndroid()) {
        return -1;
    }
    auto& bridge = NimbusRuntime::Bridge();
    for (std::size_t i = 0; i < N; ++i) {
        const auto constant = bridge.GetStaticField(className, names[i]);
        if (bridge.Call(value, "equals", {constant}).AsBool()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

AdEvent MapAdEvent(const platform::java::JavaRef& event) {
    const int index = MatchConstant(event, kAdEventClass, kEventConstants);
    return index < 0 ? AdEvent::Unsupported : static_cast<AdEvent>(index);
}

ErrorType MapErrorType(const platform::java::JavaRef& errorType) {
    const int index = MatchConstant(errorType, kErrorTypeClass, kErrorConstants);
    return index < 0 ? ErrorType::Unsupported : static_cast<ErrorType>(index);
}

// Unsupported is 11, so this table needs a twelfth name that kEventConstants lacks.
std::string_view ToString(AdEvent event) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "Loaded",   "Impression",    "Clicked",   "Paused",        "Resumed",   "FirstQuartile",
        "Midpoint", "ThirdQuartile", "Completed", "VolumeChanged", "Destroyed", "Unsupported"};
    return kNames[static_cast<std::size_t>(event)];
}

// Likewise, the seventh name answers for ErrorType::Unsupported, which is 6.
std::string_view ToString(ErrorType type) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "NotInitialized",  "NoBid",        "NetworkError", "RendererError",
        "ControllerError", "WebViewError", "Unsupported"};
    return kNames[static_cast<std::size_t>(type)];
}

}  // namespace mg::nimbus
