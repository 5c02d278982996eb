// The kitchen inside the real Main scene: the crews' dialogs reach the crew
// stations, so a level-up that earns a worker brings its figure in.
#include "game/game/Game.h"
#include "game/ports/DialogPort.h"
#include "scenes/StartupHarness.h"
#include "ui/dialogs/crews/CrewLevelDialog.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using testing::StartupHarness;
using testing::StartupSettings;

TEST(KitchenMainScene, ACrewLevelUpThatEarnsAWorkerAddsItsFigure) {
    testing::TempDataFolder folder;
    StartupHarness h(folder.Path(), StartupSettings(R"({"outcome":"silence"})"));
    h.Boot();
    h.Seconds(5.0);
    ASSERT_NE(Game::Instance(), nullptr);
    auto world = h.Records().economy.SelectedWorld();
    ASSERT_NE(h.Find("Market/Worker0"), nullptr);
    ASSERT_EQ(h.Find("Market/Worker1"), nullptr);
    // One level short of the curve's first extra worker (level 10).
    world->marketStatsData->level = 9;
    h.Records().economy.netWorth.Set("100000");

    auto* dialogs = h.app.Services().Find<DialogPort>();
    ASSERT_NE(dialogs, nullptr);
    engine::Node* node = dialogs->OpenDialog("SuperMarketDialog", {});
    ASSERT_NE(node, nullptr);
    h.Seconds(0.5);
    auto* dialog = node->GetComponent<SuperMarketDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->LevelUpTapped();
    h.Seconds(0.1);

    EXPECT_EQ(world->marketStatsData->level, 10);
    EXPECT_EQ(world->marketWorkerList.size(), 2u);
    ASSERT_NE(h.Find("Market/Worker1"), nullptr);
    EXPECT_EQ(world->marketWorkerList[1]->workerType, WorkerType::Market);
}

}  // namespace
}  // namespace mg
