/*
 * Keeps one fill value and passes it to the Slider on its node, when set directly or on each frame
 * of a timed fill.
 */
#include "ui/hud/CanvasFillBar.h"

#include "engine/ui/Slider.h"

#include <algorithm>
#include <limits>

namespace mg {

void CanvasFillBar::Awake() {
    slider_ = GetComponent<engine::Slider>();
    // A bar shows nothing until told otherwise.
    Show();
}

void CanvasFillBar::SetCurrentValue(float value) {
    currentValue_ = value;
    Show();
}

void CanvasFillBar::PlayFillBar(double time) {
    playingUnderTime_ = true;
    fillDuration_ = static_cast<float>(time);
    currentValue_ = 0.0f;
    storedTime_ = 0.0f;
}

void CanvasFillBar::Hide() {
    GetNode().SetActive(false);
}

void CanvasFillBar::Update(double dt) {
    if (!playingUnderTime_) {
        return;
    }
    // The tiny lower limit avoids 0/0, a NaN, on the first frame of a zero-length fill.
    currentValue_ = storedTime_ / std::max(fillDuration_, std::numeric_limits<float>::min());
    Show();
    storedTime_ += static_cast<float>(dt);
}

void CanvasFillBar::Show() {
    // A value set before Awake stays in currentValue_ until the slider is found.
    if (slider_ != nullptr) {
        slider_->SetValue(currentValue_);
    }
}

}  // namespace mg
