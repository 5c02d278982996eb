// ColorUtils: colour helpers for fades and tints.
#pragma once

#include "engine/base/Color.h"

namespace mg {

class ColorUtils {
  public:
    // The same red, green and blue with the given alpha.
    static constexpr engine::Color WithAlpha(engine::Color color, float alpha) noexcept {
        color.a = alpha;
        return color;
    }
};

}  // namespace mg
