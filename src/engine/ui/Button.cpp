#include "engine/ui/Button.h"

#include <cmath>

namespace mg::engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
    }
}

void Button::Update(double dt) {
    const float target = pressed_ ? kPressedScale : 1.0f;
    // Frame-rate independent exponential approach: the same feel at 30 and
    // 60 frames per second.
    const float blend = 1.0f - std::exp(-kEaseRate * static_cast<float>(dt));
    visualScale_ += (target - visualScale_) * blend;
    if (std::fabs(visualScale_ - target) < 1e-4f) {
        visualScale_ = target;
    }
}

void Button::OnDisable() {
    pressed_ = false;
    visualScale_ = 1.0f;
}

void Button::Tap() {
    if (interactable_ && OnTap) {
        // A copy, so a handler that replaces OnTap (or destroys the button's
        // dialog) does not pull the function out from under itself.
        auto handler = OnTap;
        handler();
    }
}

}  // namespace mg::engine
