// PillButtonFace: the face of a button in the kitchen (a locked station's
// purchase, video and skip buttons): a rounded pill in two tones, lighter on
// top, standing on a darker lip with a soft shadow, and a thin cream rim,
// the same build as the canvas buttons.
//
// It is as wide as the icon-and-text row it carries plus padding, never
// narrower than its minimum, and each frame it hands that size to the box
// collider on its node, so the tap area always covers what is shown.
#pragma once

#include "base/Color.h"
#include "engine/render/Graphic.h"

namespace mg {

class IconLabelRow;

class PillButtonFace final : public engine::Graphic {
  public:
    struct Shape {
        float height = 0.8f;
        float minWidth = 1.6f;
        // Between the row and each rounded end.
        float padding = 0.25f;
        // How far the tap area reaches past the face on every side.
        float tapMargin = 0.1f;
    };

    explicit PillButtonFace(Shape shape);

    void SetColours(Color top, Color bottom) {
        top_ = top;
        bottom_ = bottom;
    }
    Color Top() const { return top_; }
    Color Bottom() const { return bottom_; }

    // How far above the node the raised face's middle sits (the lip takes
    // the bottom of the pill): where its icon and text belong.
    float FaceMiddle() const;

    // The row whose width the pill follows; none keeps it at its minimum.
    void FitTo(IconLabelRow* row) { row_ = row; }
    // Lays the row out and takes its width now (Update does it every frame).
    void Fit();

    void Draw(engine::DrawContext& context, const engine::DrawPlacement& placement) override;

  protected:
    void Update(double /*dt*/) override { Fit(); }

  private:
    Shape shape_;
    IconLabelRow* row_ = nullptr;
    Color top_;
    Color bottom_;
};

}  // namespace mg
