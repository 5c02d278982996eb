// Place: a child node with a UiRect, pinned to a point of its parent's
// rectangle, the one call every HUD builder lays its pieces out with.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace mg::hud {

// `position` is measured from `anchor` (a point of the parent, 0..1) to the
// child's `pivot` (a point of the child, 0..1).
inline engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 size,
                           engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f},
                           engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<engine::UiRect>(size, anchor, pivot);
    node.SetLocalPosition(position);
    return node;
}

}  // namespace mg::hud
