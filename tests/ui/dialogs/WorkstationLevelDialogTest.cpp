// The workstation level dialog standing alone on a canvas: what it offers for
// the cash in hand with each multiplier, what a level-up charges and adds, the
// top level, the choice kept between openings, its chef and its arrow.
#include "data/amounts/CurrencyUtil.h"
#include "economy/LevelPrices.h"
#include "engine/ui/UiLayout.h"
#include "ui/DialogFixture.h"
#include "ui/dialogs/WorkstationLevelDialog.h"

#include <cmath>

namespace mg {
namespace {

// Opens the dialog over one of the fixture's stations and compares its labels, the station's level
// and the cash with prices worked out independently here. The helpers rebuild the price curve in
// plain doubles, so sums are compared within a small tolerance. Tests tap the multipliers and the
// level-up button, or call LevelUpTapped directly to get past a button that is off. Cash and chef
// changes are made behind the open dialog's back to see that it redraws.
constexpr const char* kDialog = "WorkstationLevelDialog/";

// The fixture's stations cost 5 x 1.25^L for the level above L.
double LevelPrice(int level) {
    // From level 1 the next level costs 5 x 1.25 = 6.25, and from level 2 it costs 7.8125.
    return 5.0 * std::pow(1.25, level);
}
// The sum starts with the level being left: from 1, twelve levels add the prices at 1 to 12 and
// end at level 13. A count of zero costs nothing.
double PriceOfLevels(int from, int count) {
    double sum = 0.0;
    for (int k = 0; k < count; ++k) {
        sum += LevelPrice(from + k);
    }
    return sum;
}
// The net worth is stored as text, so it is parsed before any arithmetic.
double Cash(const Economy& economy) {
    return BigDouble::Parse(economy.netWorth.Value()).ToDouble();
}

class WorkstationLevelDialogTest : public test::DialogFixture {
  protected:
    // Builds a new dialog at each call, by default for the hot dog station. The canvas owns it,
    // and the reference holds until it is closed.
    WorkstationLevelDialog& Open(std::size_t station = 1) {
        engine::Node& node =
            BuildWorkstationLevelDialog(*canvas, economy, settings, Station(station));
        return *node.GetComponent<WorkstationLevelDialog>();
    }
    std::string At(const std::string& path) { return TextOf(kDialog + path); }
};

TEST_F(WorkstationLevelDialogTest, FirstOpeningOffersOneLevelWithOneClickAndFollowsTheCash) {
    Open();
    // Choosing x1 on the first opening makes one click, not one per label or button set up.
    EXPECT_EQ(Played("secondClick"), 1);
    EXPECT_EQ(At("TitleText"), "Hot Dog");
    EXPECT_EQ(At("LevelText"), "Level 1");
    EXPECT_EQ(At("SelectedMultiplierButton/SelectedMultiplierButtonText"), "x1");
    EXPECT_EQ(At("LevelUpButton/LevelUpText"), "Level up");
    EXPECT_EQ(At("CostText"), CurrencyUtil::Display(BigDouble(LevelPrice(1))));
    EXPECT_FALSE(Interactable(std::string(kDialog) + "LevelUpButton"));

    // The dialog is already open, so the button has to switch on from the change of cash alone. 10
    // covers the 6.25.
    economy.netWorth.Set("10");
    EXPECT_TRUE(Interactable(std::string(kDialog) + "LevelUpButton"));
    Tap(std::string(kDialog) + "LevelUpButton");
    EXPECT_EQ(Station(1)->level, 2);
    EXPECT_EQ(At("LevelText"), "Level 2");
    // 10 less 6.25 leaves 3.75, too little for the next level at 7.8125.
    EXPECT_NEAR(Cash(economy), 10.0 - LevelPrice(1), 1e-9);
    // One tap gives one coin and one click, so neither sound is played twice for a single
    // purchase.
    EXPECT_EQ(Played("coin"), 1);
    EXPECT_EQ(Played("click"), 1);
    // Re-priced for the new level at once.
    EXPECT_EQ(At("CostText"), CurrencyUtil::Display(BigDouble(LevelPrice(2))));
}

TEST_F(WorkstationLevelDialogTest, MaxBuysTwelveLevelsForTheQuotedPrice) {
    // Twelve levels cost about 338.80, and half of the thirteenth's 90.95 is added on top. Max
    // must stop at twelve and leave about 45.47.
    const double cash = PriceOfLevels(1, 12) + LevelPrice(13) / 2.0;
    economy.netWorth.Set(BigDouble(cash).ToString());
    auto& dialog = Open();
    Tap(std::string(kDialog) + "Max");
    EXPECT_EQ(At("SelectedMultiplierButton/SelectedMultiplierButtonText"), "Max");
    EXPECT_EQ(At("LevelUpButton/LevelUpText"), "Level up x12");
    // CostAmount holds the full figure, while the label is shortened for display and would be too
    // coarse to compare.
    const double quoted = BigDouble::Parse(dialog.CostAmount).ToDouble();
    EXPECT_NEAR(quoted, PriceOfLevels(1, 12), 1e-9 * quoted);

    Tap(std::string(kDialog) + "LevelUpButton");
    EXPECT_EQ(Station(1)->level, 13);
    EXPECT_NEAR(Cash(economy), cash - quoted, 1e-9 * cash);
    // What is left buys nothing more: Max now reads x1 and is off.
    EXPECT_EQ(At("LevelUpButton/LevelUpText"), "Level up x1");
    EXPECT_FALSE(Interactable(std::string(kDialog) + "LevelUpButton"));
}

TEST_F(WorkstationLevelDialogTest, MaxWithCashOfExactlyOneLevelBuysThatLevelAndLeavesNothing) {
    economy.netWorth.Set(BigDouble(LevelPrice(1)).ToString());
    Open();
    // The figures for one level up are read while x1 is chosen, to compare with what Max shows
    // afterwards.
    const std::string oneUp[] = {At("HypotheticalIngredientUse"),
                                 At("HypotheticalProduceStatsText"),
                                 At("HypotheticalContributionAmountText")};
    Tap(std::string(kDialog) + "Max");
    EXPECT_EQ(At("LevelUpButton/LevelUpText"), "Level up x1");
    // Nothing "affordable" by Max's strict rule, yet the figures show one level up.
    EXPECT_EQ(At("HypotheticalIngredientUse"), oneUp[0]);
    EXPECT_EQ(At("HypotheticalProduceStatsText"), oneUp[1]);
    EXPECT_EQ(At("HypotheticalContributionAmountText"), oneUp[2]);
    // Without this the checks above would also pass if the labels showed zero both times.
    EXPECT_NE(oneUp[1], "0");

    ASSERT_TRUE(Interactable(std::string(kDialog) + "LevelUpButton"));
    Tap(std::string(kDialog) + "LevelUpButton");
    EXPECT_EQ(Station(1)->level, 2);
    // Compared exactly: the charge must use the same amount that was quoted, so nothing remains.
    EXPECT_EQ(Cash(economy), 0.0);
}

TEST_F(WorkstationLevelDialogTest, TenNearTheTopStopsAt999AndTheTopCannotBeRaised) {
    // Ten levels from 995 would end at 1005, so the choice is cut to the four that lead to 999.
    Station(1)->level = 995;
    // The dearest of these levels costs about 2.6e97, so cash sets no limit here.
    economy.netWorth.Set("1e200");
    auto& dialog = Open();
    Tap(std::string(kDialog) + "Ten");
    EXPECT_EQ(dialog.LevelAmountToIncrease, 4);
    const double quoted = BigDouble::Parse(dialog.CostAmount).ToDouble();
    // At this size the two ways of summing differ by huge absolute amounts, so their ratio is
    // compared.
    EXPECT_NEAR(quoted / PriceOfLevels(995, 4), 1.0, 1e-9);
    Tap(std::string(kDialog) + "LevelUpButton");
    EXPECT_EQ(Station(1)->level, 999);

    const std::string cashAtTop = economy.netWorth.Value();
    // The price label is noted at the top level, since choosing Max there must not put a new price
    // on it.
    const std::string priceAtTop = At("CostText");
    Tap(std::string(kDialog) + "Max");
    EXPECT_EQ(At("CostText"), priceAtTop);
    EXPECT_FALSE(Interactable(std::string(kDialog) + "LevelUpButton"));
    // Called directly because the button is off. The handler has to refuse by itself, without
    // charging.
    dialog.LevelUpTapped();  // a tap that still arrives
    EXPECT_EQ(Station(1)->level, 999);
    EXPECT_EQ(economy.netWorth.Value(), cashAtTop);
}

TEST_F(WorkstationLevelDialogTest, AnUnaffordableTapChangesNothing) {
    economy.netWorth.Set("1");
    auto& dialog = Open();
    // A cash of 1 is short of the 6.25. The handler is called past the button, and its refusal
    // shows as a toast with no coin sound.
    dialog.LevelUpTapped();
    EXPECT_EQ(Station(1)->level, 1);
    EXPECT_EQ(economy.netWorth.Value(), "1");
    EXPECT_EQ(Played("coin"), 0);
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Need More Cash"});
}

TEST_F(WorkstationLevelDialogTest, TheChosenMultiplierSurvivesClosingAndReopening) {
    Open();
    Tap(std::string(kDialog) + "Ten");
    Tap(std::string(kDialog) + "CloseButton");
    // The closed dialog is removed by the next frame, so the lookup has to wait for it.
    Frame();
    EXPECT_EQ(canvas->Find("WorkstationLevelDialog"), nullptr);
    const int clicks = Played("secondClick");

    // Another station and a newly built dialog, so the choice cannot have been kept in the one
    // that was closed.
    Open(0);
    EXPECT_EQ(At("TitleText"), "Pizza");
    EXPECT_EQ(At("SelectedMultiplierButton/SelectedMultiplierButtonText"), "x10");
    EXPECT_EQ(Played("secondClick"), clicks);  // a reopening selects nothing anew
    // The marker is on x10 from the first frame, not on its way from x1.
    const auto marker = canvas->Find(std::string(kDialog) + "SelectedMultiplierButton");
    const auto ten = canvas->Find(std::string(kDialog) + "Ten");
    EXPECT_EQ(marker->LocalPosition().x, ten->LocalPosition().x);
    Frame();
    // Looked at again a frame later, to show that no slide begins after the opening either.
    EXPECT_EQ(marker->LocalPosition().x, ten->LocalPosition().x);
}

TEST_F(WorkstationLevelDialogTest, TheChefButtonAsksForTheHireDialogAndAChefChangeRedraws) {
    Open();
    EXPECT_FALSE(Shown(std::string(kDialog) + "ChefPassiveEffectsObject/CashText"));
    Tap(std::string(kDialog) + "ChefButton");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].name, "HireChefDialogObject");
    // The subject must hold exactly a shared pointer to the station, as any_cast throws on any
    // other type. The hire dialog then works on the same station, not on a copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<WorkstationData>>(dialogs.opened[0].context.subject),
              Station(1));

    const std::string before = At("ProduceStatsText");
    Station(1)->chef = std::make_shared<ChefData>(test::MakeChef("Ada Stone", 0.0f, 0.9, 1.25));
    // Setting the chef pointer tells nobody. The dialog redraws when chefUpdated is set, so the
    // chef has to be in place first.
    Station(1)->chefUpdated.Set(true);
    EXPECT_EQ(At("ChefPassiveEffectsObject/CashText"), "+25% Cash Per Order");
    EXPECT_EQ(At("ChefPassiveEffectsObject/IngredientsText"), "-10% Ingredients Per Order");
    // This chef brings zero seconds of cook speed, so that line stays hidden while the other two
    // appear.
    EXPECT_FALSE(Shown(std::string(kDialog) + "ChefPassiveEffectsObject/CookSpeedText"));
    EXPECT_NE(At("ProduceStatsText"), before);
}

TEST_F(WorkstationLevelDialogTest, TheArrowPointsAtAnAffordableLevelUpUntilTheFirstOne) {
    settings.WorkstationLevelUpTutorialShown = true;
    Open();
    const std::string arrow = std::string(kDialog) + "TutorialArrow";
    EXPECT_FALSE(Shown(arrow));
    economy.netWorth.Set("100");
    EXPECT_TRUE(Shown(arrow));
    // Falling cash hides the arrow again, as it may point at the button just while the level is
    // affordable.
    economy.netWorth.Set("1");
    EXPECT_FALSE(Shown(arrow));
    economy.netWorth.Set("100");
    Tap(std::string(kDialog) + "LevelUpButton");
    EXPECT_FALSE(Shown(arrow));
    EXPECT_TRUE(settings.WorkstationDialogLevelUpTutorialShown);
    // There is plenty of cash again, but the step is complete, so the arrow stays away for good.
    economy.netWorth.Set("1000");
    EXPECT_FALSE(Shown(arrow));
}

TEST_F(WorkstationLevelDialogTest, ThePriceStartsClearOfItsCoin) {
    Open();
    const auto coin = engine::UiLayout::Locate(*canvas->Find(std::string(kDialog) + "CostCoin"));
    const auto price = engine::UiLayout::Locate(*canvas->Find(std::string(kDialog) + "CostText"));
    // Both are optional results, so they are checked before their bounds are read.
    ASSERT_TRUE(coin.has_value() && price.has_value());
    // The price is drawn from its left edge: the coin must end before it.
    EXPECT_LE(coin->Bounds().Right(), price->Bounds().x);
}

}  // namespace
}  // namespace mg
