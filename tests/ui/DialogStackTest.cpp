// The dialog stack on a real view: taps and the back key are input events
// injected into the app, so they take the player's path. The game's services
// are the controller tests' harness, so the tap gate is the run's own.
#include "engine/input/SyntheticEvents.h"
#include "engine/render/GameView.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/game/CoreHarness.h"
#include "platform/ads/AdScreen.h"
#include "ui/dialogs/DialogBackHandler.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/DialogTapBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

// A dialog whose back is its "no": it runs the opener's onNo, then removes
// itself, the way the confirmation dialogs do.
class AnswerDialog final : public engine::Component, public DialogBackHandler {
  public:
    explicit AnswerDialog(DialogContext context) : context_(std::move(context)) {}
    void Confirm() { Answer(context_.onConfirm); }
    void OnBackPressed() override { Answer(context_.onNo); }
    const DialogContext& Context() const { return context_; }

  private:
    // Takes the callback by reference from context_, so this component must stay alive until the
    // call returns. Destroying the node comes last for that reason, and it happens even when the
    // opener set no callback.
    void Answer(std::function<void()>& callback) {
        if (callback) {
            callback();
        }
        GetNode().Destroy();
    }
    DialogContext context_;
};

// A 200×100 button centred at a canvas point (y up).
Node& AddButton(Node& parent, const char* name, Vec2 centre, std::function<void()> onTap) {
    Node& node = parent.CreateChild(name);
    node.AddComponent<engine::UiRect>(Vec2{200.0f, 100.0f}, Vec2{0.0f, 0.0f});
    node.SetLocalPosition(centre);
    node.AddComponent<engine::Button>().OnTap = std::move(onTap);
    return node;
}

// Each test starts in "Main", which holds the HUD button and the stack. "Other" is empty and
// serves to leave that scene while a dialog is open.
class DialogStackTest : public ::testing::Test {
  protected:
    // The three buttons share one column but never overlap: at 100 high they cover y 150 to 250,
    // 590 to 690 and 850 to 950. A tap at one centre can therefore reach only that button or
    // something laid over it.
    static constexpr Vec2 kHudButton{360, 200};
    static constexpr Vec2 kConfirmAt{360, 640};
    static constexpr Vec2 kPickAt{360, 900};

    DialogStackTest() {
        engine::GameViewOptions options;
        options.offscreen = true;
        options.offscreenWidth = 450;
        options.offscreenHeight = 800;
        options.assets = engine::AssetFolder(MARLOWGATE_ASSET_DIR);
        // Keeps the tests independent of a sound device on the machine.
        options.audio.openDevice = false;
        view_ = std::make_unique<engine::GameView>(h_.app, options);
        h_.app.Scenes().Register("Main", [this](engine::SceneBuilder& b) { BuildMain(b); });
        h_.app.Scenes().Register("Other", [](engine::SceneBuilder&) {});
        EXPECT_TRUE(h_.app.Scenes().LoadSceneNow("Main"));
        // One frame passes before the test body, so every test starts from a scene that has
        // already run.
        h_.Frames(1);
    }
    // The view was built on h_.app, so it must go while the app is still alive.
    ~DialogStackTest() override { view_.reset(); }

    void BuildMain(engine::SceneBuilder& builder) {
        Node& canvas = builder.GetScene().CreateNode("MainCanvas");
        canvas.AddComponent<engine::Canvas>();
        // Added before any dialog, so the HUD button comes first in the canvas's children and
        // dialogs are drawn over it.
        AddButton(canvas, "HudButton", kHudButton, [this] { taps_.push_back("hud"); });
        stack_ = &canvas.AddComponent<DialogStack>();
        canvas.AddComponent<DialogTapBinding>();
        // A confirmation with its button in the middle of the screen.
        stack_->Register("AnswerDialog", [this](Node& parent, DialogContext context) -> Node& {
            // Deliberately not the registered name: finding the node as "AnswerDialog" later
            // proves that the stack renamed it.
            Node& dialog = parent.CreateChild("built");
            dialog.AddComponent<engine::UiRect>().Fill();
            auto& answer = dialog.AddComponent<AnswerDialog>(std::move(context));
            AddButton(dialog, "ConfirmButton", kConfirmAt, [this, &answer] {
                // Recorded before Confirm(), which ends by destroying the dialog that owns this
                // button and its callback.
                taps_.push_back("confirm");
                answer.Confirm();
            });
            return dialog;
        });
        // A picker higher up, with no back handler of its own.
        stack_->Register("PickDialog", [this](Node& parent, DialogContext) -> Node& {
            Node& dialog = parent.CreateChild("PickDialog");
            dialog.AddComponent<engine::UiRect>().Fill();
            // Picking only records the tap and leaves the dialog open, so a test has to close it
            // by the stack or the back key.
            AddButton(dialog, "Pick", kPickAt, [this] { taps_.push_back("pick"); });
            return dialog;
        });
    }

    // Canvas points count y from the bottom and window points from the top, so y is flipped before
    // the conversion: the HUD button's 200 becomes kCanvasHeight - 200. Press and release go in at
    // the same point, ahead of the one frame that handles them.
    void TapAt(Vec2 canvas) {
        const SDL_FPoint at = view_->GetRenderer().CanvasToWindow(
            SDL_FPoint{canvas.x, engine::Renderer::kCanvasHeight - canvas.y});
        const Vec2 window{at.x, at.y};
        h_.app.InjectEvent(engine::MouseButtonEvent(engine::EventType::MouseDown, window));
        h_.app.InjectEvent(engine::MouseButtonEvent(engine::EventType::MouseUp, window));
        h_.Frames(1);
    }
    void PressBack() {
        h_.app.InjectEvent(engine::BackKeyEvent());
        h_.Frames(1);
    }
    Node* Find(std::string_view path) { return h_.app.ActiveScene().Find(path); }
    // Reads the setting the game itself looks at rather than the gate's list of holds, so it also
    // shows that the gate's state reaches the setting.
    bool CanTap() const { return h_.records.gameSettings.canTapInGame.Value(); }
    // The canvas children's names in drawing order, the active ones only.
    std::vector<std::string> DrawnOrder() {
        std::vector<std::string> names;
        // Needs a loaded "MainCanvas". A destroyed child can still be listed until it is removed,
        // and a hidden one stays listed, so both are filtered out.
        for (const auto& child : Find("MainCanvas")->Children()) {
            if (child->IsActiveSelf() && !child->IsDestroyed()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    testing::CoreHarness h_;
    std::unique_ptr<engine::GameView> view_;
    // Points into the "Main" scene and must not be used once another scene is loaded.
    DialogStack* stack_ = nullptr;
    std::vector<std::string> taps_;
};

TEST_F(DialogStackTest, OpensByNameUnderTheCanvasWithTheOpenersContext) {
    bool confirmed = false;
    DialogContext context;
    context.text = "Move the chef?";
    context.onConfirm = [&confirmed] { confirmed = true; };

    auto* port = h_.app.Services().Find<DialogPort>();
    // BuildMain never provides the port, so this shows that the stack registers itself as the
    // DialogPort.
    ASSERT_EQ(port, stack_);
    Node* opened = port->OpenDialog("AnswerDialog", std::move(context));
    ASSERT_NE(opened, nullptr);
    // Named after the registered class whatever the factory called it.
    EXPECT_EQ(Find("MainCanvas/AnswerDialog"), opened);
    EXPECT_TRUE(port->IsOpen("AnswerDialog"));
    EXPECT_EQ(opened->GetComponent<AnswerDialog>()->Context().text, "Move the chef?");

    // An unknown name gives null and leaves the list of open dialogs as it was.
    EXPECT_EQ(port->OpenDialog("NoSuchDialog", {}), nullptr);
    EXPECT_EQ(stack_->OpenDialogs(), std::vector<Node*>{opened});

    TapAt(kConfirmAt);
    EXPECT_TRUE(confirmed);
    // The dialog destroyed its own node without calling the stack, so the stack has to notice that
    // it is gone and let the gate open again.
    EXPECT_FALSE(port->IsOpen("AnswerDialog"));
    EXPECT_TRUE(CanTap());
}

TEST_F(DialogStackTest, BackClosesTheTopDialogByItsOwnCloseAndTheGateFollows) {
    int noes = 0;
    DialogContext context;
    context.onNo = [&noes] { ++noes; };
    EXPECT_TRUE(CanTap());

    stack_->OpenDialog("PickDialog", {});
    EXPECT_FALSE(CanTap());
    stack_->OpenDialog("AnswerDialog", std::move(context));
    // The single backdrop sits directly below the top dialog, which puts the picker under it as
    // well as the HUD.
    EXPECT_EQ(DrawnOrder(), (std::vector<std::string>{"HudButton", "PickDialog", "DialogBackdrop",
                                                      "AnswerDialog"}));

    PressBack();  // the confirmation's own "no"
    EXPECT_EQ(noes, 1);
    EXPECT_EQ(Find("MainCanvas/AnswerDialog"), nullptr);
    EXPECT_TRUE(stack_->IsOpen("PickDialog"));
    // The picker still holds the gate; only closing the last dialog opens it.
    EXPECT_FALSE(CanTap());
    // With the confirmation gone the backdrop moves down one place, from above the picker to just
    // below it.
    EXPECT_EQ(DrawnOrder(),
              (std::vector<std::string>{"HudButton", "DialogBackdrop", "PickDialog"}));

    PressBack();  // no handler: the stack closes it
    EXPECT_EQ(Find("MainCanvas/PickDialog"), nullptr);
    EXPECT_TRUE(CanTap());
    EXPECT_EQ(DrawnOrder(), (std::vector<std::string>{"HudButton"}));

    PressBack();  // nothing open: nothing happens
    EXPECT_EQ(noes, 1);
    EXPECT_TRUE(CanTap());
}

// An ad that stays up until Hide(): it ignores the seconds and never calls the callback, so the
// test alone decides when it ends.
class StillAd final : public platform::AdScreen {
  public:
    void Show(const std::string&, int, std::function<void()>) override { showing = true; }
    void SetSecondsLeft(int) override {}
    void Hide() override { showing = false; }
    bool IsShowing() const override { return showing; }
    bool showing = false;
};

TEST_F(DialogStackTest, BackUnderAShowingAdLeavesTheDialogsAlone) {
    StillAd ad;
    // Provided after "Main" was loaded, so the back key's handling must find the ad later than at
    // scene load.
    h_.app.Services().Provide<platform::AdScreen>(ad);
    stack_->OpenDialog("PickDialog", {});
    ad.Show("Video", 15, {});
    PressBack();
    EXPECT_TRUE(stack_->IsOpen("PickDialog"));
    ad.Hide();
    PressBack();
    EXPECT_FALSE(stack_->IsOpen("PickDialog"));
    // The ad is a local, so it is withdrawn before it goes out of scope and leaves the app with a
    // dangling service.
    h_.app.Services().Withdraw<platform::AdScreen>();
}

TEST_F(DialogStackTest, TheBackdropTakesEveryTapMeantForWhatLiesBelowTheTopDialog) {
    stack_->OpenDialog("AnswerDialog", {});
    stack_->OpenDialog("PickDialog", {});

    TapAt(kHudButton);  // the HUD under both
    TapAt(kConfirmAt);  // the lower dialog's button
    EXPECT_TRUE(taps_.empty());
    TapAt(kPickAt);  // the top dialog itself
    EXPECT_EQ(taps_, std::vector<std::string>{"pick"});

    stack_->CloseDialog("PickDialog");
    // A frame passes so that the next tap meets the backdrop in its new place under the
    // confirmation.
    h_.Frames(1);
    // This HUD tap is still swallowed, now by the backdrop below the confirmation. The next tap
    // confirms and closes that dialog, so only the second HUD tap gets through, giving pick,
    // confirm, hud.
    TapAt(kHudButton);
    TapAt(kConfirmAt);
    EXPECT_EQ(taps_, (std::vector<std::string>{"pick", "confirm"}));
    TapAt(kHudButton);
    EXPECT_EQ(taps_, (std::vector<std::string>{"pick", "confirm", "hud"}));
    EXPECT_TRUE(CanTap());
}

TEST_F(DialogStackTest, ADialogGoneWithItsSceneLeavesTheGameTappable) {
    stack_->OpenDialog("PickDialog", {});
    Node* inside = Find("MainCanvas/PickDialog/Pick");
    ASSERT_NE(inside, nullptr);
    EXPECT_FALSE(CanTap());
    // Closing by any node inside the dialog closes that dialog.
    stack_->Close(*inside);
    // Checked without a frame in between: closing through the stack opens the gate at once.
    EXPECT_TRUE(CanTap());

    // Opened again so that the scene change, not a close call, has to release the hold.
    stack_->OpenDialog("PickDialog", {});
    EXPECT_FALSE(CanTap());
    ASSERT_TRUE(h_.app.Scenes().LoadSceneNow("Other"));
    h_.Frames(1);
    EXPECT_TRUE(CanTap());
    // The port went with the stack: callers now find nobody and skip.
    EXPECT_EQ(h_.app.Services().Find<DialogPort>(), nullptr);
}

TEST_F(DialogStackTest, TheLoadingCoverAndADialogCoverHoldTheGateTogether) {
    // The returned handle is the hold itself, so it is kept in a variable until Release().
    auto loading = h_.records.tapGate.Hold("loading");
    stack_->OpenDialog("PickDialog", {});
    stack_->CloseDialog("PickDialog");
    EXPECT_FALSE(CanTap());
    // Closing the dialog removes only its own reason. The gate opens when the list is empty,
    // whichever hold ends last.
    EXPECT_EQ(h_.records.tapGate.Reasons(), std::vector<std::string>{"loading"});
    loading.Release();
    EXPECT_TRUE(CanTap());
}

}  // namespace
}  // namespace mg
