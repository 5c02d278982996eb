// Lays out a canvas's tree and walks it in drawing order, for the renderer
// (to draw), for input (to find what lies under a finger) and for the script
// driver (to find where a node is on screen).
//
// Each node gets a transform from its local rectangle (pivot at the origin,
// y up) to canvas units: its parent's transform, then its pivot point inside
// the parent, then its rotation and scale (times a button's pressed look). A
// node without a UiRect shares its parent's rectangle and only adds its own
// position, rotation and scale, so plain grouping nodes work as expected. A
// scroll view clips its subtree to its window; a button dims its subtree when
// it is not interactable.
#pragma once

#include "base/Color.h"
#include "engine/render/DrawPlacement.h"
#include "engine/render/RectF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transform2D.h"
#include "engine/scene/Vec2.h"

#include <optional>
#include <vector>

namespace mg::engine {

class Scene;

struct UiPlacement {
    Node* node = nullptr;
    // Local rectangle (y up, pivot at the origin) to canvas units (y up).
    Transform2D toCanvas;
    Vec2 localMin{};
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    // The node's scale (and its button's pressed look) times its UI
    // ancestors': what animations change, and what text does not rasterise at.
    Vec2 ownScale{1.0f, 1.0f};
    Color tint{};
    // Where this node may draw and be hit (canvas units, y up).
    RectF clip{0.0f, 0.0f, 720.0f, 1280.0f};
    // True when this node starts a new clip for its subtree.
    bool clipsChildren = false;

    // Axis-aligned bounds in canvas units, y up.
    RectF Bounds() const;
    // Bounds cut to the clip: the part that can be seen and tapped.
    RectF VisibleBounds() const;
    DrawPlacement ForDrawing() const;
};

class UiLayout {
  public:
    // The scene's canvases in drawing order: by sort order, ties in tree
    // order. A canvas inside another canvas is drawn as part of it.
    static std::vector<Node*> Canvases(Scene& scene);
    // The same into `out` (emptied first), reusing its buffer.
    static void Canvases(Scene& scene, std::vector<Node*>& out);

    // The canvas node's own placement: the whole canvas.
    static UiPlacement CanvasPlacement(Node& canvasNode);
    // A child's placement from its parent's.
    static UiPlacement Place(Node& node, const UiPlacement& parent);

    // Visits the active subtree of a canvas node in drawing order. enter(p)
    // runs before a node's children and returns false to skip them;
    // leave(p) runs after them.
    template <class Enter, class Leave>
    static void Visit(Node& canvasNode, Enter&& enter, Leave&& leave) {
        if (!canvasNode.IsActiveInHierarchy()) {
            return;
        }
        VisitFrom(canvasNode, CanvasPlacement(canvasNode), enter, leave);
    }

    // The placement of any node under a canvas; nullopt for nodes outside
    // every canvas.
    static std::optional<UiPlacement> Locate(Node& node);

  private:
    template <class Enter, class Leave>
    static void VisitFrom(Node& node, const UiPlacement& placement, Enter& enter, Leave& leave) {
        if (!enter(placement)) {
            return;
        }
        // Children may be added by callbacks elsewhere, never during a layout
        // pass; indexing still guards against a changing list.
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Node* child = node.Child(i);
            if (child == nullptr || !child->IsActiveSelf() || child->IsDestroyed()) {
                continue;
            }
            VisitFrom(*child, Place(*child, placement), enter, leave);
        }
        leave(placement);
    }
};

}  // namespace mg::engine
