// The station dialogs in the real main scene, opened through the dialog stack
// as the kitchen opens them: the chef booklet's entries (one per bought
// station of the selected world, in column order, with its level and its chef
// or the lack of one), and taps on the kitchen held while any of them is up
// and given back whichever way they close.
#include "engine/render/Text.h"
#include "engine/system/LogCapture.h"
#include "engine/ui/Button.h"
#include "game/game/Game.h"
#include "game/ports/DialogPort.h"
#include "scenes/StartupHarness.h"
#include "simulation/visuals/DishTitle.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using testing::StartupHarness;
using testing::StartupSettings;

// Opens the station dialogs through the dialog port in a fully booted game and follows the tap
// gate, canTapInGame, which must be false while a dialog is up and true after the last one closes.
// Each test builds its own harness, sets up the stations in the live records before opening
// anything, and then presses buttons by calling their OnTap. A tenth of a second of frames runs
// after each opening or closing before the scene is read.
class StationDialogsSceneTest : public ::testing::Test {
  protected:
    std::string TextAt(StartupHarness& h, std::string_view path) {
        // The marker carries the path, so a failed comparison tells which node or text was not
        // found.
        auto* node = h.Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<missing " + std::string(path) + ">";
    }

    // Belongs to the fixture, so it outlives the harness that each test creates on its path.
    testing::TempDataFolder folder_;
    engine::LogCapture log_;
};

TEST_F(StationDialogsSceneTest, ListsTheBoughtStationsWithTheirChefsAndClosesBackToTheKitchen) {
    StartupHarness h(folder_.Path(), StartupSettings(R"({"outcome":"silence"})"));
    h.Boot();
    // Long enough to pass the loading screen's four-second wait, as no attribution answer comes.
    h.Seconds(5.0);
    ASSERT_NE(Game::Instance(), nullptr);
    auto world = h.Records().economy.SelectedWorld();
    // The test needs two bought stations and at least one left out; stopping here also protects
    // the indexing below.
    ASSERT_GE(world->workstationList.size(), 3u);
    auto& first = *world->workstationList[0];
    auto& second = *world->workstationList[1];
    first.isActive.Set(true);
    first.level = 4;
    second.isActive.Set(true);
    second.chef = std::make_shared<ChefData>();  // nobody works there
    // Switches off all the others, whatever state the new game gave them, so that exactly two
    // entries are expected.
    for (std::size_t i = 2; i < world->workstationList.size(); ++i) {
        world->workstationList[i]->isActive.Set(false);
    }
    // Whether the first station starts with a chef depends on the packaged data, so the expected
    // name is worked out from the record. The chef is read only after HasAssignedChef has said
    // yes.
    const bool firstStaffed = first.HasAssignedChef() && !first.chef->AssignedStation.empty();

    auto* dialogs = h.app.Services().Find<DialogPort>();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(dialogs->OpenDialog("ChefBookletDialogComponent", {}), nullptr);
    h.Seconds(0.1);
    EXPECT_FALSE(h.Records().gameSettings.canTapInGame.Value());

    const std::string entries = "MainCanvas/ChefBookletDialogComponent/";
    EXPECT_EQ(TextAt(h, entries + "Entry0/StationText"),
              DishTitle(first.stationName) + " - Level 4");
    EXPECT_EQ(TextAt(h, entries + "Entry0/ChefNameText"),
              firstStaffed ? first.chef->Name : "No Chef assigned to station");
    EXPECT_EQ(TextAt(h, entries + "Entry1/ChefNameText"), "No Chef assigned to station");
    EXPECT_EQ(TextAt(h, entries + "Entry1/TierText"), "");
    // Entries count from 0, so two bought stations give Entry0 and Entry1 and nothing after them.
    EXPECT_EQ(h.Find(entries + "Entry2"), nullptr);

    auto* close = h.Find("MainCanvas/ChefBookletDialogComponent/CloseButton");
    ASSERT_NE(close, nullptr);
    // Calling OnTap directly tests what the button does without depending on where it is laid out.
    close->GetComponent<engine::Button>()->OnTap();
    h.Seconds(0.1);
    // Looked up again by path, since the pointer found earlier must not be used once the dialog is
    // gone.
    EXPECT_EQ(h.Find("MainCanvas/ChefBookletDialogComponent"), nullptr);
    EXPECT_TRUE(h.Records().gameSettings.canTapInGame.Value());
}

TEST_F(StationDialogsSceneTest, LevelHireAndAnnouncementGiveTheTapsBackHoweverTheyClose) {
    StartupHarness h(folder_.Path(), StartupSettings(R"({"outcome":"silence"})"));
    h.Boot();
    h.Seconds(5.0);
    auto world = h.Records().economy.SelectedWorld();
    auto station = world->workstationList[0];
    station->isActive.Set(true);
    auto* dialogs = h.app.Services().Find<DialogPort>();
    ASSERT_NE(dialogs, nullptr);
    // A reference to the live record, so each later Value() reads the gate as it is at that
    // moment.
    const auto& canTap = h.Records().gameSettings.canTapInGame;

    DialogContext context;
    context.subject = station;
    ASSERT_NE(dialogs->OpenDialog("WorkstationLevelDialog", context), nullptr);
    h.Seconds(0.1);
    EXPECT_FALSE(canTap.Value());
    EXPECT_EQ(TextAt(h, "MainCanvas/WorkstationLevelDialog/TitleText"),
              DishTitle(station->stationName));
    // The chef button opens the hire dialog on top; closing both lets taps back.
    h.Find("MainCanvas/WorkstationLevelDialog/ChefButton")->GetComponent<engine::Button>()->OnTap();
    h.Seconds(0.1);
    // Must stop the test if the hire dialog did not open, because the next line dereferences its
    // close button.
    ASSERT_NE(h.Find("MainCanvas/HireChefDialogObject"), nullptr);
    h.Find("MainCanvas/HireChefDialogObject/CloseButton")->GetComponent<engine::Button>()->OnTap();
    h.Seconds(0.1);
    // Two dialogs were up and one has closed, so the gate must hold; a close that simply set it to
    // true would fail here.
    EXPECT_FALSE(canTap.Value());  // the level dialog is still up
    h.Find("MainCanvas/WorkstationLevelDialog/CloseButton")
        ->GetComponent<engine::Button>()
        ->OnTap();
    h.Seconds(0.1);
    EXPECT_EQ(h.Find("MainCanvas/WorkstationLevelDialog"), nullptr);
    EXPECT_TRUE(canTap.Value());

    // Captured by reference in onConfirm, so it has to live until the announcement has closed.
    int continued = 0;
    DialogContext announcement;
    announcement.subject = station;
    announcement.onConfirm = [&continued] { ++continued; };
    ASSERT_NE(dialogs->OpenDialog("WorkstationUnlockedDialog", std::move(announcement)), nullptr);
    h.Seconds(0.1);
    EXPECT_FALSE(canTap.Value());
    h.Find("MainCanvas/WorkstationUnlockedDialog/ContinueButton")
        ->GetComponent<engine::Button>()
        ->OnTap();
    h.Seconds(0.1);
    // One press gives exactly one callback, and leaving by the continue button must open the gate
    // just as a close button does.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(canTap.Value());
}

}  // namespace
}  // namespace mg
