/*
 * Fetches ad sizes and screen position codes by reading named static fields over the Java bridge.
 * The size factories funnel through StaticFormat, which yields a Format only when the bridge
 * returned an object, and W and H then read the dimensions from that object on each call. The
 * position getters funnel through PositionCode, which pairs the field name with a fixed number for
 * use off Android. Nothing is cached here, so each call goes back to the bridge.
 */
#include "services/nimbus/Format.h"

#include "services/nimbus/NimbusRuntime.h"

namespace mg::nimbus {
namespace {

constexpr const char* kFormatClass = "com.adsbynimbus.openrtb.request.Format";
constexpr const char* kPositionClass = "com.adsbynimbus.openrtb.request.Position$Companion";

// Nothing comes back either off Android or when the field yields no object, so a Format obtained
// here holds a non-null JavaObject.
std::optional<Format> StaticFormat(const char* field) {
    if (!NimbusRuntime::OnAndroid()) {
        return std::nullopt;
    }
    auto object = NimbusRuntime::Bridge().GetStaticField(kFormatClass, field).AsObject();
    return object ? std::optional(Format(std::move(object))) : std::nullopt;
}

// offAndroid serves twice: as the whole answer off Android, and as the fallback handed to AsInt on
// a device. Footer, for example, gives 2 off Android but whatever FOOTER holds on Android.
std::int32_t PositionCode(const char* field, std::int32_t offAndroid) {
    if (!NimbusRuntime::OnAndroid()) {
        return offAndroid;
    }
    return NimbusRuntime::Bridge().GetStaticField(kPositionClass, field).AsInt(offAndroid);
}

}  // namespace

std::optional<Format> Format::Banner300x50() {
    return StaticFormat("BANNER_300_50");
}
std::optional<Format> Format::Banner320x50() {
    return StaticFormat("BANNER_320_50");
}
std::optional<Format> Format::HalfScreen() {
    return StaticFormat("HALF_SCREEN");
}
std::optional<Format> Format::InterstitialLand() {
    return StaticFormat("INTERSTITIAL_LAND");
}
std::optional<Format> Format::InterstitialPort() {
    return StaticFormat("INTERSTITIAL_PORT");
}
std::optional<Format> Format::Leaderboard() {
    return StaticFormat("LEADERBOARD");
}
std::optional<Format> Format::Letterbox() {
    return StaticFormat("LETTERBOX");
}

// JavaObject is tested because the public constructor accepts a null reference; such a Format
// measures 0 by 0.
std::int32_t Format::W() const {
    return NimbusRuntime::OnAndroid() && JavaObject
               ? NimbusRuntime::Bridge().GetField(JavaObject, "w").AsInt()
               : 0;
}

std::int32_t Format::H() const {
    return NimbusRuntime::OnAndroid() && JavaObject
               ? NimbusRuntime::Bridge().GetField(JavaObject, "h").AsInt()
               : 0;
}

std::int32_t Position::AboveTheFold() {
    return PositionCode("ABOVE_THE_FOLD", 0);
}
std::int32_t Position::BelowTheFold() {
    return PositionCode("BELOW_THE_FOLD", 1);
}
std::int32_t Position::Footer() {
    return PositionCode("FOOTER", 2);
}
std::int32_t Position::FullScreen() {
    return PositionCode("FULL_SCREEN", 3);
}
std::int32_t Position::Header() {
    return PositionCode("HEADER", 4);
}
std::int32_t Position::PositionUnknown() {
    return PositionCode("POSITION_UNKNOWN", 5);
}
std::int32_t Position::Sidebar() {
    return PositionCode("SIDEBAR", 6);
}

}  // namespace mg::nimbus
