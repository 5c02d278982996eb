#include "engine/ui/Slider.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {

void Slider::SetValue(float value) {
    // Not a number (a 0/0 progress) is no position on the bar: the start.
    value_ = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
}

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_);
}

float Slider::Normalized() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::Draw(DrawContext& context, const DrawPlacement& placement) {
    const RectF& box = placement.rect;
    const Color tint = placement.tint;
    Color track = Multiply(track_, tint);
    track.a *= GetColor().a;
    context.renderer.FillRoundedRect(box, box.h * 0.5f, track);
    const float t = Normalized();
    if (t <= 0.0f) {
        return;
    }
    const float scale = box.h / std::max(placement.localSize.y, 1e-4f);
    const float inset = inset_ * scale;
    const float innerH = box.h - 2.0f * inset;
    const float fullW = box.w - 2.0f * inset;
    // The fill never gets narrower than it is tall, so its ends stay round.
    const float w = std::max(fullW * t, std::min(innerH, fullW));
    const Color fill = Multiply(GetColor(), tint);
    const Color lighter{std::min(fill.r * 1.12f, 1.0f), std::min(fill.g * 1.12f, 1.0f),
                        std::min(fill.b * 1.12f, 1.0f), fill.a};
    context.renderer.FillRoundedRect(RectF{box.x + inset, box.y + inset, w, innerH}, innerH * 0.5f,
                                     lighter, fill);
}

}  // namespace mg::engine
