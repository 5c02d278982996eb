// WorldButton: a button that lives in the kitchen rather than on the canvas
// (a station's level button, a chef figure): a picture, its own box
// collider and a tap area, with a quick squash when pressed so a tap is felt.
#pragma once

#include "engine/scene/Vec2.h"

#include <functional>
#include <string>

namespace mg::engine {
class Node;
class Sprite;
}  // namespace mg::engine

namespace mg {

// Adds the collider of `tapSize` and the tap area calling `onTap` to `node`,
// for a button that draws its own face.
void MakeWorldTapArea(engine::Node& node, engine::Vec2 tapSize, std::function<void()> onTap);

// Adds the picture (empty for none), the collider of `tapSize` and the tap
// area calling `onTap` to `node`; answers the sprite.
engine::Sprite& MakeWorldButton(engine::Node& node, const std::string& picture, engine::Vec2 size,
                                engine::Vec2 tapSize, int sortingOrder,
                                std::function<void()> onTap);

}  // namespace mg
