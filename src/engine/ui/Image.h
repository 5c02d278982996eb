// A UI graphic filling its UiRect: either a keyed picture (fitted, aspect kept
// unless told otherwise) or, with no picture, a rounded panel of its colour,
// drawn by our own code so panels are round on every renderer. A panel may
// carry a vertical gradient, an outline and a soft drop shadow, which is what
// makes flat colours read as buttons and cards.
//
// Images let taps through by default; a dialog's backdrop or card turns
// SetBlocksTaps on so nothing under it reacts.
#pragma once

#include "engine/render/Graphic.h"

#include <optional>
#include <string>

namespace mg::engine {

class Image : public Graphic {
  public:
    Image() = default;
    // A rounded panel.
    explicit Image(Color colour, float radius = 0.0f) : radius_(radius) { SetColor(colour); }
    // A picture.
    explicit Image(std::string picture) : picture_(std::move(picture)) {}

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    // The colour at the bottom edge; the top edge has the image's colour.
    void SetGradient(Color bottom) { bottom_ = bottom; }
    void SetOutline(Color colour, float width) {
        outlineColour_ = colour;
        outlineWidth_ = width;
    }
    // Offset in canvas units, y up ({0, -6} drops it below); softness widens
    // its fading edge.
    void SetShadow(Color colour, Vec2 offset, float softness = 8.0f) {
        shadow_ = Shadow{colour, offset, softness};
    }

    bool BlocksTaps() const { return blocksTaps_; }
    void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }

    void Draw(DrawContext& context, const DrawPlacement& placement) override;

  private:
    struct Shadow {
        Color colour;
        Vec2 offset;
        float softness;
    };

    std::string picture_;
    bool preserveAspect_ = true;
    float radius_ = 0.0f;
    std::optional<Color> bottom_;
    Color outlineColour_{};
    float outlineWidth_ = 0.0f;
    std::optional<Shadow> shadow_;
    bool blocksTaps_ = false;
};

}  // namespace mg::engine
