/*
 * Caches the label's width per string, then derives the pair's left edge from the total width and
 * places both nodes from that edge. Measuring has to come first, since the width and the label's
 * position both use the cached value.
 */
#include "game/look/IconLabelRow.h"

#include "engine/render/TextWidth.h"

#include <algorithm>

namespace mg {

float IconLabelRow::Width() const {
    return labelWidth_ > 0.0f ? parts_.iconWidth + parts_.gap + labelWidth_ : parts_.iconWidth;
}

void IconLabelRow::Measure() {
    if (parts_.label == nullptr || parts_.label->GetText() == measured_) {
        return;
    }
    measured_ = parts_.label->GetText();
    const auto natural = HasApp() ? engine::NaturalWidth(GetApp(), *parts_.label) : std::nullopt;
    labelWidth_ = std::min(natural.value_or(0.0f), parts_.maxLabelWidth);
}

// Needs a non-null label. The node is the centre of a box maxLabelWidth wide: right-aligned with
// textLeft 10, string 30 and box 100, x is -10, so the box ends at 40 and the string starts at 10.
float IconLabelRow::LabelNodeX(float textLeft) const {
    switch (parts_.label->Horizontal()) {
        case engine::HorizontalAlign::Left:
            return textLeft + 0.5f * parts_.maxLabelWidth;
        case engine::HorizontalAlign::Right:
            return textLeft + labelWidth_ - 0.5f * parts_.maxLabelWidth;
        case engine::HorizontalAlign::Centre:
            break;
    }
    return textLeft + 0.5f * labelWidth_;
}

void IconLabelRow::Arrange() {
    Measure();
    const float left = parts_.centreX - 0.5f * Width();
    if (parts_.icon != nullptr) {
        parts_.icon->SetLocalPosition(left + 0.5f * parts_.iconWidth,
                                      parts_.icon->LocalPosition().y);
    }
    if (parts_.label != nullptr) {
        engine::Node& text = parts_.label->GetNode();
        text.SetLocalPosition(LabelNodeX(left + parts_.iconWidth + parts_.gap),
                              text.LocalPosition().y);
    }
}

}  // namespace mg
