// The offline dialog's collect paths against recording ad and top-bar ports:
// each path credits exactly what it promises, once.
#include "data/records/Economy.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneManager.h"
#include "game/ports/AdPort.h"
#include "game/ports/CashAnimationPort.h"
#include "idle/IdleDialogScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mg {
namespace {

// Keeps the callbacks instead of running them, so a test plays the ad's outcome itself: reward
// then close, close alone, or reward alone. Both are empty until an ad has been requested, and
// calling an empty std::function throws. A further request replaces the stored pair.
class RecordingAds final : public AdPort {
  public:
    void UserChoseToWatchAd(const std::string& placement, std::function<void()> onReward,
                            std::function<void()> onClosed) override {
        placements.push_back(placement);
        reward = std::move(onReward);
        closed = std::move(onClosed);
    }
    void ShowInterstitial(const std::string&) override {}
    bool RewardedIsLoaded() const override { return true; }

    std::vector<std::string> placements;
    std::function<void()> reward;
    std::function<void()> closed;
};

// Only notes the amounts and leaves the economy alone. With this port provided, a credit shows up
// in cash and not in netWorth, which is how the tests tell the two routes apart.
class RecordingTopBar final : public CashAnimationPort {
  public:
    void AnimateAddCash(const std::string& amount) override { cash.push_back(amount); }
    void AnimateAddSuperCash(const std::string&) override {}
    void LandAll() override {}
    std::vector<std::string> cash;
};

// The app is declared after the economy and the ports, so it is destroyed before them and its
// scene never outlives what it was given references to. The raw pointers refer to nodes and
// components owned by the app's scene.
class IdleDialogScriptTest : public ::testing::Test {
  protected:
    IdleDialogScriptTest() {
        app.Services().Provide<AdPort>(ads);
        app.Services().Provide<CashAnimationPort>(topBar);
        app.Scenes().Register("Dialog", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Dialog");
        engine::Node& node = app.ActiveScene().CreateNode("IdleDialogScript");
        engine::Node& plain = node.CreateChild("IdleContainer");
        engine::Node& triple = node.CreateChild("TripleCollectContainer");
        dialog = &node.AddComponent<IdleDialogScript>(economy);
        // Only the plain amount has a text. The other two labels are left as empty references, so
        // every path below also runs with those parts missing.
        dialog->SetParts(
            {.idleContainer = plain.GetRef(),
             .tripleCollectContainer = triple.GetRef(),
             .collectAmount = engine::Component::RefTo(plain.AddComponent<engine::Text>("", 30.0f)),
             .collectMultipliedAmount = {},
             .tripleContainerCollectMultipliedAmount = {}});
        // Starts hidden, so a later Shown() can only come from a grant and not from the way the
        // node was created.
        node.SetActive(false);
        plainContainer = &plain;
        tripleContainer = &triple;
    }
    bool Shown() const { return dialog->Shown(); }

    Economy economy;
    RecordingAds ads;
    RecordingTopBar topBar;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
    IdleDialogScript* dialog = nullptr;
    engine::Node* plainContainer = nullptr;
    engine::Node* tripleContainer = nullptr;
};

// The second CloseDialog is the point: the sum was paid by the first, so the list holds "180"
// once, not twice.
TEST_F(IdleDialogScriptTest, APlainCollectCreditsTheSumOnceAndCloses) {
    dialog->UpdateIdleContainerDisplay(BigDouble(180));
    EXPECT_TRUE(Shown());
    dialog->CloseDialog();
    dialog->CloseDialog();
    EXPECT_EQ(topBar.cash, (std::vector<std::string>{"180"}));
    EXPECT_FALSE(Shown());
}

TEST_F(IdleDialogScriptTest, AWatchedAdTriplesTheSumOnce) {
    dialog->UpdateIdleContainerDisplay(BigDouble(180));
    dialog->CollectMultipliedIdleCash();
    // Stops the test if no ad was requested, since the stored callbacks would then be empty and
    // the next call would throw.
    ASSERT_EQ(ads.placements, (std::vector<std::string>{"idleCashBoost"}));
    ads.reward();
    ads.closed();
    // After the reward and the close the dialog is still open but has swapped containers. The
    // money moves only with the collect that follows: 180 * 3 = 540.
    EXPECT_FALSE(plainContainer->IsActiveSelf());
    EXPECT_TRUE(tripleContainer->IsActiveSelf());
    dialog->CollectRewardedAdIdleCash();
    EXPECT_EQ(topBar.cash, (std::vector<std::string>{"540"}));
    EXPECT_FALSE(Shown());
}

// Closing without a reward must neither pay nor hide the dialog. The sum stays at 180 and the
// plain collect is still there to take it.
TEST_F(IdleDialogScriptTest, AnAdClosedEarlyLeavesThePlainCollect) {
    dialog->UpdateIdleContainerDisplay(BigDouble(180));
    dialog->CollectMultipliedIdleCash();
    ads.closed();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(topBar.cash.empty());
    dialog->CloseDialog();
    EXPECT_EQ(topBar.cash, (std::vector<std::string>{"180"}));
}

// Here the closed callback never comes, so the containers are not relied on. The reward alone has
// to raise the sum, and the plain button then pays 180 * 3 = 540.
TEST_F(IdleDialogScriptTest, ARewardWithoutACloseStillPaysTripleOnThePlainButton) {
    dialog->UpdateIdleContainerDisplay(BigDouble(180));
    dialog->CollectMultipliedIdleCash();
    ads.reward();
    dialog->CloseDialog();
    EXPECT_EQ(topBar.cash, (std::vector<std::string>{"540"}));
}

TEST_F(IdleDialogScriptTest, NothingEarnedIsDropped) {
    dialog->UpdateIdleContainerDisplay(BigDouble(180));
    dialog->UpdateIdleContainerDisplay(BigDouble(20));  // a second grant while shown
    // Grants add up while the dialog is open: 180 + 20 = 200. Replacing the first one would lose
    // 180.
    EXPECT_EQ(dialog->IdleCashEarned().ToString(), "200");
    // The game saves with the dialog still open: the grant goes straight into
    // the cash the save is about to write, not into a count-up.
    economy.netWorth.Set("5");
    dialog->CreditUncollected();
    // 5 + 200 = 205 is in netWorth as soon as the call returns, and the empty top-bar list shows
    // that the sum was not paid a second time by that route.
    EXPECT_EQ(economy.netWorth.Value(), "205");
    EXPECT_TRUE(topBar.cash.empty());
    EXPECT_FALSE(Shown());
}

// The services are withdrawn after the dialog was built, so it has to cope with ports that vanish
// during its life. Without an ad port the multiplied collect starts no video and leaves the sum
// alone, and without a top bar the plain collect adds to netWorth directly: 5 + 180 = 185.
TEST_F(IdleDialogScriptTest, WithoutAdsOrTopBarTheCashStillArrives) {
    app.Services().Withdraw<AdPort>();
    app.Services().Withdraw<CashAnimationPort>();
    economy.netWorth.Set("5");
    dialog->UpdateIdleContainerDisplay(BigDouble(180));
    dialog->CollectMultipliedIdleCash();
    EXPECT_FALSE(dialog->StartedBonusCashVideoReward());
    dialog->CloseDialog();
    EXPECT_EQ(economy.netWorth.Value(), "185");
}

}  // namespace
}  // namespace mg
