/*
 * Scrolls a content node by drags, wheel notches and a per-frame Update that glides or springs
 * back. No offset is stored: all three routes read and write the content's local y, sharing only
 * the velocity and the drag flag. Without content the offset reads 0 and writes do nothing.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {

void ScrollView::SetContent(Node& content) {
    content_ = content.GetRef();
}

float ScrollView::Offset() const {
    Node* content = content_.Get();
    return content == nullptr ? 0.0f : content->LocalPosition().y;
}

void ScrollView::SetOffset(float offset) {
    if (Node* content = content_.Get()) {
        content->SetLocalPosition(content->LocalPosition().x, offset);
    }
}

float ScrollView::MaxOffset() const {
    Node* content = content_.Get();
    if (content == nullptr) {
        return 0.0f;
    }
    const UiRect* rect = content->GetComponent<UiRect>();
    // Content 2000 high in a 1280 window gives a limit of 720; without a UiRect the limit is 0.
    const float height = rect != nullptr ? rect->SizeIn(viewport_).y : 0.0f;
    return std::max(0.0f, height - viewport_.y);
}

void ScrollView::ScrollByWheel(float notches) {
    velocity_ = 0.0f;
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, MaxOffset()));
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = 0.0f;
}

void ScrollView::DragBy(float deltaY) {
    const float offset = Offset();
    // Tested before the move, so the step that crosses an end counts in full and halving starts
    // with the next.
    const bool beyond = offset < 0.0f || offset > MaxOffset();
    SetOffset(offset + (beyond ? deltaY * 0.5f : deltaY));
}

void ScrollView::EndDrag(float velocityY) {
    dragging_ = false;
    velocity_ = velocityY;
}

void ScrollView::Update(double dt) {
    if (dragging_ || content_.Get() == nullptr) {
        return;
    }
    const float step = static_cast<float>(dt);
    float offset = Offset();
    const float max = MaxOffset();
    if (offset < 0.0f || offset > max) {
        // Spring back to the nearest end in about a fifth of a second.
        const float edge = offset < 0.0f ? 0.0f : max;
        velocity_ = 0.0f;
        // At 60 frames per second about 79% of the overshoot is left after each frame.
        offset = edge + (offset - edge) * std::exp(-14.0f * step);
        if (std::fabs(offset - edge) < 0.5f) {
            offset = edge;
        }
        SetOffset(offset);
        return;
    }
    if (velocity_ == 0.0f) {
        return;
    }
    offset += velocity_ * step;
    velocity_ *= std::pow(kDecelerationPerSecond, step);
    if (std::fabs(velocity_) < 5.0f) {
        velocity_ = 0.0f;
    }
    // Not clamped: a glide may pass an end, and a later Update springs it back.
    SetOffset(offset);
}

}  // namespace mg::engine
