// The top bar over a live scene: texts that follow the economy, the seven-step
// count-up and when its grant reaches the economy, LandAll cutting count-ups
// short without losing money, the coin shower, the idle-cash tab and the
// cut-out layout.
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/TopBar.h"
#include "ui/hud/TopBarCollection.h"
#include "ui/hud/TopBarLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace mg {
namespace {

// Runs the real top bar over the fixture's economy, which starts with 100 cash and 0 super cash.
// Tests start grants on the bar, step time at 60 frames per second, and compare what the texts
// show with what the economy holds. The two differ while a count-up runs: the text climbs first
// and the money is credited at the end.
class TopBarTest : public testing::HudFixture {
  protected:
    void SetUp() override {
        Build([this](engine::Node& canvas) { bar = &BuildTopBar(canvas, economy, nullptr); });
    }
    std::string TextAt(std::string_view path) {
        return Find(path)->GetComponent<engine::Text>()->GetText();
    }
    std::string Cash() { return TextAt("MainCanvas/TopBar/NetWorthDisplayText"); }
    std::string SuperCash() { return TextAt("MainCanvas/TopBar/SuperCashHoldingDisplayText"); }
    // Counts the bar's direct children of that name, leaving out those already marked destroyed
    // but still in the list.
    std::size_t Coins(std::string_view name) {
        std::size_t count = 0;
        for (const auto& child : Find("MainCanvas/TopBar")->Children()) {
            count += child->Name() == name && !child->IsDestroyed() ? 1 : 0;
        }
        return count;
    }
    engine::Vec2 CentreOf(std::string_view path) {
        const auto placement = engine::UiLayout::Locate(*Find(path));
        const engine::RectF bounds = placement->Bounds();
        return {bounds.CentreX(), bounds.CentreY()};
    }

    TopBar* bar = nullptr;
};

TEST_F(TopBarTest, TextsFollowTheEconomyInTheShortForm) {
    EXPECT_EQ(Cash(), "100");
    EXPECT_EQ(SuperCash(), "0");
    // 100 + 1234 = 1334, shown with two decimals as "1.33 K". No frame is run before the check, so
    // the text has to follow the change at once.
    economy.AddToNetWorth("1234");
    economy.superCash.Set("");
    EXPECT_EQ(Cash(), "1.33 K");
    EXPECT_EQ(SuperCash(), "0");
}

// A grant of 70 climbs in seven steps of 10 from the 100 shown at the start. The 5 earned on the
// way goes into the economy at once, and the grant is added to that newer balance: 105 + 70 = 175.
// Writing back the last figure shown, 170, would lose the 5.
TEST_F(TopBarTest, AGrantCountsUpInSevenPulsesAndLandsOnTopOfIncomeEarnedMeanwhile) {
    bar->AnimateAddCash("70");
    EXPECT_TRUE(bar->AnimatingCash());

    // Keeps each text once in the order it appeared, by adding it only when it differs from the
    // last one kept.
    std::vector<std::string> shown{Cash()};
    float biggest = 1.0f;
    engine::Node& text = *Find("MainCanvas/TopBar/NetWorthDisplayText");
    for (int frame = 1; frame <= 90; ++frame) {
        Frames(1);
        // Frame 42 is 0.7 s in, about half way through the count-up.
        if (frame == 42) {
            // A delivery in the middle of the count-up: kept, not shown yet.
            economy.AddToNetWorth("5");
        }
        if (frame == 80) {
            // 1.33 s: the last step is shown, the grant not yet credited.
            EXPECT_EQ(economy.netWorth.Value(), "105");
            EXPECT_EQ(Cash(), "170");
        }
        biggest = std::max(biggest, text.LocalScale().x);
        if (Cash() != shown.back()) {
            shown.push_back(Cash());
        }
    }
    // The jump from 170 to 175 is the text returning to the economy's balance once the grant has
    // landed. A 105 in the list would mean the delivery had broken into the count-up.
    const std::vector<std::string> expected{"100", "110", "120", "130", "140",
                                            "150", "160", "170", "175"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(economy.netWorth.Value(), "175");
    EXPECT_FALSE(bar->AnimatingCash());
    // The scale is sampled once a frame and can miss the exact peak, hence the tolerance.
    EXPECT_NEAR(biggest, TopBar::kPulseScale, 0.01f);
    EXPECT_FLOAT_EQ(text.LocalScale().x, 1.0f);
}

TEST_F(TopBarTest, LandAllCreditsEveryRunningGrantWholeAndOnlyOnce) {
    bar->AnimateAddCash("70");
    bar->AnimateAddCash("14");
    bar->AnimateAddSuperCash("5");
    Seconds(0.5);
    EXPECT_EQ(economy.netWorth.Value(), "100");

    // Both cash grants land in full though neither count-up had finished: 100 + 70 + 14 = 184.
    bar->LandAll();
    EXPECT_EQ(economy.netWorth.Value(), "184");
    EXPECT_EQ(economy.superCash.Value(), "5");
    EXPECT_FALSE(bar->AnimatingCash());
    EXPECT_FALSE(bar->AnimatingSuperCash());
    EXPECT_EQ(Cash(), "184");
    EXPECT_FLOAT_EQ(Find("MainCanvas/TopBar/NetWorthDisplayText")->LocalScale().x, 1.0f);

    // Runs well past the time the count-ups would have ended, so a step left behind would show up
    // as a second credit. The LandAll after it finds nothing to land.
    Seconds(3.0);
    EXPECT_EQ(economy.netWorth.Value(), "184");
    EXPECT_EQ(economy.superCash.Value(), "5");
    bar->LandAll();
    EXPECT_EQ(economy.netWorth.Value(), "184");
}

// The second grant starts 0.7 s after the first, so at 1.5 s only the 7 is in, and at 2.2 s the 70
// has joined it. The amounts differ so that crediting the wrong one would show in the total.
TEST_F(TopBarTest, OverlappingGrantsEachCreditTheirOwnAmount) {
    bar->AnimateAddSuperCash("7");
    Seconds(0.7);
    bar->AnimateAddSuperCash("70");
    Seconds(0.8);
    // The first has ended and handed the text back; the second still runs.
    EXPECT_EQ(economy.superCash.Value(), "7");
    EXPECT_FALSE(bar->AnimatingSuperCash());
    Seconds(0.7);
    EXPECT_EQ(economy.superCash.Value(), "77");
    EXPECT_EQ(SuperCash(), "77");
}

TEST_F(TopBarTest, ATextThatIsNotAnAmountGrantsNothing) {
    bar->AnimateAddCash("lots");
    EXPECT_FALSE(bar->AnimatingCash());
    EXPECT_EQ(Coins("CashCoin"), 0u);
    // Longer than a whole count-up, so a late credit would be caught as well.
    Seconds(2.0);
    EXPECT_EQ(economy.netWorth.Value(), "100");
}

// Follows one shower by its clock: coins still remain at 2.75 s, none at 2.85 s, and by 3.15 s the
// icon is back at its normal size.
TEST_F(TopBarTest, TwentyCoinsFlyIntoTheIconAndAreAllGoneAtTheEnd) {
    bar->AnimateAddSuperCash("5");
    EXPECT_EQ(Coins("SuperCashCoin"), static_cast<std::size_t>(TopBarCollection::kCoins));
    EXPECT_EQ(Coins("CashCoin"), 0u);

    // The first coin's flight ends at 1.5 s: just before, it is on the icon.
    Seconds(1.45);
    const engine::Node* first = nullptr;
    for (const auto& child : Find("MainCanvas/TopBar")->Children()) {
        if (child->Name() == "SuperCashCoin") {
            first = child.get();
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    // Drawn under the icons and the figures, never over the count.
    EXPECT_LT(first->SiblingIndex(), Find("MainCanvas/TopBar/SuperCashIcon")->SiblingIndex());
    EXPECT_LT(first->SiblingIndex(),
              Find("MainCanvas/TopBar/SuperCashHoldingDisplayText")->SiblingIndex());
    // Locate takes a node that can be changed, while the search above keeps a const pointer; the
    // cast only bridges the two.
    const auto coin = engine::UiLayout::Locate(const_cast<engine::Node&>(*first));
    const engine::Vec2 icon = CentreOf("MainCanvas/TopBar/SuperCashIcon");
    EXPECT_NEAR(coin->Bounds().CentreX(), icon.x, 2.0f);
    EXPECT_NEAR(coin->Bounds().CentreY(), icon.y, 2.0f);

    Seconds(0.1);
    // Now 1.55 s in, just after the first coin's arrival, the icon is swollen by its pulse.
    EXPECT_GT(Find("MainCanvas/TopBar/SuperCashIcon")->LocalScale().x, 1.0f);
    Seconds(1.2);
    EXPECT_GT(Coins("SuperCashCoin"), 0u);
    Seconds(0.1);
    EXPECT_EQ(Coins("SuperCashCoin"), 0u);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Find("MainCanvas/TopBar/SuperCashIcon")->LocalScale().x, 1.0f);
}

// The tab needs both the enabled flag and a rate that reads as a number; losing either one hides
// the section and its title together. No frames are run, so each change has to take effect as soon
// as it is set.
TEST_F(TopBarTest, TheIdleTabFollowsTheManagerAndAReadableRate) {
    auto world = economy.SelectedWorld();
    engine::Node& section = *Find("MainCanvas/TopBar/IdleCashSection");
    engine::Node& title = *Find("MainCanvas/TopBar/IdleCashTitle");
    world->marketStatsData->idleEnabled.Set(false);
    EXPECT_FALSE(section.IsActiveSelf());
    EXPECT_FALSE(title.IsActiveSelf());

    world->marketStatsData->idleEnabled.Set(true);
    world->idleCashRate.Set("3");
    EXPECT_TRUE(section.IsActiveSelf());
    EXPECT_TRUE(title.IsActiveSelf());
    EXPECT_EQ(TextAt("MainCanvas/TopBar/IdleCashSection/IdleCashDisplayText"), "3/min");

    world->idleCashRate.Set("not a rate");
    EXPECT_FALSE(section.IsActiveSelf());
    EXPECT_FALSE(title.IsActiveSelf());
}

TEST_F(TopBarTest, ACutOutMovesTheBarBelowItAndGrowsThePanelsOverIt) {
    auto height = [this](std::string_view panel) {
        return Find(std::string("MainCanvas/TopBar/") + std::string(panel))
            ->GetComponent<engine::UiRect>()
            ->SizeDelta()
            .y;
    };
    const float background = height("BackgroundPanel");
    const float foreground = height("ForegroundPanel");
    const float cashY = CentreOf("MainCanvas/TopBar/NetWorthDisplayText").y;
    // The cream card sits inside the frame, as built.
    EXPECT_LT(foreground, background);

    struct Case {
        float inset;
        float growth;
    };
    // Growth is not simply the inset: 10 grows the panels by 21, while 60 grows them by 60. Each
    // case is measured from the heights as built, so the sizes must not add up from call to call,
    // and the closing 0 must restore the original layout.
    for (const Case& c : {Case{10.0f, 21.0f}, Case{60.0f, 60.0f}, Case{0.0f, 0.0f}}) {
        bar->CheckTopBarForNotch(c.inset);
        EXPECT_FLOAT_EQ(height("BackgroundPanel"), background + c.growth) << c.inset;
        EXPECT_FLOAT_EQ(height("ForegroundPanel"), foreground + c.growth) << c.inset;
        // Y runs upwards here, so moving below the cut-out lowers the centre by exactly the inset.
        EXPECT_FLOAT_EQ(CentreOf("MainCanvas/TopBar/NetWorthDisplayText").y, cashY - c.inset);
        // The panels still reach the screen's top edge.
        const auto panel = engine::UiLayout::Locate(*Find("MainCanvas/TopBar/BackgroundPanel"));
        EXPECT_GE(panel->Bounds().y + panel->Bounds().h, 1280.0f - 8.0f) << c.inset;
    }
}

// The bar can be found as the cash port without the test registering it, and the entry must be
// gone one frame after its node is destroyed, or callers would reach a dead bar.
TEST_F(TopBarTest, TheBarIsTheCashPortWhileItLives) {
    EXPECT_EQ(app.Services().Find<CashAnimationPort>(), bar);
    Find("MainCanvas/TopBar")->Destroy();
    Frames(1);
    EXPECT_EQ(app.Services().Find<CashAnimationPort>(), nullptr);
}

}  // namespace
}  // namespace mg
