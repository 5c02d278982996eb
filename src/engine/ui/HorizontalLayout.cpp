/*
 * Writes widths, anchors and positions straight into the children's rects, so a row must be
 * arranged before its children are placed.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/ui/UiRect.h"

#include <vector>

namespace mg::engine {

void HorizontalLayout::Arrange(Vec2 ownSize) const {
    std::vector<UiRect*> items;
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActiveSelf() || child->IsDestroyed()) {
            continue;
        }
        if (UiRect* rect = child->GetComponent<UiRect>()) {
            items.push_back(rect);
        }
    }
    // Past this point size() - 1 cannot wrap around and the division by the count is defined.
    if (items.empty()) {
        return;
    }
    const float gaps = spacing_ * static_cast<float>(items.size() - 1);
    const float inner = ownSize.x - 2.0f * padding_;
    if (expand_) {
        // With inner 332, spacing 16 and three items, gaps is 32 and each item gets 100.
        const float each = (inner - gaps) / static_cast<float>(items.size());
        for (UiRect* item : items) {
            item->SetSizeDelta({each, item->SizeDelta().y});
        }
    }
    float total = gaps;
    for (UiRect* item : items) {
        total += item->SizeDelta().x;
    }
    // Positions are measured from the row's left edge (anchor x = 0).
    float x = padding_ + (total < inner ? (inner - total) * 0.5f : 0.0f);
    for (UiRect* item : items) {
        const float w = item->SizeDelta().x;
        item->SetAnchor({0.0f, 0.5f});
        // x is the item's left edge, so the pivot's share of the width is added: 100 wide at x 16
        // with pivot 0.5 lands at 66.
        item->SetAnchoredPosition(
            {x + w * item->Pivot().x, (item->Pivot().y - 0.5f) * item->SizeDelta().y});
        x += w + spacing_;
    }
}

}  // namespace mg::engine
