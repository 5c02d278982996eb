// AddSprite: the kitchen templates' one way to hang a picture in the world, a
// named child of `parent` at `at`, `size` world units, drawn at `order`.
#pragma once

#include "engine/scene/Vec2.h"

#include <string>

namespace mg::engine {
class Node;
class Sprite;
}  // namespace mg::engine

namespace mg {

engine::Sprite& AddSprite(engine::Node& parent, const char* name, const std::string& picture,
                          engine::Vec2 at, engine::Vec2 size, int order);

}  // namespace mg
