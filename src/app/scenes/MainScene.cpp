#include "app/scenes/MainScene.h"

#include "app/scenes/KitchenBackdrop.h"
#include "app/scenes/LoadingScene.h"
#include "engine/app/App.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/game/CoreServices.h"
#include "game/game/Game.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/visuals/PictureAliases.h"
#include "ui/hud/WorldSummary.h"

#include <string>

namespace mg {

using engine::Node;

void BuildMainScene(engine::SceneBuilder& builder) {
    engine::Scene& scene = builder.GetScene();
    engine::App& app = *scene.GetApp();
    // Headless tests run without a view, and so without pictures.
    if (auto* pictures = app.Services().Find<engine::Pictures>()) {
        RegisterPictureAliases(*pictures);
    }

    // The kitchen's process-wide events start the scene with no listeners
    // left over from the last one.
    ResetKitchenEvents();

    Node& game = scene.CreateNode("Game");
    game.AddComponent<Game>();

    BuildKitchenBackdrop(scene, app.Services().Get<CoreServices>().records.economy);

    Node& canvas = scene.CreateNode("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();

    BuildWorldSummary(canvas);
}

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kBootSceneName), &BuildLoadingScene);
    scenes.Register(std::string(kMainSceneName), &BuildMainScene);
}

}  // namespace mg
