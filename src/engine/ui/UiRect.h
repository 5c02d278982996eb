// The rectangle of a UI node in canvas units, laid out against its parent's
// rectangle the way UI designers expect from anchors and pivots:
//   - anchorMin / anchorMax pick points of the parent's rectangle (0..1 of its
//     width and height, y up: (0.5, 1) is the top centre); equal anchors pin
//     the node to a point, different ones stretch it with the parent;
//   - sizeDelta is added to the anchors' span (for pinned nodes, the size);
//   - pivot is the point of this rectangle (0..1) that sits at the node's
//     local position, measured from the anchors' reference point; scale and
//     the pressed look shrink towards it.
// Canvas units are the 720×1280 portrait canvas with y growing upward.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

class UiRect : public Component {
  public:
    UiRect() = default;
    explicit UiRect(Vec2 size, Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f})
        : anchorMin_(anchor), anchorMax_(anchor), pivot_(pivot), sizeDelta_(size) {}

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchor(Vec2 anchor) { anchorMin_ = anchorMax_ = anchor; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // Stretches over the whole parent, inset by `inset` on every side.
    void Fill(float inset = 0.0f) {
        SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        sizeDelta_ = {-2.0f * inset, -2.0f * inset};
        pivot_ = {0.5f, 0.5f};
        GetNode().SetLocalPosition(0.0f, 0.0f);
    }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

    // The anchored position is the node's local position.
    Vec2 AnchoredPosition() const { return GetNode().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition(position); }

    // The size this rectangle has inside a parent of the given size.
    Vec2 SizeIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }

  private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace mg::engine
