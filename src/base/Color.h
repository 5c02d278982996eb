// An RGBA colour with float channels in [0, 1]: the form tints, fades and the
// UI palette use. Standard C++ only, so the data layers can use it too.
#pragma once

#include <cstdint>

namespace mg {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // From 0xRRGGBB and an alpha in [0, 1].
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
        return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace mg
