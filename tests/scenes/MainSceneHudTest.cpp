// The HUD as the Main scene builds it, on the packaged templates: the ports it
// provides, the top bar's figures, the camera buttons at the top of the
// column, a grant that counts up through the port, a grant cut short by a
// trip to the background that is saved whole, and the confirmation dialogs
// on the dialog stack.
#include "data/json/RecordJson.h"
#include "engine/render/Text.h"
#include "game/game/SaveFileNames.h"
#include "game/ports/CashAnimationPort.h"
#include "game/ports/DialogPort.h"
#include "game/ports/SoundPort.h"
#include "game/ports/ToastPort.h"
#include "scenes/StartupHarness.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/hud/NeedMorePresenter.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using testing::StartupHarness;
using testing::StartupSettings;

// Boots the whole game on a fresh data folder for each test, then drives the HUD through the ports
// it registers with the app's services. The tests read two things side by side: the text nodes,
// which show a figure on its way up, and the records, which hold the amount really owned. Time
// moves only when a test steps the app, so every reading falls on a known frame of an animation or
// a dialog.
class MainSceneHudTest : public ::testing::Test {
  protected:
    // With no attribution answer the loading screen stays until its four-second time-out; five
    // seconds, or 300 frames, get past it.
    MainSceneHudTest() : h(folder_.Path(), StartupSettings(R"({"outcome":"silence"})")) {
        h.Boot();
        h.Seconds(5.0);
    }
    // A missing node or text gives a marker string, so the comparison fails with a readable value
    // instead of a null dereference.
    std::string TextAt(std::string_view path) {
        auto* node = h.Find(path);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<missing>";
    }
    // False stands for a hidden node as well as for one that does not exist.
    bool Shown(std::string_view path) {
        auto* node = h.Find(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }

    // Declared before the harness, which is built from its path and must be destroyed before the
    // folder.
    testing::TempDataFolder folder_;
    StartupHarness h;
};

TEST_F(MainSceneHudTest, TheHudIsBuiltAndProvidesItsPorts) {
    EXPECT_EQ(TextAt("MainCanvas/TopBar/NetWorthDisplayText"), "25");
    EXPECT_EQ(TextAt("MainCanvas/TopBar/SuperCashHoldingDisplayText"), "0");
    EXPECT_FALSE(Shown("MainCanvas/TopBar/IdleCashSection"));
    EXPECT_FALSE(Shown("MainCanvas/UpButton"));
    EXPECT_TRUE(Shown("MainCanvas/DownButton"));
    EXPECT_NE(NeedMorePresenter::Find(h.app.ActiveScene()), nullptr);
    EXPECT_EQ(h.app.Services().Find<ToastPort>(), NeedMorePresenter::Find(h.app.ActiveScene()));

    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(h.app.Services().Find<SoundPort>(), AudioManager::Instance());
    auto* cash = h.app.Services().Find<CashAnimationPort>();
    ASSERT_NE(cash, nullptr);

    cash->AnimateAddCash("70");
    h.Seconds(0.75);
    // The display runs ahead of the record: after 45 frames it shows 25 + 40 of the 70, while the
    // record still holds 25. Once the count is over both read 25 + 70 = 95.
    EXPECT_EQ(TextAt("MainCanvas/TopBar/NetWorthDisplayText"), "65");
    EXPECT_EQ(h.Records().economy.netWorth.Value(), "25");
    h.Seconds(1.0);
    EXPECT_EQ(h.Records().economy.netWorth.Value(), "95");
    EXPECT_EQ(TextAt("MainCanvas/TopBar/NetWorthDisplayText"), "95");
}

TEST_F(MainSceneHudTest, AGrantStillCountingUpIsInTheSaveMadeOnPause) {
    h.app.Services().Find<CashAnimationPort>()->AnimateAddSuperCash("7");
    h.Seconds(0.5);
    h.app.EnterBackground();
    // A single step made directly on the app, so the harness's clock does not advance with it.
    h.app.Step(1.0 / 60.0);

    // Read from storage into a separate object, so the check is on the saved file and not on the
    // live record.
    Economy saved;
    ReadJsonInto(h.storage.Read(SaveFileNames::economyName).Value(), saved);
    EXPECT_EQ(saved.superCash.Value(), "7");
    h.app.EnterForeground();
    h.Seconds(2.0);
    // Still 7 after the return: the part of the count that was left must not be paid a second
    // time.
    EXPECT_EQ(h.Records().economy.superCash.Value(), "7");
    EXPECT_EQ(TextAt("MainCanvas/TopBar/SuperCashHoldingDisplayText"), "7");
}

TEST_F(MainSceneHudTest, TheConfirmationDialogsOpenOnTheStackAndBackAnswersNo) {
    auto* dialogs = h.app.Services().Find<DialogPort>();
    ASSERT_NE(dialogs, nullptr);
    int noes = 0;
    for (const char* name : {"ConfirmationDialog", "SuperCashConfirmPurchaseDialog"}) {
        // A new context for each pass, because the last one was moved into the dialog.
        DialogContext context;
        context.text = "Confirm purchase?";
        context.amount = "50";
        context.onNo = [&noes] { ++noes; };
        ASSERT_NE(dialogs->OpenDialog(name, std::move(context)), nullptr) << name;
        h.Seconds(0.1);
        EXPECT_TRUE(Shown(std::string("MainCanvas/") + name + "/ConfirmText")) << name;
        EXPECT_FALSE(h.Records().gameSettings.canTapInGame.Value()) << name;

        // Goes back through the stack rather than a button of the dialog, and must still call
        // onNo.
        h.Find("MainCanvas")->GetComponent<DialogStack>()->Back();
        h.Seconds(0.1);
        EXPECT_EQ(h.Find(std::string("MainCanvas/") + name), nullptr) << name;
        EXPECT_TRUE(h.Records().gameSettings.canTapInGame.Value()) << name;
    }
    // One answer for each of the two dialogs; a Back that answered twice would push the count past
    // 2.
    EXPECT_EQ(noes, 2);
}

}  // namespace
}  // namespace mg
