// The unlock announcement standing alone: the dish, name and output of the
// station, its answer given exactly once however it goes, and the sparkle
// turning and reusing its stars.
#include "ui/DialogFixture.h"
#include "ui/dialogs/WorkstationUnlockedDialog.h"

namespace mg {
namespace {

class WorkstationUnlockedDialogTest : public test::DialogFixture {
  protected:
    engine::Node& Open() {
        // The count outlives the fixture: the scene's teardown may still answer.
        return BuildWorkstationUnlockedDialog(*canvas, Station(1).get(),
                                              [count = continued] { ++*count; });
    }
    std::shared_ptr<int> continued = std::make_shared<int>(0);
};

TEST_F(WorkstationUnlockedDialogTest, ShowsTheDishAndAnswersOnceWhenContinued) {
    Open();
    EXPECT_EQ(TextOf("WorkstationUnlockedDialog/StationNameObject"), "Hot Dog");
    // Level 1 of the fixture's station makes 5 x 1 x 4 food a cook.
    EXPECT_EQ(TextOf("WorkstationUnlockedDialog/ProductionRateObject"), "20");
    EXPECT_TRUE(Shown("WorkstationUnlockedDialog/FoodIconObject"));

    Tap("WorkstationUnlockedDialog/ContinueButton");
    Frame();
    EXPECT_EQ(canvas->Find("WorkstationUnlockedDialog"), nullptr);
    EXPECT_EQ(*continued, 1);
    EXPECT_EQ(Played("click"), 1);
}

TEST_F(WorkstationUnlockedDialogTest, GoingAnyOtherWayIsTheSameSingleAnswer) {
    engine::Node& dialog = Open();
    dialog.GetComponent<WorkstationUnlockedDialog>()->OnBackPressed();
    dialog.Destroy();
    Frame();
    EXPECT_EQ(*continued, 1);
}

TEST_F(WorkstationUnlockedDialogTest, TheSparkleTurnsAndKeepsReusingItsStars) {
    Open();
    const std::string effect = "WorkstationUnlockedDialog/UnlockEffect/";
    Frame();
    EXPECT_TRUE(Shown(effect + "Particle0"));
    Frame(59);
    engine::Node* glow = canvas->Find(effect + "Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_NEAR(glow->LocalRotation(), 30.0f, 1.0f);
    EXPECT_GE(glow->LocalScale().x, 3.0f);
    EXPECT_LE(glow->LocalScale().x, 4.0f);
    // A star lives at most 2.4 s; once it has hidden it is the first hidden
    // one and is played again from scale 0 on the next frame.
    engine::Node* first = canvas->Find(effect + "Particle0");
    ASSERT_NE(first, nullptr);
    float previous = first->LocalScale().x;
    bool replayed = false;
    for (int frame = 0; frame < 180 && !replayed; ++frame) {
        Frame();
        replayed = first->LocalScale().x < previous;
        previous = first->LocalScale().x;
    }
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(Shown(effect + "Particle0"));
}

}  // namespace
}  // namespace mg
