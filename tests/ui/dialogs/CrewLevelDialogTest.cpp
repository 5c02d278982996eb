// The market and delivery level dialogs over a small world: the next-worker
// label, workers added by a level-up, the efficiency bar and sentence, the
// max choice that affords exactly one level, and a dialog left uncoupled.
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "economy/LevelPrices.h"
#include "economy/MultiplierUtil.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/LogCapture.h"
#include "engine/ui/Slider.h"
#include "ui/dialogs/crews/CrewLevelDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

using engine::Component;

// Runs the same tests against the market and the delivery dialog, each over one New York world
// whose two crews have equal figures. The constructor fills the economy, builds the dialog with
// bare text labels and a slider, couples a worker counter and steps one frame. Tests then set the
// cash, pick a multiplier and tap, and read the results from the stats, the labels and the net
// worth. The last test needs no scene and checks the efficiency bar and sentences directly.
template <class Dialog>
class CrewLevelDialogTest : public ::testing::Test {
  protected:
    CrewLevelDialogTest() {
        auto world = WorldData::CreateEmptyWorldData();
        world->WorldName = "New York";
        // Both crews get the same numbers, so one set of expectations holds for either dialog.
        Setup(*world->marketStatsData);
        Setup(*world->deliveryStatsData);
        economy.AllWorlds = {world};
        economy.SelectedWorldName.Set("New York");
        economy.netWorth.Set("0");
        app.Scenes().Register("Dialog", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Dialog");
        engine::Node& node = app.ActiveScene().CreateNode("Dialog");
        // Each label becomes a child node under its own name, and Text() below finds it again by
        // that name.
        auto text = [&node](const char* name) {
            return Component::RefTo(
                node.CreateChild(name).template AddComponent<engine::Text>("", 30.0f));
        };
        dialog = &node.AddComponent<Dialog>(economy, settings);
        typename Dialog::Parts parts;
        parts.levelText = text("LevelText");
        parts.levelUpText = text("LevelUpText");
        parts.nextWorkerTextTitle = text("NextWorkerTextTitle");
        parts.nextWorkerUnlockLevelText = text("NextWorkerUnlockLevelText");
        parts.efficiencyText = text("EfficiencyText");
        parts.efficiencyFillBar =
            Component::RefTo(node.CreateChild("EfficiencyFillBar").AddComponent<engine::Slider>());
        // The parts and the worker callback are in place before the first frame, so the dialog
        // never runs a frame without them.
        dialog->SetParts(parts);
        // Counts the calls, so a test can tell one call per new worker from a single call for the
        // whole level-up.
        dialog->ActivateNewWorker = [this] { ++workersAdded; };
        app.Step(1.0 / 60.0);
    }
    template <class Stats>
    static void Setup(Stats& stats) {
        // Level 9 is one short of the first unlock at 10, so the very next level brings a worker.
        stats.level = 9;
        stats.baseCost = "10";
        stats.growthRate = "1.1";
        stats.workerCount = 1;
        stats.workersUnlockCurve = {10, 25, 50};
        stats.baseProductionValue = "10";
        stats.productionMultiplier = "1.08";
    }
    // CrewStation picks the market or the delivery stats by the dialog's StatsType, so the tests
    // need not know which crew they run on.
    auto& Stats() {
        return CrewStation<typename Dialog::StatsType>::StatsOf(*economy.AllWorlds[0]);
    }
    std::string Text(const char* name) {
        return app.ActiveScene()
            .Find("Dialog")
            ->Find(name)
            ->template GetComponent<engine::Text>()
            ->GetText();
    }

    // The economy and settings come before the app, so they outlive the dialog that was built on
    // them.
    Economy economy;
    GameSettings settings;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
    Dialog* dialog = nullptr;
    int workersAdded = 0;
};

using Dialogs = ::testing::Types<SuperMarketDialog, DeliveryStationDialog>;
// Each TYPED_TEST runs once per dialog. The base class depends on the type parameter, which is why
// its members are reached through this->.
TYPED_TEST_SUITE(CrewLevelDialogTest, Dialogs);

// Going from 9 to 30 passes the unlocks at 10 and 25 but not 50: the crew grows from one worker to
// three, and 50 is next.
TYPED_TEST(CrewLevelDialogTest, LevelNineToThirtyEarnsTwoWorkersAndPointsAtFifty) {
    this->dialog->SwitchOnDialog();
    EXPECT_EQ(this->Text("NextWorkerUnlockLevelText"), "Lvl 10");
    // Cash for 21 levels and half of the 22nd: Max buys 9 -> 30 at once.
    const LevelCurve curve = LevelCurveOf(this->Stats());
    const auto price = [&curve](std::int32_t level, Multiplier m) {
        return MultiplierUtil::Cost(curve.baseCost, curve.growthRate, level, BigDouble(0), m);
    };
    // Ten levels from 9 reach 19, ten more reach 29 and one more reaches 30, 21 in all. Half the
    // price of the next level is left over, which must not buy a 22nd.
    const BigDouble cash = price(9, Multiplier::TEN) + price(19, Multiplier::TEN) +
                           price(29, Multiplier::ONE) + price(30, Multiplier::ONE) * BigDouble(0.5);
    this->economy.netWorth.Set(cash.ToString());
    // Index 0 is the Max choice, as the x21 label confirms.
    this->dialog->LevelMultiplierSelected(0);
    EXPECT_EQ(this->Text("LevelUpText"), "Level up x21");
    this->dialog->LevelUpTapped();
    EXPECT_EQ(this->Stats().level, 30);
    EXPECT_EQ(this->Stats().workerCount, 3);
    EXPECT_EQ(this->workersAdded, 2);
    EXPECT_EQ(this->Text("NextWorkerUnlockLevelText"), "Lvl 50");
    EXPECT_EQ(this->Text("LevelText"), "Level 30");

    // The level is written straight into the stats, so the label has to be refreshed by hand. At
    // 50 the unlock curve has no higher entry, hence the title Max and no level.
    this->Stats().level = 50;
    this->dialog->UpdateNextWorkerUnlock();
    EXPECT_EQ(this->Text("NextWorkerTextTitle"), "Max");
    EXPECT_EQ(this->Text("NextWorkerUnlockLevelText"), "");
}

TYPED_TEST(CrewLevelDialogTest, MaxWithCashForExactlyOneLevelBuysOneAndLeavesNothing) {
    // The cash equals the price to the last digit, the edge where a strict comparison would offer
    // nothing.
    this->economy.netWorth.Set(OneLevelCost(LevelCurveOf(this->Stats())).ToString());
    this->dialog->SwitchOnDialog();
    this->dialog->LevelMultiplierSelected(0);
    EXPECT_EQ(this->Text("LevelUpText"), "Level up x1");
    this->dialog->LevelUpTapped();
    EXPECT_EQ(this->Stats().level, 10);
    // Compared as text: the charge must leave a plain zero, without a rounding remainder.
    EXPECT_EQ(this->economy.netWorth.Value(), "0");
    // Opening again starts at x1.
    this->dialog->SwitchOnDialog();
    EXPECT_EQ(this->dialog->SelectedMultiplier(), Multiplier::ONE);
}

TYPED_TEST(CrewLevelDialogTest, UnaffordableOrUncoupledLevelUpsChangeNothing) {
    this->dialog->SwitchOnDialog();
    // The net worth is still 0 here, so this first tap fails on the price.
    this->dialog->LevelUpTapped();
    EXPECT_EQ(this->Stats().level, 9);

    // Now the cash is ample and the missing worker callback is what stops the level-up.
    this->economy.netWorth.Set("1000");
    this->dialog->ActivateNewWorker = nullptr;
    engine::LogCapture log;
    this->dialog->LevelUpTapped();
    // The refusal has to come before anything is charged or raised, or the player would pay for a
    // worker who never appears.
    EXPECT_EQ(this->Stats().level, 9);
    EXPECT_EQ(this->economy.netWorth.Value(), "1000");
    // Each dialog logs its own message, so the two counts are added and exactly one line is
    // expected from either.
    EXPECT_EQ(log.Count("Need Market Manager to be coupled") +
                  log.Count("Need Delivery Manager to be coupled"),
              1u);
}

TEST(CrewEfficiency, BarAndSentenceFollowTheEfficiency) {
    // Somewhere above 0.9 and no later than 0.95 the bar is shown full. Below that the fill is the
    // efficiency itself, so 0.9 passes through unchanged.
    EXPECT_EQ(SuperMarketDialog::EfficiencyFill(0.95f), 1.0f);
    EXPECT_EQ(SuperMarketDialog::EfficiencyFill(0.9f), 0.9f);
    EXPECT_EQ(SuperMarketDialog::EfficiencySentence(0.9f),
              "Workers are delivering ingredients without delays!");
    // 0.85 as a float is a little above 0.85 as a double, which the test uses.
    EXPECT_EQ(SuperMarketDialog::EfficiencySentence(0.85f),
              "Workers are delivering ingredients without delays!");
    // One step below the good range at 0.85, the sentence changes to some delays.
    EXPECT_EQ(SuperMarketDialog::EfficiencySentence(0.8f),
              "Workers are delivering ingredients with some delays");
    // The lowest sentence applies at 0.5 and no longer at 0.6, so its limit lies between the two.
    EXPECT_EQ(DeliveryStationDialog::EfficiencySentence(0.5f),
              "Workers are not picking up orders effectively! Level up your delivery station");
    EXPECT_EQ(DeliveryStationDialog::EfficiencySentence(0.6f),
              "Workers are picking up deliveries with some delays");
}

}  // namespace
}  // namespace mg
