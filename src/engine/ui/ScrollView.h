// A vertical list the player drags: the node's UiRect is the visible window,
// the content node (a child with its own UiRect, anchored and pivoted at the
// top) moves up and down inside it, and anything outside the window is
// clipped. A released drag keeps gliding and slows down; past either end the
// content follows the finger at half speed and springs back, as players
// expect from a phone list. The mouse wheel scrolls it too.
//
// The scroll offset is the content's y position: 0 shows the top, larger
// values show further down.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

class Input;
class Node;

class ScrollView : public Component {
  public:
    // Velocity kept after one second of gliding.
    static constexpr float kDecelerationPerSecond = 0.135f;
    // Canvas units per wheel notch.
    static constexpr float kWheelStep = 90.0f;

    void SetContent(Node& content);
    Node* Content() const { return content_.Get(); }

    float Offset() const;
    void SetOffset(float offset);
    // The largest offset: content taller than the window scrolls this far.
    float MaxOffset() const;
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    // The window's size, recorded by the layout each time it places the view.
    void SetViewportSize(Vec2 size) { viewport_ = size; }

    void ScrollByWheel(float notches);

  protected:
    void Update(double dt) override;

  private:
    friend class Input;

    void BeginDrag();
    // deltaY in canvas units, y up: dragging the finger up shows lower items.
    void DragBy(float deltaY);
    void EndDrag(float velocityY);

    Ref<Node> content_;
    Vec2 viewport_{0.0f, 0.0f};
    float velocity_ = 0.0f;
    bool dragging_ = false;
};

}  // namespace mg::engine
