// The anchor and pivot arithmetic of UiLayout.h. Placements are computed
// top-down on every walk rather than cached: trees are small, and a cache
// would need invalidating on every tween step.
#include "engine/ui/UiLayout.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <vector>

namespace mg::engine {
namespace {

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Right(), b.Right());
    const float y1 = std::min(a.Bottom(), b.Bottom());
    return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void CollectCanvases(Node& node, std::vector<Node*>& out) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    if (node.GetComponent<Canvas>() != nullptr) {
        out.push_back(&node);
        return;
    }
    for (const auto& child : node.Children()) {
        CollectCanvases(*child, out);
    }
}

}  // namespace

std::vector<Node*> UiLayout::Canvases(Scene& scene) {
    std::vector<Node*> canvases;
    Canvases(scene, canvases);
    return canvases;
}

void UiLayout::Canvases(Scene& scene, std::vector<Node*>& out) {
    out.clear();
    for (const auto& child : scene.Root().Children()) {
        CollectCanvases(*child, out);
    }
    // A handful of canvases: an insertion sort keeps ties in tree order
    // without the buffer a stable sort asks for.
    const auto before = [](const Node* a, const Node* b) {
        return a->GetComponent<Canvas>()->SortOrder() < b->GetComponent<Canvas>()->SortOrder();
    };
    for (auto it = out.begin(); it != out.end(); ++it) {
        std::rotate(std::upper_bound(out.begin(), it, *it, before), it, it + 1);
    }
}

RectF UiPlacement::Bounds() const {
    const Vec2 corners[4] = {toCanvas.Apply(localMin), toCanvas.Apply(localMin + Vec2{size.x, 0}),
                             toCanvas.Apply(localMin + Vec2{0, size.y}),
                             toCanvas.Apply(localMin + size)};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return RectF{x0, y0, x1 - x0, y1 - y0};
}

RectF UiPlacement::VisibleBounds() const {
    return Intersect(Bounds(), clip);
}

DrawPlacement UiPlacement::ForDrawing() const {
    DrawPlacement placement = DrawPlacement::Of(toCanvas, localMin, size);
    placement.ownScale = ownScale;
    placement.tint = tint;
    return placement;
}

UiPlacement UiLayout::CanvasPlacement(Node& canvasNode) {
    UiPlacement placement;
    placement.node = &canvasNode;
    placement.size = Canvas::kSize;
    placement.pivot = {0.0f, 0.0f};
    placement.clip = RectF{0.0f, 0.0f, Canvas::kSize.x, Canvas::kSize.y};
    if (const HorizontalLayout* row = canvasNode.GetComponent<HorizontalLayout>()) {
        row->Arrange(placement.size);
    }
    return placement;
}

UiPlacement UiLayout::Place(Node& node, const UiPlacement& parent) {
    UiPlacement placement;
    placement.node = &node;
    placement.tint = parent.tint;
    placement.clip = parent.clip;

    Vec2 scale = node.LocalScale();
    const Button* button = node.GetComponent<Button>();
    if (button != nullptr) {
        scale = scale * button->VisualScale();
        placement.tint = Multiply(placement.tint, button->Tint());
    }
    // Ancestors' scales count too: a panel that pops in stretches its labels'
    // text instead of having them rendered again at every size.
    placement.ownScale = Vec2::Scale(parent.ownScale, scale);

    Vec2 pivotPoint = node.LocalPosition();
    if (const UiRect* rect = node.GetComponent<UiRect>()) {
        const Vec2 refMin = parent.localMin + Vec2::Scale(rect->AnchorMin(), parent.size);
        const Vec2 refMax = parent.localMin + Vec2::Scale(rect->AnchorMax(), parent.size);
        placement.size = rect->SizeIn(parent.size);
        placement.pivot = rect->Pivot();
        // The anchored position is measured from the anchors' point under the
        // pivot, so a stretched node keeps its pivot where the anchors say.
        pivotPoint = refMin + Vec2::Scale(refMax - refMin, rect->Pivot()) + node.LocalPosition();
        placement.localMin = {-rect->Pivot().x * placement.size.x,
                              -rect->Pivot().y * placement.size.y};
    } else {
        placement.size = parent.size;
        placement.pivot = parent.pivot;
        placement.localMin = parent.localMin;
    }
    placement.toCanvas =
        parent.toCanvas * Transform2D::FromParts(pivotPoint, node.LocalRotation(), scale);

    if (ScrollView* scroll = node.GetComponent<ScrollView>()) {
        scroll->SetViewportSize(placement.size);
        placement.clip = Intersect(parent.clip, placement.Bounds());
        placement.clipsChildren = true;
    }
    if (const HorizontalLayout* row = node.GetComponent<HorizontalLayout>()) {
        row->Arrange(placement.size);
    }
    return placement;
}

std::optional<UiPlacement> UiLayout::Locate(Node& node) {
    // The outermost canvas is the screen, as in Canvases(); a canvas inside it
    // is placed like any other node, as drawing and taps place it.
    std::vector<Node*> path;
    for (Node* at = &node; at != nullptr; at = at->Parent()) {
        path.push_back(at);
    }
    const auto canvas = std::find_if(
        path.rbegin(), path.rend(), [](Node* at) { return at->GetComponent<Canvas>() != nullptr; });
    if (canvas == path.rend()) {
        return std::nullopt;
    }
    UiPlacement placement = CanvasPlacement(**canvas);
    for (auto it = std::next(canvas); it != path.rend(); ++it) {
        placement = Place(**it, placement);
    }
    return placement;
}

}  // namespace mg::engine
