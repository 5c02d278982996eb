// The effect lines every chef card shares, and the plain hire list: each hire
// adds a row spelling out the chef's figures, a working chef shows its dish,
// and the first assignment from a row completes that tutorial step.
#include "ui/DialogFixture.h"
#include "ui/dialogs/chefs/ChefPassiveEffects.h"
#include "ui/dialogs/chefs/ChefRowComponent.h"

namespace mg {
namespace {

// Checks how a chef's figures become effect lines, then how a list of hired chefs grows and reacts
// to taps. The first test needs no scene: it feeds a table of chefs to EffectLinesOf and compares
// the three lines. The second builds the list on the fixture's canvas with a scripted hire
// callback, then follows one row from its first assignment to a chef at work.
TEST(ChefPassiveEffectsTest, ShowsALineOnlyForWhatTheChefImproves) {
    // Zero seconds and a factor of 1.0 mean no change, so each of the first three cases moves a
    // single figure and expects a single line. For ingredients lower is better, for production
    // higher is.
    const struct {
        const char* what;
        float seconds;
        double ingredients;
        double production;
        ChefEffectLines lines;
    } cases[] = {
        {"cook speed", 0.5f, 1.0, 1.0, {"0.5s faster cooking", "", ""}},
        {"savings, rounded to whole percent",
         0.0f,
         0.866,
         1.0,
         {"", "-13% Ingredients Per Order", ""}},
        {"income", 0.0f, 1.0, 1.25, {"", "", "+25% Cash Per Order"}},
        {"everything",
         2.0f,
         0.9,
         1.5,
         {"2s faster cooking", "-10% Ingredients Per Order", "+50% Cash Per Order"}},
        {"worse is not shown as better", 0.0f, 1.2, 0.8, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChefData chef = test::MakeChef("Ada", c.seconds, c.ingredients, c.production);
        // Savings are one minus the factor: 0.866 saves 13.4 percent, shown as -13%. A factor of
        // 1.2 would cost more, so its line stays empty.
        const ChefEffectLines lines = EffectLinesOf(chef);
        EXPECT_EQ(lines.cookSpeed, c.lines.cookSpeed);
        EXPECT_EQ(lines.ingredients, c.lines.ingredients);
        EXPECT_EQ(lines.cash, c.lines.cash);
    }
    // No chef, no lines, whatever the figures say.
    const ChefEffectLines none = EffectLinesOf(test::MakeChef("", 3.0f, 0.5, 2.0));
    EXPECT_TRUE(none.cookSpeed.empty() && none.ingredients.empty() && none.cash.empty());
}

class ChefRowsTest : public test::DialogFixture {};

TEST_F(ChefRowsTest, EveryHireAddsARowAndTheFirstAssignmentCompletesTheStep) {
    // The callback below fills this list by reference, so the test can compare the rows with the
    // very chefs it handed out.
    std::vector<std::shared_ptr<ChefData>> hired;
    engine::Node& list = canvas->CreateChild("ChefRows");
    auto& populate = list.AddComponent<PopulateHireChefDialogContent>(
        settings, [&hired]() -> std::shared_ptr<ChefData> {
            // The third HireChef gets null here, and a null chef must add no row: three calls, two
            // rows.
            if (hired.size() == 2) {
                return nullptr;  // out of cash
            }
            // The name takes the size before the chef is added, so the first is Chef 0 and Row1
            // shows Chef 1.
            hired.push_back(std::make_shared<ChefData>(
                test::MakeChef("Chef " + std::to_string(hired.size()), 0.5f)));
            return hired.back();
        });
    populate.HireChef();
    populate.HireChef();
    populate.HireChef();
    EXPECT_EQ(populate.RowCount(), 2u);
    EXPECT_EQ(TextOf("ChefRows/Row1/NameText"), "Chef 1");
    EXPECT_TRUE(Shown("ChefRows/Row0/AssignTutorialArrow"));
    EXPECT_FALSE(Shown("ChefRows/Row0/FoodIcon"));

    auto* row = canvas->Find("ChefRows/Row0")->GetComponent<ChefRowComponent>();
    std::shared_ptr<ChefData> passed;
    // The tap just records the chef it was given. No station changes here, so the assignment
    // further down is made by hand.
    row->OnAssignButtonTap = [&passed](std::shared_ptr<ChefData> chef) { passed = chef; };
    Tap("ChefRows/Row0/AssignButton");
    EXPECT_EQ(passed, hired[0]);
    EXPECT_TRUE(settings.AssignChefButtonTutorialShown);
    EXPECT_FALSE(Shown("ChefRows/Row0/AssignTutorialArrow"));

    // The row is given its chef again after the change and then told which station it is shown
    // for. The chef works at that station, so the button offers Unassign.
    hired[0]->AssignedStation = "pizza";
    row->SetChefRow(hired[0]);
    row->UpdateRowForWorkstation(*Station(0));
    EXPECT_TRUE(Shown("ChefRows/Row0/FoodIcon"));
    EXPECT_EQ(TextOf("ChefRows/Row0/AssignButton/Label"), "Unassign");
}

}  // namespace
}  // namespace mg
