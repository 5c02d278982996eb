// A horizontal bar showing a value between a minimum and a maximum: the
// progress bars of cooking, walking, unlock timers and loading. It draws a
// rounded track and a rounded fill of the image's colour; values outside the
// range are held at its ends. Read-only for the player: it takes no input.
// Plain white on a dark veil until the game gives it its colours.
#pragma once

#include "engine/render/Graphic.h"

namespace mg::engine {

class Slider : public Graphic {
  public:
    Slider() { SetColor(Color::FromHex(0xFFFFFF)); }

    float Value() const { return value_; }
    void SetValue(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Re-clamps the current value into the new range.
    void SetRange(float min, float max);
    // 0 at the minimum, 1 at the maximum.
    float Normalized() const;

    void SetTrackColour(Color colour) { track_ = colour; }
    // Gap between track and fill, in canvas units.
    void SetFillInset(float inset) { inset_ = inset; }

    void Draw(DrawContext& context, const DrawPlacement& placement) override;

  private:
    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    Color track_ = Color::FromHex(0x000000, 0.35f);
    float inset_ = 4.0f;
};

}  // namespace mg::engine
