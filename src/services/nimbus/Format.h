// Ad sizes, read from the SDK's Format constants. Off Android every size is
// nothing.
#pragma once

#include "platform/java/JavaValue.h"
#include "services/nimbus/JavaObjectWrapper.h"

#include <cstdint>
#include <optional>

namespace mg::nimbus {

class Format {
  public:
    explicit Format(platform::java::JavaRef object) : JavaObject(std::move(object)) {}

    static std::optional<Format> Banner300x50();
    static std::optional<Format> Banner320x50();
    static std::optional<Format> HalfScreen();
    static std::optional<Format> InterstitialLand();
    static std::optional<Format> InterstitialPort();
    static std::optional<Format> Leaderboard();
    static std::optional<Format> Letterbox();

    std::int32_t W() const;
    std::int32_t H() const;

    platform::java::JavaRef JavaObject;
};

// Screen position codes. Off Android each answers its fixed value (the number
// in the comment), so requests built there stay consistent.
class Position : public JavaObjectWrapper {
  public:
    explicit Position(platform::java::JavaRef object) : JavaObjectWrapper(std::move(object)) {}

    static std::int32_t AboveTheFold();     // 0
    static std::int32_t BelowTheFold();     // 1
    static std::int32_t Footer();           // 2
    static std::int32_t FullScreen();       // 3
    static std::int32_t Header();           // 4
    static std::int32_t PositionUnknown();  // 5
    static std::int32_t Sidebar();          // 6
};

}  // namespace mg::nimbus
