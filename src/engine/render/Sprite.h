// A picture in the world: a keyed picture fitted into WorldSize (world units,
// centred on the node), tinted, faded and mirrored, drawn in sorting order. An
// Animator on the same node adds its pose (bob, sway, squash, tilt) on top of
// the node's transform and may choose the picture shown.
#pragma once

#include "engine/render/Graphic.h"

#include <string>

namespace mg::engine {

class Sprite : public Graphic {
  public:
    Sprite() = default;
    explicit Sprite(std::string picture, Vec2 size = {1.0f, 1.0f}) : picture_(std::move(picture)) {
        SetWorldSize(size);
    }

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }
    // The picture actually shown: the animator's choice when it makes one.
    const std::string& ShownPicture() const;

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    // Off stretches the picture over the whole size.
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // An outline: the picture's shape in `colour`, drawn behind it and
    // `width` world units larger on every side. A width of 0 removes it.
    void SetOutline(Color colour, float width) {
        outlineColour_ = colour;
        outlineWidth_ = width;
    }
    void ClearOutline() { outlineWidth_ = 0.0f; }
    bool HasOutline() const { return outlineWidth_ > 0.0f; }
    Color OutlineColour() const { return outlineColour_; }

    void Draw(DrawContext& context, const DrawPlacement& placement) override;

  private:
    std::string picture_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool preserveAspect_ = true;
    Color outlineColour_{};
    float outlineWidth_ = 0.0f;
};

}  // namespace mg::engine
