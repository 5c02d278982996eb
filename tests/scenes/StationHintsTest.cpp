// The tutorial hints a station shows in the running kitchen: the arrow at the
// first station's purchase button, at an open station's level button and at
// an empty chef place, each there while its condition holds and gone for
// good once its step is done.
#include "data/records/ChefHiringData.h"
#include "engine/scene/Node.h"
#include "scenes/KitchenHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

using testing::KitchenHarness;
using testing::TestChef;

bool Shown(KitchenHarness& h, const std::string& path) {
    engine::Node* node = h.Find(path);
    return node != nullptr && node->IsActiveSelf();
}

TEST(StationHints, TheFirstStationPointsAtItsPriceWhileCoveredAndOpeningItStartsTheMarket) {
    KitchenHarness h(0);  // a new player: the pizza is locked, 25 cash of its 100
    h.Open();
    const std::string arrow = "Workstation0/TutorialArrow";
    EXPECT_FALSE(Shown(h, arrow));
    EXPECT_FALSE(Shown(h, "Market/Worker0/TutorialArrow"));

    h.GetEconomy().netWorth.Set("100");
    EXPECT_TRUE(Shown(h, arrow));
    h.GetEconomy().netWorth.Set("99");
    EXPECT_FALSE(Shown(h, arrow));

    h.GetEconomy().netWorth.Set("100");
    h.Station(0).PurchaseTap();
    EXPECT_TRUE(h.Record(0)->isActive.Value());
    EXPECT_FALSE(Shown(h, arrow));
    EXPECT_TRUE(h.Settings().firstTutorialFinished);
    // The opening's next step: the market worker asks to be tapped.
    EXPECT_TRUE(Shown(h, "Market/Worker0/TutorialArrow"));
}

TEST(StationHints, TheLevelArrowWaitsForBothCrewsAndAnAffordableLevelAndGoesForGoodOnATap) {
    KitchenHarness h(2);
    h.FinishOpening();
    h.world->marketStatsData->level = 2;
    h.Open();
    const std::string first = "Workstation0/TutorialArrow";
    const std::string second = "Workstation1/TutorialArrow";
    h.GetEconomy().netWorth.Set("1000");
    EXPECT_FALSE(Shown(h, first)) << "the delivery crew is still at level 1";

    h.world->deliveryStatsData->level = 2;
    h.GetEconomy().netWorth.Set("1");
    EXPECT_FALSE(Shown(h, first)) << "not even one level is affordable";
    h.GetEconomy().netWorth.Set("1000");
    EXPECT_TRUE(Shown(h, "Workstation0/ActiveWorkstationLevelUpButton"));
    EXPECT_TRUE(Shown(h, first));
    EXPECT_TRUE(Shown(h, second));
    // The locked hot dog's arrow is its price's, not the level hint's.
    EXPECT_TRUE(Shown(h, "Workstation2/TutorialArrow"));

    h.Station(0).LevelTap();
    EXPECT_TRUE(h.Settings().WorkstationLevelUpTutorialShown);
    EXPECT_FALSE(Shown(h, first));
    h.GetEconomy().netWorth.Set("2000");
    EXPECT_FALSE(Shown(h, second)) << "the step is done for every station";
    EXPECT_FALSE(Shown(h, first));
    EXPECT_TRUE(Shown(h, "Workstation2/TutorialArrow"));
}

TEST(StationHints, TheChefArrowMarksEmptyPlacesWhileTheKitchenWideHireIsCovered) {
    KitchenHarness h(2);
    h.FinishOpening();
    h.Record(0)->chef = TestChef("pizza");
    // The hint reads the kitchen-wide hiring figures, not the world's.
    auto hiring = std::make_shared<ChefHiringData>();
    hiring->baseCost = BigDouble(50);
    hiring->costMultiplier = BigDouble(2);
    hiring->level = BigDouble(0);
    h.GetEconomy().hiringData = hiring;
    h.world->hiringData->baseCost = BigDouble(1e9);
    h.Open();
    const std::string staffed = "Workstation0/ChefTutorialArrow";
    const std::string empty = "Workstation1/ChefTutorialArrow";
    EXPECT_FALSE(Shown(h, empty)) << "25 does not cover 50";

    h.GetEconomy().netWorth.Set("50");
    EXPECT_TRUE(Shown(h, empty));
    EXPECT_FALSE(Shown(h, staffed));
    EXPECT_FALSE(Shown(h, "Workstation2/ChefTutorialArrow")) << "a locked station";

    // A chef arriving takes the arrow away with it.
    h.Record(1)->chef = TestChef("hamburger");
    h.Record(1)->chefUpdated.Set(true);
    EXPECT_FALSE(Shown(h, empty));
    h.Record(1)->chef = std::make_shared<ChefData>();
    h.Record(1)->chefUpdated.Set(true);
    EXPECT_TRUE(Shown(h, empty));

    h.Station(1).ChefTap();
    EXPECT_TRUE(h.Settings().HireChefTutorialShown);
    EXPECT_FALSE(Shown(h, empty));
    h.GetEconomy().netWorth.Set("5000");
    EXPECT_FALSE(Shown(h, empty));
}

}  // namespace
}  // namespace mg
