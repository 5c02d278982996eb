// IconLabelRow: an icon and a line of text side by side (a coin and a price,
// a gem and a cost), centred together whatever the string's width, with a
// fixed gap between them. A short price sits as close to its icon as a long
// one, and neither ever slides under the other.
//
// The string is measured from the typeface (not from a drawn frame, so a
// headless run lays out the same), again whenever it changes. Works in the
// world and on a canvas alike: it only slides the two nodes along x inside
// the parent they share, keeping their heights. Without fonts (a scene with
// no view) the text counts as empty and the icon sits in the middle.
#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <string>

namespace mg {

class IconLabelRow final : public engine::Component {
  public:
    struct Parts {
        engine::Node* icon = nullptr;
        float iconWidth = 0.0f;
        // Centre-aligned; a string wider than maxLabelWidth (its box) is
        // shrunk to it when drawn, and counted so.
        engine::Text* label = nullptr;
        float maxLabelWidth = 0.0f;
        float gap = 0.0f;
        // Where in the shared parent the pair is centred.
        float centreX = 0.0f;
    };

    void SetParts(const Parts& parts) {
        parts_ = parts;
        measured_.clear();
        labelWidth_ = 0.0f;
    }

    // Icon, gap and text, in the parent's units; the icon alone while the
    // text is empty.
    float Width() const;
    // Measures the string if it changed and puts the icon and the text where
    // the width asks.
    void Arrange();

  protected:
    void Update(double /*dt*/) override { Arrange(); }

  private:
    void Measure();

    Parts parts_;
    std::string measured_;
    float labelWidth_ = 0.0f;
};

}  // namespace mg
