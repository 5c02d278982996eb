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
#include "game/game/GameRecords.h"
#include "idle/IdleScene.h"
#include "services/ads/AdBackends.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DesktopAd.h"
#include "services/ads/NimbusStartup.h"
#include "simulation/camera/MainCamera.h"
#include "simulation/crews/CrewManager.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/visuals/PictureAliases.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/DialogTapBinding.h"
#include "ui/dialogs/StationDialogs.h"
#include "ui/dialogs/crews/CrewDialogs.h"
#include "ui/hud/CameraButtons.h"
#include "ui/hud/CashBoostNow.h"
#include "ui/hud/ConfirmDialogLayout.h"
#include "ui/hud/ConfirmationDialog.h"
#include "ui/hud/HudPictures.h"
#include "ui/hud/NeedMoreLayout.h"
#include "ui/hud/SuperCashConfirmPurchaseDialog.h"
#include "ui/hud/TopBarLayout.h"

#include <string>

namespace mg {
using engine::Node;

namespace {

// The HUD on the main canvas, over the kitchen KitchenBackdrop has built.
void BuildHud(engine::Scene& scene, Node& canvas, const CoreServices& core) {
    engine::App& app = *scene.GetApp();
    BuildTopBar(canvas, core.records.economy, app.Services().Find<Random>());
    BuildNeedMorePresenter(canvas);
    if (Node* cameraNode = scene.Find("MainCamera")) {
        if (auto* camera = cameraNode->GetComponent<MainCamera>()) {
            BuildCameraButtons(canvas, *camera);
        }
    }
    canvas.AddComponent<CashBoostNow>(core.records.economy, core.clock);
}

// The ad controller with its backends, the exchange's start-up and the
// desktop's full-screen ad. The backends come first on the node: they must
// exist before the exchange is initialised and the controller starts.
void BuildAds(engine::Scene& scene) {
    Node& ads = scene.CreateNode("AdsManager");
    ads.AddComponent<AdBackends>();
    ads.AddComponent<NimbusInterstitialTest>();
    ads.AddComponent<AdsManager>();
    BuildDesktopAd(scene, ads);
}

}  // namespace

void BuildMainScene(engine::SceneBuilder& builder) {
    engine::Scene& scene = builder.GetScene();
    engine::App& app = *scene.GetApp();
    // Headless tests run without a view, and so without pictures.
    if (auto* pictures = app.Services().Find<engine::Pictures>()) {
        RegisterPictureAliases(*pictures);
        hud_pictures::Register(*pictures);
    }

    // The kitchen's process-wide events start the scene with no listeners
    // left over from the last one.
    ResetKitchenEvents();

    Node& game = scene.CreateNode("Game");
    game.AddComponent<Game>();

    const CoreServices& core = app.Services().Get<CoreServices>();
    GameRecords& records = core.records;
    BuildKitchenBackdrop(scene, records.economy);

    Node& audio = scene.CreateNode("AudioManager");
    audio.AddComponent<AudioManager>(records.gameSettings);

    Node& canvas = scene.CreateNode("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    BuildHud(scene, canvas, core);

    // Dialogs open on top of everything the canvas holds, as its last
    // children. Their factories are registered on the stack by name, the
    // class of each dialog's main component.
    auto& dialogs = canvas.AddComponent<DialogStack>();
    canvas.AddComponent<DialogTapBinding>();
    dialogs.Register(std::string(ConfirmationDialog::kName), &BuildConfirmationDialog);
    dialogs.Register(std::string(SuperCashConfirmPurchaseDialog::kName),
                     &BuildSuperCashConfirmPurchaseDialog);
    // A level-up that earns a worker asks the crew's station for its figure.
    engine::Scene* kitchen = &scene;
    RegisterCrewDialogs(dialogs, records.economy, records.gameSettings, [kitchen](WorkerType crew) {
        engine::Node* station = kitchen->Find(crew == WorkerType::Market ? "Market" : "Delivery");
        if (auto* manager = station ? station->GetComponent<CrewManager>() : nullptr) {
            manager->ActivateNewWorker();
        }
    });
    RegisterStationDialogs(dialogs);
    BuildIdle(scene, canvas);

    BuildAds(scene);
}

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kBootSceneName), &BuildLoadingScene);
    scenes.Register(std::string(kMainSceneName), &BuildMainScene);
}

}  // namespace mg
