// The cooking cycle in the running kitchen: what a cycle takes and makes,
// when a station may start, the sleep look, the boost's short cooks, and the
// station's buttons and dialogs.
#include "data/time/TimeStamp.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/ports/DialogPort.h"
#include "game/ports/SoundPort.h"
#include "scenes/KitchenHarness.h"
#include "simulation/stations/LevelArrows.h"
#include "simulation/visuals/FillBar.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace mg {
namespace {

using testing::KitchenHarness;
using testing::TestChef;

// Runs the cooking cycle on stations whose records the test writes, and reads the outcome from
// those records and from the scene nodes. A cook starts when an active station has a chef and more
// than one unit to take; the amount is fixed at the start, taken off the stock at the end and
// turned into food, after which the station cooks again or sleeps. Stock and chef are usually
// written before Open, since its frames can already start a cook. The recording ports keep names,
// subjects and confirm callbacks, so a test can compare them or call them later.
class RecordingDialogs final : public DialogPort {
  public:
    engine::Node* OpenDialog(std::string_view name, DialogContext context) override {
        opened.emplace_back(name);
        subjects.push_back(std::move(context.subject));
        confirms.push_back(std::move(context.onConfirm));
        return nullptr;
    }
    void CloseDialog(std::string_view) override {}
    bool IsOpen(std::string_view) const override { return false; }

    std::vector<std::string> opened;
    std::vector<std::any> subjects;
    std::vector<std::function<void()>> confirms;
};

class RecordingSounds final : public SoundPort {
  public:
    void Play(std::string_view name) override { played.emplace_back(name); }

    std::vector<std::string> played;
};

TEST(KitchenStations, ACycleTakesWhatThereIsAndMakesItsShareThenTheStationSleeps) {
    KitchenHarness h(1);
    // Demand 10, output 4, a chef giving 1.5 times the food, 6 in stock.
    h.Record(0)->chef = TestChef("pizza", 1.5);
    h.Record(0)->firstGenAmount = "6";
    h.Open();
    WorkstationComponent& station = h.Station(0);
    // The cook has already begun in the frames of Open, so the seconds below count from about
    // here.
    ASSERT_TRUE(station.isWorking);
    EXPECT_TRUE(h.Find("Workstation0/WorkCloudAnimatorObject")->IsActiveSelf());
    EXPECT_TRUE(h.Find("Workstation0/fillBar")->IsActiveSelf());

    h.Seconds(1.0);
    // Dropped during the cook: stays for the next one.
    h.Record(0)->firstGenAmount = "6.5";
    // One second into a two-second cook no food has been added: the output comes at the end, not
    // bit by bit.
    EXPECT_EQ(h.Record(0)->secondGenAmount, "0");
    h.Seconds(1.1);

    // The 6 units fixed at the start come off at the end: 6.5 − 6 = 0.5. Had they been taken off
    // at the start, the 6.5 written halfway would still stand here in full.
    EXPECT_EQ(h.Record(0)->firstGenAmount, "0.5");
    // It took 6 of the 10 it could use, so 4 × 6 / 10 = 2.4, times the chef's 1.5 makes 3.6.
    EXPECT_EQ(BigDouble::Parse(h.Record(0)->secondGenAmount), BigDouble(3.6));
    EXPECT_TRUE(h.Settings().secondTutorialFinished);
    // 0.5 left is not more than one unit: asleep, grey, no steam.
    EXPECT_FALSE(station.isWorking);
    EXPECT_TRUE(station.isSleeping);
    EXPECT_FALSE(h.Find("Workstation0/WorkCloudAnimatorObject")->IsActiveSelf());
    EXPECT_FALSE(h.Find("Workstation0/fillBar")->IsActiveSelf());
    EXPECT_TRUE(h.Find("Workstation0/SleepBubble")->IsActiveSelf());
    const Color dish =
        h.Find("Workstation0/FoodSpriteObject")->GetComponent<engine::Sprite>()->GetColor();
    EXPECT_FLOAT_EQ(dish.r, 155.0f / 255.0f);
    // The nodes above have already changed; the animator gets two more frames before its state is
    // read.
    h.Frames(2);
    EXPECT_EQ(
        h.Find("Workstation0/ChefSpriteObject")->GetComponent<engine::Animator>()->CurrentState(),
        "sleep");

    // Woken by the next delivery of more than one unit.
    h.Record(0)->firstGenAmount = "12";
    // Nothing calls the station here: it finds the new stock by itself while frames run.
    h.Frames(3);
    EXPECT_TRUE(station.isWorking);
    EXPECT_FALSE(h.Find("Workstation0/SleepBubble")->IsActiveSelf());
    EXPECT_EQ(
        h.Find("Workstation0/ChefSpriteObject")->GetComponent<engine::Animator>()->CurrentState(),
        "work");
}

TEST(KitchenStations, WithoutAChefNothingCooksUntilOneIsAssigned) {
    KitchenHarness h(1);
    // Ample stock, so only the chef is lacking. The harness gives each station an empty ChefData
    // and not a null pointer, so an unassigned chef has to be told by its contents.
    h.Record(0)->firstGenAmount = "500";
    h.Open();
    h.Seconds(3.0);
    EXPECT_FALSE(h.Station(0).isWorking);
    EXPECT_EQ(h.Record(0)->secondGenAmount, "0");
    EXPECT_TRUE(h.Find("Workstation0/UnassignedChefSpriteObject")->IsActiveSelf());
    EXPECT_FALSE(h.Find("Workstation0/ChefSpriteObject")->IsActiveSelf());

    h.Record(0)->chef = TestChef("pizza");
    h.Frames(1);
    EXPECT_FALSE(h.Station(0).isWorking) << "a new chef counts once announced";
    // Must come after the new chef is in the record. The frame before it shows that swapping the
    // record alone starts nothing.
    h.Record(0)->chefUpdated.Set(true);
    h.Frames(1);
    EXPECT_TRUE(h.Station(0).isWorking);
    EXPECT_TRUE(h.Find("Workstation0/ChefSpriteObject")->IsActiveSelf());
    EXPECT_FALSE(h.Find("Workstation0/UnassignedChefSpriteObject")->IsActiveSelf());
}

TEST(KitchenStations, ACycleNeedsStrictlyMoreThanOneUnitToTake) {
    struct Case {
        const char* stock;
        double ingredientFactor;
        bool starts;
    };
    // What a cook can take is the smaller of the stock and 10 × the chef's factor, and that has to
    // be above 1. With 500 in stock, a factor of 0.2 asks for 2 and starts, while 0.1 asks for
    // exactly 1 and does not.
    const Case cases[] = {
        {"1", 1.0, false},
        {"1.01", 1.0, true},
        {"0.4", 1.0, false},
        {"-5", 1.0, false},
        // Demand 10 × 0.1 is one unit: such a chef never cooks.
        {"500", 0.1, false},
        {"500", 0.2, true},
    };
    for (const Case& c : cases) {
        KitchenHarness h(1);
        h.Record(0)->chef = TestChef("pizza", 1.0, c.ingredientFactor);
        h.Record(0)->firstGenAmount = c.stock;
        h.Open();
        EXPECT_EQ(h.Station(0).isWorking, c.starts) << c.stock << " × " << c.ingredientFactor;
        // The correction is written back into the record during the opening, not just applied when
        // the amount is read.
        if (std::string(c.stock) == "-5") {
            EXPECT_EQ(h.Record(0)->firstGenAmount, "0") << "a negative stock reads as none";
        }
    }
}

TEST(KitchenStations, AnIngredientSavingChefTakesLessAndMakesLessInProportion) {
    KitchenHarness h(1);
    // The share made is measured against the station's full demand of 10, not against the 5 this
    // chef asks for. Measured against 5, the output would stay at 4.
    h.Record(0)->chef = TestChef("pizza", 1.0, 0.5);
    h.Record(0)->firstGenAmount = "100";
    h.Open();
    // Just past one cook of 2 s and well short of a second.
    h.Seconds(2.05);
    // Took 10 × 0.5 = 5; made 4 × 5 / 10 = 2.
    EXPECT_EQ(BigDouble::Parse(h.Record(0)->secondGenAmount), BigDouble(2));
    EXPECT_EQ(BigDouble::Parse(h.Record(0)->firstGenAmount), BigDouble(95));
}

TEST(KitchenStations, DuringTheAllSpeedBoostEveryCookLastsFourTenths) {
    KitchenHarness h(1);
    auto chef = TestChef("pizza");
    // The reducer is subtracted from the work time: 2 − (−10) = 12.
    chef->WorkTimeReducer = -10.0f;  // a slow chef: 12 s without the boost
    h.Record(0)->chef = chef;
    h.Record(0)->firstGenAmount = "1000";
    // The end is counted from the harness clock, which the frames move on, not from real time. 30
    // s reaches well past the 0.85 s run here.
    h.world->idleManagerData->AllSpeedBoostEndDateTime.Set(
        TimeStamp::Write(h.core.clock.Now() + std::chrono::seconds(30)));
    h.Open();
    // The first cook ends at 0.4 s and the second at 0.8 s, so the checks at 0.45 s and 0.85 s
    // find 4 and then 8. The boost replaces the chef's 12 s and does not scale it.
    h.Seconds(0.45);
    EXPECT_EQ(BigDouble::Parse(h.Record(0)->secondGenAmount), BigDouble(4));
    h.Seconds(0.4);
    EXPECT_EQ(BigDouble::Parse(h.Record(0)->secondGenAmount), BigDouble(8));
}

TEST(KitchenStations, TheLevelButtonWaitsForBothCrewsPastLevelOneAndOpensTheLevelDialog) {
    KitchenHarness h(1);
    RecordingDialogs dialogs;
    h.core.app.Services().Provide<DialogPort>(dialogs);
    // Only the market is past level one at first, which is not enough to show the button.
    h.world->marketStatsData->level = 2;
    h.Open();
    engine::Node* button = h.Find("Workstation0/ActiveWorkstationLevelUpButton");
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_EQ(h.Find("Workstation0/WorkstationLevelText")->GetComponent<engine::Text>()->GetText(),
              "1");

    h.world->deliveryStatsData->level = 2;
    // Cash for exactly ten levels of 5 × 1.1^L from level 1 (and a little).
    h.GetEconomy().netWorth.Set("88");
    // The delivery level is a plain field, yet no frame runs before this check: the button has
    // caught up by the time the money is set.
    EXPECT_TRUE(button->IsActiveSelf());
    auto& arrows = *h.Find("Workstation0")->GetComponent<LevelArrows>();
    // Ten levels cost 5 × (1.1 + 1.1² + … + 1.1^10), about 87.66, just under the 88 in hand. The
    // first two arrows show and the third does not.
    EXPECT_TRUE(arrows.IsShown(0));
    EXPECT_TRUE(arrows.IsShown(1));
    EXPECT_FALSE(arrows.IsShown(2));
    h.GetEconomy().netWorth.Set("0");
    EXPECT_FALSE(arrows.IsShown(0));

    h.Station(0).LevelTap();
    h.Station(0).ChefTap();
    ASSERT_EQ(dialogs.opened,
              (std::vector<std::string>{"WorkstationLevelDialog", "HireChefDialogObject"}));
    // The cast throws unless it names the exact type held, a shared_ptr to WorkstationData. Equal
    // pointers show that the dialog gets the station's own record and not a copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<WorkstationData>>(dialogs.subjects[0]), h.Record(0));
    EXPECT_TRUE(h.Settings().WorkstationLevelUpTutorialShown);
    EXPECT_TRUE(h.Settings().HireChefTutorialShown);

    // While a dialog holds the screen, taps on the kitchen do nothing.
    h.Settings().canTapInGame.Set(false);
    h.Station(0).LevelTap();
    // Still the two from before: this tap opened nothing.
    EXPECT_EQ(dialogs.opened.size(), 2u);
    h.core.app.Services().Withdraw<DialogPort>();
}

TEST(KitchenStations, ALockedStationShowsLockedAndNeverCooks) {
    KitchenHarness h(1);
    // The locked station gets a chef and stock, so its locked state is all that can keep it from
    // cooking.
    h.Record(1)->chef = TestChef("hamburger");
    h.Record(1)->firstGenAmount = "100";
    h.Open();
    h.Seconds(1.0);
    EXPECT_FALSE(h.Station(1).isWorking);
    EXPECT_FALSE(h.Find("Workstation1/FoodSpriteObject")->IsActiveSelf());
    EXPECT_FALSE(h.Find("Workstation1/ChefSpriteObject")->IsActiveSelf());
    EXPECT_FALSE(h.Find("Workstation1/UnassignedChefSpriteObject")->IsActiveSelf());
    // The box shows no amount, although the record holds 100.
    EXPECT_EQ(h.Find("Workstation1/marketWorkstationBoxPrefab/AmountTextObject")
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "");
}

TEST(KitchenStations, ABoughtStationsTimerBarEmptiesAsItsTimeRunsOut) {
    KitchenHarness h(1);
    h.Record(1)->unlockWorkstationMinutes = 2.0f;
    h.GetEconomy().netWorth.Set("100");
    h.Open();
    h.Station(1).PurchaseTap();
    h.Frames(1);
    auto& bar = *h.Find("Workstation1/UnlockBarContainer/UnlockBar")->GetComponent<FillBar>();
    EXPECT_NEAR(bar.Fill(), 1.0f, 0.01f);
    // Two minutes are 120 s, so after 60 s half the bar is left.
    h.Seconds(60.0);
    EXPECT_NEAR(bar.Fill(), 0.5f, 0.01f);
    // Stops a second short of the end: about 1 / 120 = 0.008 of the bar is left, under the 0.01
    // allowed.
    h.Seconds(59.0);
    EXPECT_LT(bar.Fill(), 0.01f);
}

TEST(KitchenStations, LeavingTheAnnouncementPlaysTheStationsBurstWithTheExplosion) {
    KitchenHarness h(1);
    RecordingDialogs dialogs;
    RecordingSounds sounds;
    h.core.app.Services().Provide<DialogPort>(dialogs);
    h.core.app.Services().Provide<SoundPort>(sounds);
    // With no waiting time the announcement opens inside PurchaseTap, before any frame runs.
    h.Record(1)->unlockWorkstationMinutes = 0.0f;
    h.GetEconomy().netWorth.Set("100");
    h.Open();
    h.Station(1).PurchaseTap();
    // Must stop the test on failure, because confirms[0] is called below.
    ASSERT_EQ(dialogs.opened, std::vector<std::string>{"WorkstationUnlockedDialog"});
    engine::Node* group = h.Find("Workstation1/WorkstationUnlockGroup");
    EXPECT_FALSE(group->IsActiveSelf()) << "the burst waits for the announcement to go";

    // Forgets what the purchase played, so that the comparison below sees the sounds of the
    // confirm alone.
    sounds.played.clear();
    // Runs the callback that the station handed over with its dialog. The burst shows and the
    // sound plays within this call.
    dialogs.confirms[0]();
    EXPECT_TRUE(group->IsActiveSelf());
    EXPECT_EQ(sounds.played, std::vector<std::string>{"explosion"});
    h.Seconds(1.0);
    EXPECT_FALSE(group->IsActiveSelf());
    h.core.app.Services().Withdraw<SoundPort>();
    h.core.app.Services().Withdraw<DialogPort>();
}

TEST(FillBarTest, PlayFillBarFillsEvenlyOverItsTimeAndStaysFull) {
    KitchenHarness h(1);
    h.Open();
    // This is the locked station's bar: no cook runs there that could start or hide it during the
    // test.
    auto& bar = *h.Find("Workstation1/fillBar")->GetComponent<FillBar>();
    bar.PlayFillBar(2.0);
    EXPECT_TRUE(bar.GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.Fill(), 0.0f);
    h.Seconds(1.0);
    EXPECT_NEAR(bar.Fill(), 0.5f, 0.02f);
    // 2.5 s in all, half a second past the end: the fill stops at 1 and playing ends, but the bar
    // stays visible until Hide.
    h.Seconds(1.5);
    EXPECT_FLOAT_EQ(bar.Fill(), 1.0f);
    EXPECT_FALSE(bar.IsPlaying());
    bar.Hide();
    EXPECT_FALSE(bar.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mg
