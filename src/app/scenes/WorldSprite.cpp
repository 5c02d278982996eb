/*
 * Creates a child node, places it and gives it a sprite; the returned reference belongs to that
 * child, so callers reach the node through GetNode().
 */
#include "app/scenes/WorldSprite.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace mg {

engine::Sprite& AddSprite(engine::Node& parent, const char* name, const std::string& picture,
                          engine::Vec2 at, engine::Vec2 size, int order) {
    engine::Node& node = parent.CreateChild(name);
    node.SetLocalPosition(at);
    auto& sprite = node.AddComponent<engine::Sprite>(picture, size);
    sprite.SetSortingOrder(order);
    return sprite;
}

}  // namespace mg
