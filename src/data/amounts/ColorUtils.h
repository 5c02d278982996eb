// ColorUtils: colour helpers for fades and tints.
#pragma once

#include "base/Color.h"

namespace mg {

class ColorUtils {
  public:
    // The same red, green and blue with the given alpha.
    static constexpr Color WithAlpha(Color color, float alpha) noexcept {
        color.a = alpha;
        return color;
    }
};

}  // namespace mg
