#include "app/scenes/KitchenBackdrop.h"

#include "app/scenes/CrewTemplate.h"
#include "app/scenes/WorkstationTemplate.h"
#include "data/records/Economy.h"
#include "economy/KitchenLayout.h"
#include "engine/app/App.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/look/Palette.h"
#include "simulation/camera/MainCamera.h"
#include "simulation/visuals/BackgroundScroll.h"
#include "simulation/visuals/StationDoorSprite.h"
#include "simulation/visuals/WorkstationColumn.h"

#include <cmath>
#include <string>
#include <vector>

namespace mg {
namespace {

using kitchen::kTopMapHeight;
using kitchen::kWorldWidth;
// The floor's art repeats every this many world units.
constexpr float kFloorTileHeight = 9.0f;

constexpr int kFloorOrder = -30;
constexpr int kTopMapOrder = -20;

void BuildBackground(engine::Scene& scene, Economy& economy) {
    engine::Node& background = scene.CreateNode("Background");
    engine::Node& topMapNode = background.CreateChild("TopMap");
    topMapNode.SetLocalPosition(0.0f, kTopMapHeight * 0.5f);
    auto& topMap =
        topMapNode.AddComponent<engine::Sprite>("", engine::Vec2{kWorldWidth, kTopMapHeight});
    topMap.SetSortingOrder(kTopMapOrder);

    // Enough rows for the view plus a spare one above and below.
    const int rows =
        static_cast<int>(std::ceil(2.0f * kitchen::kViewHalfHeight / kFloorTileHeight)) + 2;
    std::vector<engine::Sprite*> floor;
    for (int i = 0; i < rows; ++i) {
        engine::Node& tile = background.CreateChild("Floor" + std::to_string(i));
        // A hair taller than its row, so no seam shows between tiles at any
        // window size.
        auto& sprite = tile.AddComponent<engine::Sprite>(
            "", engine::Vec2{kWorldWidth, kFloorTileHeight + 0.02f});
        sprite.SetPreserveAspect(false);
        sprite.SetSortingOrder(kFloorOrder);
        floor.push_back(&sprite);
    }
    background.AddComponent<BackgroundScroll>(economy, topMap, std::move(floor), kFloorTileHeight);
}

void BuildCamera(engine::Scene& scene, Economy& economy) {
    engine::Node& cameraNode = scene.CreateNode("MainCamera");
    auto& camera = cameraNode.AddComponent<engine::Camera>(kitchen::kViewHalfHeight);
    camera.SetBackground(palette::kFloorWarm);
    auto& body = cameraNode.AddComponent<engine::Body>();
    // The dialogs switch taps in the game off through the settings record,
    // which lives beside the economy in the run's records.
    GameSettings& settings = scene.GetApp()->Services().Get<CoreServices>().records.gameSettings;
    cameraNode.AddComponent<MainCamera>(economy, settings, camera, body);
}

}  // namespace

void BuildKitchenBackdrop(engine::Scene& scene, Economy& economy) {
    BuildCamera(scene, economy);

    BuildBackground(scene, economy);
    BuildMarket(scene, economy);
    BuildDelivery(scene, economy);

    scene.CreateNode("WorkstationManager")
        .AddComponent<WorkstationColumn>(
            economy, [&economy](engine::Node& station, const WorkstationSlot& slot) {
                BuildWorkstation(station, slot, economy);
            });
}

}  // namespace mg
