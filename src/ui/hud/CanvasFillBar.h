// CanvasFillBar: the progress bar of the HUD and the dialogs (efficiency,
// boost time left, unlock time), driving the engine's Slider on its node. The
// kitchen's bars in world space are the world FillBar; both answer
// PlayFillBar, Hide and IsPlaying alike.
//
// A bar either shows a ratio written to CurrentValue, or runs a timed fill
// from PlayFillBar(time): every frame the value is the time since the start
// over `time`, written before the time advances (so the first frame shows 0).
// A timed fill never stops by itself: the value keeps rising past 1 and the
// slider holds the bar full until the caller hides it or starts a new fill. A
// zero or negative time fills the bar on the second frame. Writing
// CurrentValue does not stop a timed fill, which overwrites it next frame.
#pragma once

#include "engine/scene/Component.h"

namespace mg {

namespace engine {
class Slider;
}

class CanvasFillBar final : public engine::Component {
  public:
    float CurrentValue() const { return currentValue_; }
    void SetCurrentValue(float value);
    void PlayFillBar(double time);
    // Hides the bar's node, which also holds a timed fill where it is.
    void Hide();
    bool IsPlaying() const { return playingUnderTime_; }

  protected:
    void Awake() override;
    void Update(double dt) override;

  private:
    void Show();

    engine::Slider* slider_ = nullptr;
    float fillDuration_ = 0.0f;
    float currentValue_ = 0.0f;
    float storedTime_ = 0.0f;
    bool playingUnderTime_ = false;
};

}  // namespace mg
