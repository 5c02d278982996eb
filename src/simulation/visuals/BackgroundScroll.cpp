/*
 * Keeps a fixed set of floor tiles under the camera by giving them new grid rows each frame, and
 * swaps the pictures when the world changes. Only the tiles' heights move; their x stays as
 * placed.
 */
#include "simulation/visuals/BackgroundScroll.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mg {

// Uses floor, not a cast alone, so views below zero round down too: bottom -3.5 with height 2
// gives floor(-1.75) - 1 = -3.
int BackgroundScroll::FirstRow(float viewBottom, float tileHeight) {
    return static_cast<int>(std::floor(viewBottom / tileHeight)) - 1;
}

void BackgroundScroll::Update(double /*dt*/) {
    const auto* camera = GetScene().FindComponent<engine::Camera>();
    if (camera == nullptr || floor_.empty()) {
        return;
    }
    const float tileHeight = rowHeight_;
    const float viewBottom = camera->GetNode().WorldPosition().y - camera->HalfHeight();
    const float topMapBottom = topMap_.GetNode().WorldPosition().y - topMap_.WorldSize().y * 0.5f;
    const int highestRow = static_cast<int>(std::ceil(topMapBottom / tileHeight)) - 1;
    // Caps the start so the last tile lands on highestRow. With the map's edge at 5, height 2 and
    // six tiles, highestRow is 2 and the start is at most -3.
    const int firstRow = std::min(FirstRow(viewBottom, tileHeight),
                                  highestRow - static_cast<int>(floor_.size()) + 1);
    for (std::size_t i = 0; i < floor_.size(); ++i) {
        const float rowBottom = static_cast<float>(firstRow + static_cast<int>(i)) * tileHeight;
        engine::Node& tile = floor_[i]->GetNode();
        tile.SetWorldPosition({tile.WorldPosition().x, rowBottom + tileHeight * 0.5f});
    }
}

void BackgroundScroll::ApplyWorld(WorldType world) {
    topMap_.SetPicture(std::string(WorldEnvironmentSpriteHelper::TopMap(world)));
    const std::string floor(WorldEnvironmentSpriteHelper::RepeatingFloor(world));
    for (engine::Sprite* tile : floor_) {
        tile->SetPicture(floor);
    }
}

}  // namespace mg
