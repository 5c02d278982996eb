/*
 * Assembles the idle pieces in a scene and joins them through callbacks. Taps on the figure and
 * the boost button go into IdleManager, and what it wants shown comes back through the hooks of
 * its View, to the figure's nodes, the boost button, the diagnostic texts or the dialog port.
 * Dialogs are not built here but registered as factories that the dialog stack runs by name. The
 * canvas, figure and arrow are held by checked Refs, while the manager, boost button, clock and
 * texts are held directly and must live as long as the callbacks can run.
 */
#include "idle/IdleScene.h"

#include "data/records/Economy.h"
#include "data/records/WorldData.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/input/TapArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/ports/DialogFactories.h"
#include "game/ports/DialogPort.h"
#include "idle/AllSpeedBoostButton.h"
#include "idle/IdleDialogScript.h"
#include "idle/IdleManager.h"
#include "idle/IdleManagerDialog.h"
#include "idle/IdlePictures.h"
#include "idle/IdleViews.h"
#include "idle/NotificationManager.h"
#include "platform/notifications/LocalNotifications.h"

#include <any>
#include <string>
#include <string_view>

namespace mg {
namespace {

// Between the market and delivery doors, standing on the street.
constexpr engine::Vec2 kFigurePosition{0.0f, 1.3f};
// Shared by the sprite and its collider, so the tappable box has the size of the picture.
constexpr engine::Vec2 kFigureSize{2.0f, 2.0f};
// The arrow takes this order plus one, -4, and so sorts just after the figure.
constexpr int kFigureOrder = -5;

// Waiting for a job: greyed and still. Hired: full colour and a gentle bob.
void AddFigureAnimator(engine::Node& figure) {
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.AddState({.name = "waiting", .motion = {}, .pictures = {}});
    animator.AddState(
        {.name = "idle",
         .motion = {.kind = engine::MotionKind::Bob, .frequency = 0.7f, .amplitude = 0.06f},
         .pictures = {}});
    // The only transition, fired by the trigger that ShowHired sets. No transition leads from idle
    // back to waiting.
    animator.AddTransition(
        {.from = "waiting",
         .to = "idle",
         .conditions = {{.kind = engine::AnimatorCondition::Kind::Trigger, .parameter = "idle"}}});
}

// Makes the figure without its behaviour: BuildIdle adds the manager and the tap handler
// afterwards. The arrow child must keep its name, because BuildIdle finds it by that name and uses
// the result at once.
engine::Node& BuildFigure(engine::Scene& scene) {
    engine::Node& figure = scene.CreateNode("IdleManager");
    figure.SetLocalPosition(kFigurePosition);
    auto& sprite = figure.AddComponent<engine::Sprite>("IdleManager", kFigureSize);
    sprite.SetSortingOrder(kFigureOrder);
    figure.AddComponent<engine::BoxCollider>(kFigureSize, engine::Vec2{}, true);
    figure.AddComponent<engine::TapArea>();
    AddFigureAnimator(figure);

    engine::Node& arrow = figure.CreateChild("TutorialArrow");
    // Measured from the figure: with the figure at y 1.3 the arrow stands at 1.3 + 1.6 = 2.9 in
    // the scene.
    arrow.SetLocalPosition(0.0f, 1.6f);
    arrow.AddComponent<engine::Sprite>("TutorialArrow", engine::Vec2{0.8f, 0.8f})
        .SetSortingOrder(kFigureOrder + 1);
    arrow.SetActive(false);
    return figure;
}

// The tint works both ways, but the animator is only touched for a hired manager. A figure lacking
// either component just skips that part.
void ShowHired(engine::Node& figure, bool hired) {
    auto* sprite = figure.GetComponent<engine::Sprite>();
    if (sprite != nullptr) {
        sprite->SetColor(hired ? Color{} : Color{0.78f, 0.74f, 0.70f, 0.85f});
    }
    if (hired) {
        if (auto* animator = figure.GetComponent<engine::Animator>()) {
            animator->SetTrigger("idle");
        }
    }
}

// Each name is both the key in the dialog stack and the name of the card node that IdleViews
// builds. ShowOfflineDialog looks the open card up by it, so the two spellings must stay equal.
constexpr std::string_view kOfflineDialog = "IdleDialogScript";
constexpr std::string_view kHireDialog = "IdleManagerDialog";

// Looked up at each call rather than kept. Null when the canvas is in no scene, the scene has no
// app or no dialog port is registered; the callers then open nothing.
DialogPort* Dialogs(engine::Node& canvas) {
    engine::App* app = (canvas.GetScene() != nullptr ? canvas.GetScene()->GetApp() : nullptr);
    return app != nullptr ? app->Services().Find<DialogPort>() : nullptr;
}

void OpenDialog(const engine::Ref<engine::Node>& canvas, std::string_view name,
                DialogContext context) {
    if (DialogPort* dialogs = canvas ? Dialogs(*canvas.Get()) : nullptr) {
        dialogs->OpenDialog(name, std::move(context));
    }
}

// A grant while the dialog is still open joins the one it shows.
void ShowOfflineDialog(const engine::Ref<engine::Node>& canvas, const BigDouble& cash) {
    if (!canvas) {
        return;
    }
    DialogPort* dialogs = Dialogs(*canvas.Get());
    if (dialogs == nullptr) {
        return;
    }
    // Being open is the port's word and the node is the canvas's. If the port says open but no
    // such node is found, the code falls through and asks for a new dialog, so the grant is still
    // passed on.
    if (dialogs->IsOpen(kOfflineDialog)) {
        if (engine::Node* open = canvas->Find(kOfflineDialog)) {
            open->GetComponent<IdleDialogScript>()->UpdateIdleContainerDisplay(cash);
            return;
        }
    }
    // The amount travels as a BigDouble inside the context's subject, and the factory below reads
    // back exactly that type.
    dialogs->OpenDialog(kOfflineDialog, DialogContext{.subject = cash});
}

// Both dialogs are built when they open and destroyed when they close; while
// one is open the stack keeps the kitchen's taps off.
void RegisterIdleDialogs(engine::Node& canvas, const IdleSceneInputs& in) {
    // The stack sits on the canvas; the scene is still being built, so it has
    // not offered itself to the service registry yet.
    auto* stack = canvas.GetComponent<DialogFactories>();
    // On a canvas without a stack no factories are registered, and the rest of the idle layer is
    // still built.
    if (stack == nullptr) {
        return;
    }
    // Taken out of the inputs because the factories run long after this call. They capture the
    // records themselves; a captured reference to the inputs would dangle, since the service
    // overload of BuildIdle passes a temporary.
    Economy& economy = in.economy;
    GameSettings& settings = in.settings;
    stack->Register(std::string(kOfflineDialog),
                    [&economy](engine::Node& parent, DialogContext context) -> engine::Node& {
                        IdleDialogScript& dialog = BuildIdleDialog(parent, economy);
                        engine::Node& node = dialog.GetNode();
                        // The handler goes in before the node is handed to the stack, so a close
                        // at any later point destroys it.
                        dialog.OnClosed = [&node] { node.Destroy(); };
                        // The pointer form of any_cast gives null for an empty or different
                        // subject instead of throwing; the dialog then opens with its built-in
                        // "0".
                        if (const auto* cash = std::any_cast<BigDouble>(&context.subject)) {
                            dialog.UpdateIdleContainerDisplay(*cash);
                        }
                        return node;
                    });
    stack->Register(std::string(kHireDialog),
                    [&economy, &settings](engine::Node& parent, DialogContext) -> engine::Node& {
                        IdleManagerDialog& dialog =
                            BuildIdleManagerDialog(parent, economy, settings);
                        engine::Node& node = dialog.GetNode();
                        // Replaces the dialog's own fallback, which would only hide the node and
                        // leave it on the canvas.
                        dialog.OnClosed = [&node] { node.Destroy(); };
                        return node;
                    });
}

}  // namespace

// Needs a canvas that already carries its dialog stack if the dialogs are to open. The returned
// manager belongs to the figure node.
IdleManager& BuildIdle(engine::Scene& scene, engine::Node& canvas, const IdleSceneInputs& in) {
    if (engine::App* app = scene.GetApp()) {
        // Done before the first sprite is made, because the figure, arrow and button name their
        // pictures by these aliases.
        if (auto* pictures = app->Services().Find<engine::Pictures>()) {
            RegisterIdlePictureAliases(*pictures);
        }
    }
    engine::Node& figure = BuildFigure(scene);
    figure.AddComponent<NotificationManager>(in.notifications, in.clock);
    auto& manager =
        figure.AddComponent<IdleManager>(in.economy, in.settings, in.preferences, in.clock);

    AllSpeedBoostButton& boost = BuildAllSpeedBoostButton(canvas);
    const IdleDebugTexts debug = BuildIdleDebug(canvas);
    RegisterIdleDialogs(canvas, in);

    // The handlers hold the manager by plain reference. This one sits on the manager's own node,
    // while the boost button's is on the canvas and depends on the figure staying alive.
    figure.GetComponent<engine::TapArea>()->OnTap = [&manager] { manager.TappedManager(); };
    boost.GetNode().GetComponent<engine::Button>()->OnTap = [&manager] {
        manager.ActivateAllSpeedBoost();
    };

    // Refs let a hook notice that its node is gone and do nothing.
    engine::Ref<engine::Node> canvasRef = canvas.GetRef();
    engine::Ref<engine::Node> figureRef = figure.GetRef();
    engine::Ref<engine::Node> arrowRef = figure.Find("TutorialArrow")->GetRef();
    // A name for the clock itself, so that the refresh hook captures the clock and not the inputs,
    // which end with the call.
    const WallClock& clock = in.clock;
    manager.SetView(IdleManager::View{
        .showOfflineDialog =
            [canvasRef](const BigDouble& cash) { ShowOfflineDialog(canvasRef, cash); },
        .openHireDialog = [canvasRef] { OpenDialog(canvasRef, kHireDialog, {}); },
        .showHired =
            [figureRef](bool hired) {
                if (figureRef) {
                    ShowHired(*figureRef.Get(), hired);
                }
            },
        .showManagerArrow =
            [arrowRef](bool shown) {
                if (arrowRef) {
                    arrowRef->SetActive(shown);
                }
            },
        .refreshBoostButton =
            [&boost, &clock](const IdleManager& idle) {
                // No refresh until a world has been taken up and has its manager record, since
                // Refresh is given that record by reference.
                if (idle.World() && idle.World()->idleManagerData) {
                    boost.Refresh(*idle.World()->idleManagerData, clock);
                }
            },
        .hideBoostButton = [&boost] { boost.Hide(); },
        .showDiagnostics =
            [debug](const std::string& minutes, const std::string& stored, const std::string& now,
                    const std::string& rate) {
                // The hook keeps its own copy of the four pointers; the texts they point to belong
                // to the canvas.
                debug.minutesPassed->SetText(minutes);
                debug.storedTime->SetText(stored);
                debug.currentTime->SetText(now);
                debug.idleCashRate->SetText(rate);
            },
    });
    return manager;
}

void BuildIdle(engine::Scene& scene, engine::Node& canvas) {
    engine::App* app = scene.GetApp();
    auto* notifications = app ? app->Services().Find<platform::LocalNotifications>() : nullptr;
    auto* core = app ? app->Services().Find<CoreServices>() : nullptr;
    // Checked before anything is built, so a missing service leaves no half-wired figure or button
    // in the scene.
    if (notifications == nullptr || core == nullptr) {
        return;
    }
    // The inputs object is a temporary, but its members refer to the app's own records,
    // preferences, clock and service, and those must outlive the scene's idle pieces.
    BuildIdle(scene, canvas,
              IdleSceneInputs{.economy = core->records.economy,
                              .settings = core->records.gameSettings,
                              .preferences = core->preferences,
                              .clock = core->clock,
                              .notifications = *notifications});
}

}  // namespace mg
