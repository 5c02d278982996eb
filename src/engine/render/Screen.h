// The screen as the game lays it out: the 720×1280 canvas and its safe area,
// the part not covered by a camera cut-out or rounded corners. Desktops have
// no cut-out, so the safe area is the whole canvas until a setting fakes a
// notch with SetSafeAreaInsets; the top bar then moves below it.
#pragma once

#include "engine/render/RectF.h"

#include <algorithm>

namespace mg::engine {

class Screen {
  public:
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    // In canvas units, y up: x, y is the bottom-left corner.
    RectF SafeArea() const { return RectF{0.0f, bottom_, kWidth, kHeight - top_ - bottom_}; }
    bool HasCutout() const { return SafeArea().h < kHeight; }

    // Canvas units hidden at the top and bottom edges.
    void SetSafeAreaInsets(float top, float bottom = 0.0f) {
        top_ = std::clamp(top, 0.0f, kHeight * 0.25f);
        bottom_ = std::clamp(bottom, 0.0f, kHeight * 0.25f);
    }
    float TopInset() const { return top_; }
    float BottomInset() const { return bottom_; }

  private:
    float top_ = 0.0f;
    float bottom_ = 0.0f;
};

}  // namespace mg::engine
