#include "app/scenes/MainScene.h"

#include "app/scenes/KitchenBackdrop.h"
#include "app/scenes/LoadingScene.h"
#include "base/Random.h"
#include "engine/app/App.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/game/CoreServices.h"
#include "game/game/Game.h"
#include "simulation/visuals/PictureAliases.h"
#include "ui/audio/AudioManager.h"
#include "ui/hud/HudPictures.h"
#include "ui/hud/NeedMoreLayout.h"
#include "ui/hud/TopBarLayout.h"

#include <string>

namespace mg {
using engine::Node;

void BuildMainScene(engine::SceneBuilder& builder) {
    engine::Scene& scene = builder.GetScene();
    engine::App& app = *scene.GetApp();
    // Headless tests run without a view, and so without pictures.
    if (auto* pictures = app.Services().Find<engine::Pictures>()) {
        RegisterPictureAliases(*pictures);
        hud_pictures::Register(*pictures);
    }

    Node& game = scene.CreateNode("Game");
    game.AddComponent<Game>();

    GameRecords& records = app.Services().Get<CoreServices>().records;
    BuildKitchenBackdrop(scene, records.economy);

    Node& audio = scene.CreateNode("AudioManager");
    audio.AddComponent<AudioManager>(records.gameSettings);

    Node& canvas = scene.CreateNode("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();

    Random* random = app.Services().Find<Random>();
    BuildTopBar(canvas, records.economy, random);
    BuildNeedMorePresenter(canvas);
}

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kBootSceneName), &BuildLoadingScene);
    scenes.Register(std::string(kMainSceneName), &BuildMainScene);
}

}  // namespace mg
