// A tappable UI rectangle. A tap (press and release inside the button without
// dragging) calls OnTap, set by whoever owns the screen; an unset OnTap is
// skipped. A button that is not interactable ignores taps and draws dimmed,
// yet still covers what lies under it.
//
// The pressed look shrinks the button (and its children) slightly towards its
// pivot and eases back on release. It is a separate scale the layout applies,
// so it never fights a tween that animates the node's own scale.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

#include <functional>

namespace mg::engine {

class Input;

class Button : public Component {
  public:
    static constexpr float kPressedScale = 0.93f;
    // Per second: how quickly the look follows the finger.
    static constexpr float kEaseRate = 22.0f;

    std::function<void()> OnTap;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    // Multiplied into the layout's scale of this node.
    float VisualScale() const { return visualScale_; }
    // Multiplied into the colours of everything the button draws.
    Color Tint() const { return interactable_ ? Color{} : kDisabledTint; }

  protected:
    void Update(double dt) override;
    void OnDisable() override;

  private:
    friend class Input;
    static constexpr Color kDisabledTint{0.72f, 0.70f, 0.68f, 1.0f};

    void SetPressed(bool pressed) { pressed_ = pressed && interactable_; }
    // Called by input for a completed tap.
    void Tap();

    bool interactable_ = true;
    bool pressed_ = false;
    float visualScale_ = 1.0f;
};

}  // namespace mg::engine
