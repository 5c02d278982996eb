// The desktop exchange's inner parts, shared by its two halves (the calls
// in DesktopExchange.cpp, the blocking ads in DesktopBlockingAds.cpp): the
// Java names it answers to, the SDK's and Android's constants, small helpers
// on its objects, and the state of one blocking ad.
#pragma once

#include "platform/java/DesktopExchange.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace mg::platform::java::desktop {

// Compared as whole strings, so spelling and case must match what the bridge sends. A nested class
// is joined to its outer class with "$", the form ClassName uses.
inline constexpr std::string_view kNimbus = "com.adsbynimbus.Nimbus";
inline constexpr std::string_view kFan = "com.adsbynimbus.request.FANDemandProvider";
inline constexpr std::string_view kManager = "com.adsbynimbus.NimbusAdManager";
inline constexpr std::string_view kRenderer = "com.adsbynimbus.render.BlockingAdRenderer";
inline constexpr std::string_view kRequest = "com.adsbynimbus.request.NimbusRequest";
inline constexpr std::string_view kResponse = "com.adsbynimbus.request.NimbusResponse";
inline constexpr std::string_view kError = "com.adsbynimbus.NimbusError";
inline constexpr std::string_view kErrorType = "com.adsbynimbus.NimbusError$ErrorType";
inline constexpr std::string_view kController = "com.adsbynimbus.render.AdController";
inline constexpr std::string_view kAdEvent = "com.adsbynimbus.render.AdEvent";
inline constexpr std::string_view kFormat = "com.adsbynimbus.openrtb.request.Format";
inline constexpr std::string_view kPosition = "com.adsbynimbus.openrtb.request.Position$Companion";
inline constexpr std::string_view kApp = "com.adsbynimbus.openrtb.request.App";
inline constexpr std::string_view kBidRequest = "com.adsbynimbus.openrtb.request.BidRequest";
inline constexpr std::string_view kImpression = "com.adsbynimbus.openrtb.request.Impression";
inline constexpr std::string_view kBanner = "com.adsbynimbus.openrtb.request.Banner";
inline constexpr std::string_view kVideo = "com.adsbynimbus.openrtb.request.Video";
inline constexpr std::string_view kActivity = "android.app.Activity";
inline constexpr std::string_view kLinearLayout = "android.widget.LinearLayout";
inline constexpr std::string_view kLayoutParams = "android.widget.LinearLayout$LayoutParams";
inline constexpr std::string_view kShapeDrawable = "android.graphics.drawable.ShapeDrawable";
inline constexpr std::string_view kOvalShape = "android.graphics.drawable.shapes.OvalShape";
inline constexpr std::string_view kPaint = "android.graphics.Paint";
inline constexpr std::string_view kList = "java.util.ArrayList";

// Each name becomes one shared event object in Constants. An event missing from this list is
// looked up as null.
inline constexpr std::array<std::string_view, 11> kEventNames = {
    "LOADED",   "IMPRESSION",     "CLICKED",   "PAUSED",         "RESUMED",  "FIRST_QUARTILE",
    "MIDPOINT", "THIRD_QUARTILE", "COMPLETED", "VOLUME_CHANGED", "DESTROYED"};
// Like the events, each gets a single object, so an error kind can be tested with equals.
inline constexpr std::array<std::string_view, 6> kErrorNames = {
    "NOT_INITIALIZED", "NO_BID",           "NETWORK_ERROR",
    "RENDERER_ERROR",  "CONTROLLER_ERROR", "WEBVIEW_ERROR"};
// In the order a playing video passes them. Each must also stand in kEventNames, or
// Constants::Event would answer null for it.
inline constexpr std::array<std::string_view, 3> kQuartiles = {"FIRST_QUARTILE", "MIDPOINT",
                                                               "THIRD_QUARTILE"};

// One row of the format table; Constants turns it into a Java object with the fields w and h.
struct FormatSize {
    std::string_view name;
    int w, h;
};
// Width comes before height: INTERSTITIAL_LAND is 480 by 320 and INTERSTITIAL_PORT the reverse.
inline constexpr std::array<FormatSize, 7> kFormats = {{{"BANNER_300_50", 300, 50},
                                                        {"BANNER_320_50", 320, 50},
                                                        {"HALF_SCREEN", 300, 600},
                                                        {"INTERSTITIAL_LAND", 480, 320},
                                                        {"INTERSTITIAL_PORT", 320, 480},
                                                        {"LEADERBOARD", 728, 90},
                                                        {"LETTERBOX", 300, 250}}};

// The OpenRTB codes, which differ from the bridge's off-device fallbacks, so
// a test sees that positions are really read through the bridge.
struct PositionCode {
    std::string_view name;
    int code;
};
// Look codes up by name, not by place in the table, because 2 is skipped: BELOW_THE_FOLD sits at
// index 2 but its code is 3.
inline constexpr std::array<PositionCode, 7> kPositions = {{{"POSITION_UNKNOWN", 0},
                                                            {"ABOVE_THE_FOLD", 1},
                                                            {"BELOW_THE_FOLD", 3},
                                                            {"HEADER", 4},
                                                            {"FOOTER", 5},
                                                            {"SIDEBAR", 6},
                                                            {"FULL_SCREEN", 7}}};

// android.view.Gravity and android.R.id values, as the platform defines them.
inline constexpr int kGravityTop = 48;
// Offered through Constants::Static as plain integers, as Java's int constants are, so these
// compare by value and not by identity.
inline constexpr int kGravityBottom = 80;
inline constexpr int kContentViewId = 16908290;
inline constexpr int kVertical = 1;
inline constexpr int kMatchParent = -1;

// A missing argument reads as null, so a call with too few arguments falls back to false, zero,
// empty text or a null object instead of reading past the end.
inline JavaValue Arg(const JavaArgs& args, std::size_t index) {
    return index < args.size() ? args[index] : JavaValue();
}

// Null stands for three cases alike: no target, a target that is not a desktop object, and a field
// never set. Using find keeps a read from creating the field.
inline JavaValue Field(const JavaRef& target, std::string_view name) {
    if (auto* object = AsDesktop(target)) {
        if (const auto it = object->fields.find(name); it != object->fields.end()) {
            return it->second;
        }
    }
    return {};
}

// Returns the concrete type, not a JavaRef, so the caller can go on adding fields, as MakeRequest
// does with video. If a name is listed twice, the later value wins.
inline std::shared_ptr<DesktopObject> WithFields(
    std::string_view className, std::initializer_list<std::pair<const char*, JavaValue>> fields) {
    auto object = MakeObject(std::string(className));
    for (const auto& [name, value] : fields) {
        object->fields[name] = value;
    }
    return object;
}

// A null listener, or an object that is not a proxy, is skipped without a word, so callers need no
// check of their own. The handler's answer is dropped.
inline void InvokeProxy(const JavaRef& proxy, std::string_view method, const JavaArgs& args) {
    if (auto* target = dynamic_cast<DesktopProxy*>(proxy.get())) {
        target->Invoke(method, args);
    }
}

// Rounds up, so a countdown shows 1 until the time is really gone: 4.2 gives 5 and 0.5 gives 1.
// The small subtraction absorbs floating-point drift, so 3.0000000001 gives 3 and not 4. Zero and
// negative times give 0.
inline int CeilSeconds(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<int>(std::ceil(seconds - 1e-9));
}

}  // namespace mg::platform::java::desktop

namespace mg::platform::java {

// Only the exchange's own two files include this header.
using namespace desktop;

// The SDK's and the platform's static constants, made once.
class DesktopExchange::Constants {
  public:
    // Enum constants are compared by identity, so each object is made here once and handed out
    // again and again. Building one per lookup would make equals fail between two reads of LOADED.
    Constants() {
        for (auto name : kEventNames) {
            events_[std::string(name)] = WithFields(kAdEvent, {{"name", std::string(name)}});
        }
        for (auto name : kErrorNames) {
            errors_[std::string(name)] = WithFields(kErrorType, {{"name", std::string(name)}});
        }
        for (const auto& format : kFormats) {
            formats_[std::string(format.name)] =
                WithFields(kFormat, {{"w", format.w}, {"h", format.h}});
        }
    }

    // Gives the exchange the very object that Static gives the bridge for the same name, so a
    // listener can match an event against the constant it read.
    JavaRef Event(std::string_view name) const { return Find(events_, name); }
    JavaRef Error(std::string_view name) const { return Find(errors_, name); }

    // Events, error kinds and formats answer with objects; positions, gravity, ids and layout
    // constants answer with integers. An unknown class or field reaches a null value.
    JavaValue Static(std::string_view cls, std::string_view field) const {
        if (cls == kAdEvent) {
            return Event(field);
        }
        if (cls == kErrorType) {
            return Error(field);
        }
        if (cls == kFormat) {
            return Find(formats_, field);
        }
        if (cls == kPosition) {
            // A name not in the table falls through to the null at the end, which stays distinct
            // from POSITION_UNKNOWN, a real answer of 0.
            for (const auto& position : kPositions) {
                if (position.name == field) {
                    return position.code;
                }
            }
        }
        if (cls == "android.view.Gravity") {
            return field == "TOP"      ? JavaValue(kGravityTop)
                   : field == "BOTTOM" ? JavaValue(kGravityBottom)
                                       : JavaValue();
        }
        if (cls == "android.R$id" && field == "content") {
            return kContentViewId;
        }
        if (cls == kLinearLayout && field == "VERTICAL") {
            return kVertical;
        }
        if (cls == kLayoutParams && field == "MATCH_PARENT") {
            return kMatchParent;
        }
        return {};
    }

  private:
    using Table = std::map<std::string, JavaRef, std::less<>>;
    // The tables' std::less<> lets a string_view be looked up without building a string. A null
    // handle returned here becomes a plain null once it is put in a JavaValue, so IsNull is true
    // for it.
    static JavaRef Find(const Table& table, std::string_view name) {
        const auto it = table.find(name);
        return it == table.end() ? nullptr : it->second;
    }
    // Filled by the constructor and only read afterwards.
    Table events_, errors_, formats_;
};

// The exchange holds these through unique_ptr, so a reference to one ad stays valid when the list
// grows, though not once that ad is removed from it.
struct DesktopExchange::BlockingRequest {
    // A new ad starts in Auction, the default below, so it counts as Busy from the moment it joins
    // the list.
    enum class Stage { Auction, Playing, Ended };

    int id = 0;
    JavaRef request;
    JavaRef listener;
    std::string outcome;
    // The same length as the default documented for ads.exchange.videoSeconds; it is fractional,
    // as game time is.
    double videoSeconds = 15.0;
    Stage stage = Stage::Auction;
    double waited = 0.0;
    double played = 0.0;
    bool still = false;
    std::size_t quartilesSent = 0;
    bool completed = false;
    // Kept as the concrete type so its fields can be written without a cast. It is null until a
    // controller has been made for the ad.
    std::shared_ptr<DesktopObject> controller;
};

}  // namespace mg::platform::java
