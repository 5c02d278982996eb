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
        // Aligned any way: the box is placed so the string itself lands
        // after the gap. A string wider than maxLabelWidth (the box's
        // width) is shrunk to it when drawn, and counted so.
        engine::Text* label = nullptr;
        float maxLabelWidth = 0.0f;
        float gap = 0.0f;
        // Where in the shared parent the pair is centred.
        float centreX = 0.0f;
    };

    // Lays the pair out at once, so it is right before the first frame.
    void SetParts(const Parts& parts) {
        parts_ = parts;
        measured_.clear();
        labelWidth_ = 0.0f;
        Arrange();
    }

    // Icon, gap and text, in the parent's units; the icon alone while the
    // text is empty.
    float Width() const;
    // Measures the string if it changed and puts the icon and the text where
    // the width asks. Update does it every frame; an owner that has just
    // changed the string may call it to skip the frame's wait.
    void Arrange();

  protected:
    void Update(double /*dt*/) override { Arrange(); }

  private:
    void Measure();
    // The label node's x that puts its string's left end at `textLeft`.
    float LabelNodeX(float textLeft) const;

    Parts parts_;
    std::string measured_;
    float labelWidth_ = 0.0f;
};

}  // namespace mg
