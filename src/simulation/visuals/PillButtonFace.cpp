/*
 * Draws a rounded two-tone button and keeps its size in step with the row it carries. Each update
 * runs Fit, which lays out the row, derives the world size from its width and passes a larger size
 * to the collider. Draw then paints back to front inside the rectangle it is given: shadow, lip,
 * rim, face.
 */
#include "simulation/visuals/PillButtonFace.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/look/IconLabelRow.h"
#include "game/look/Palette.h"

#include <algorithm>

namespace mg {
namespace {

// Parts of the pill's height.
constexpr float kLip = 0.09f;
constexpr float kRim = 0.05f;
constexpr float kShadowSoftness = 0.16f;

Color Darker(Color colour, float factor) {
    return Color{colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

engine::RectF Inset(const engine::RectF& rect, float by) {
    return engine::RectF{rect.x + by, rect.y + by, rect.w - 2.0f * by, rect.h - 2.0f * by};
}

}  // namespace

PillButtonFace::PillButtonFace(Shape shape)
    : shape_(shape), top_(palette::kBuyGreen), bottom_(palette::kBuyGreenDark) {
    SetWorldSize({shape_.minWidth, shape_.height});
}

// The lip takes its height from the bottom, so the middle of what remains rises by half the lip:
// with a height of 0.8, 0.5 * 0.09 * 0.8 = 0.036.
float PillButtonFace::FaceMiddle() const {
    return 0.5f * kLip * shape_.height;
}

void PillButtonFace::Fit() {
    float content = 0.0f;
    if (row_ != nullptr) {
        // Arrange comes before Width so that the width read belongs to the current layout. A row
        // 2.0 wide with padding 0.25 gives 2.5, and a tap margin of 0.1 makes the collider 2.7
        // wide.
        row_->Arrange();
        content = row_->Width() + 2.0f * shape_.padding;
    }
    const engine::Vec2 size{std::max(shape_.minWidth, content), shape_.height};
    SetWorldSize(size);
    if (auto* collider = GetComponent<engine::BoxCollider>()) {
        collider->SetSize({size.x + 2.0f * shape_.tapMargin, size.y + 2.0f * shape_.tapMargin});
    }
}

void PillButtonFace::Draw(engine::DrawContext& context, const engine::DrawPlacement& placement) {
    const engine::RectF& body = placement.rect;
    const float h = body.h;
    const Color tint = engine::Multiply(GetColor(), placement.tint);
    engine::Renderer& renderer = context.renderer;

    const float soft = h * kShadowSoftness;
    const float lip = h * kLip;
    Color shadow = palette::kPanelShadow;
    // Shadow and rim take only the tint's alpha: they fade with the button but keep their own hue.
    shadow.a *= tint.a;
    renderer.FillRoundedRect(
        engine::RectF{body.x - soft * 0.5f, body.y + soft * 0.5f, body.w + soft, body.h},
        (h + soft) * 0.5f, shadow, soft);
    // The face stands on its lip: the lip shows as a darker band below it.
    const engine::RectF raised{body.x, body.y, body.w, body.h - lip};
    renderer.FillRoundedRect(body, h * 0.5f, engine::Multiply(Darker(bottom_, 0.85f), tint));

    Color rim = palette::kPanelCream;
    rim.a *= tint.a;
    renderer.FillRoundedRect(raised, raised.h * 0.5f, rim, 1.0f);
    // For a body 100 high the raised part is 91 and the inset 5 on each side, so the face is 81
    // high and the rim shows around it.
    const engine::RectF face = Inset(raised, h * kRim);
    renderer.FillRoundedRect(face, face.h * 0.5f, engine::Multiply(top_, tint),
                             engine::Multiply(bottom_, tint), 1.0f);
}

}  // namespace mg
