// The market and delivery stations: how they spread their crews at the start,
// where figures appear, new workers, the level label and the level button
// that waits for the idle manager.
#include "engine/render/Text.h"
#include "game/ports/DialogPort.h"
#include "scenes/KitchenHarness.h"
#include "simulation/crews/DeliveryManager.h"
#include "simulation/crews/MarketManager.h"
#include "simulation/stations/LevelArrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

using testing::KitchenHarness;

// Opens a small kitchen over hand-written crew records and checks where the market and delivery
// figures stand, and when the level button and its arrows show. A test writes records and settings
// into the harness world first and calls Open afterwards, because the starting places are worked
// out while the scene starts. StoredAt makes a worker record with a place and a load already in
// it, and RecordingDialogs takes the place of the dialog port so that a tap leaves a name to
// compare.
std::shared_ptr<WorkerData> StoredAt(WorkerType type, int index, const char* load) {
    auto record = WorkerData::CreateNewWorkerData(type);
    record->workstationPositionIndex = index;
    record->amountHold = load;
    record->direction = WorkerDirection::Down;
    return record;
}

TEST(KitchenCrews, WithAManagerTheCrewIsSpreadDownTheColumnWithoutOneEveryoneStartsHome) {
    for (const bool managed : {true, false}) {
        // A fresh harness for each case, since opening without a manager rewrites the records.
        KitchenHarness h(2);
        h.world->marketStatsData->idleEnabled.Set(managed);
        // The column has only three stations, so index 5 lies past its end. Storing it twice shows
        // that the last two places come from the spread and not from the records.
        h.world->marketWorkerList = {StoredAt(WorkerType::Market, 1, "7"),
                                     StoredAt(WorkerType::Market, 5, "7"),
                                     StoredAt(WorkerType::Market, 5, "7")};
        h.Open();
        const auto& list = h.world->marketWorkerList;
        if (managed) {
            // The first keeps its place, the last starts at the market, the
            // one before it at station 0 (placed 0.5 + 4 × index under the door).
            const float door = h.Find("Market")->WorldPosition().y;
            // Index 1 gives 0.5 + 4 × 1 = 4.5 under the door.
            EXPECT_FLOAT_EQ(h.MarketWorker(0).InitialPosition.y, door - 0.5f - 4.0f);
            EXPECT_FLOAT_EQ(h.MarketWorker(1).InitialPosition.y, door - 0.5f);
            EXPECT_FLOAT_EQ(h.MarketWorker(2).InitialPosition.y, door - kitchen::kWorkerSpawnDrop);
            EXPECT_EQ(list[0]->amountHold, "7");
        } else {
            // Without a manager a half-done trip is dropped: place, load and direction are all
            // reset, whatever was stored.
            for (const auto& record : list) {
                EXPECT_EQ(record->workstationPositionIndex, -1);
                EXPECT_EQ(record->amountHold, "0");
                EXPECT_EQ(record->direction, WorkerDirection::None);
            }
        }
    }
}

TEST(KitchenCrews, FiguresAppearOnTheLaneAtTheirStoredPlaces) {
    KitchenHarness h(4);
    h.world->deliveryStatsData->idleEnabled.Set(true);
    h.world->deliveryWorkerList = {StoredAt(WorkerType::Delivery, 3, "0"),
                                   StoredAt(WorkerType::Delivery, -1, "0"),
                                   StoredAt(WorkerType::Delivery, -1, "0")};
    h.Open();
    engine::Node* delivery = h.Find("Delivery");
    const float stationY = delivery->WorldPosition().y;
    const float laneX = delivery->WorldPosition().x;
    const engine::Vec2 first = h.DeliveryWorker(0).InitialPosition;
    EXPECT_FLOAT_EQ(first.x, laneX);
    // Index 3 gives 0.5 + 4 × 3 = 12.5, the same spacing as in the market column.
    EXPECT_FLOAT_EQ(first.y, stationY - 12.5f);
    for (int k = 1; k <= 2; ++k) {
        const engine::Vec2 at = h.DeliveryWorker(k).InitialPosition;
        // For these two x is only held to a range, half a unit in from either edge of the door, so
        // the test does not depend on the exact spot.
        EXPECT_GE(at.x, laneX - kitchen::kDoorWidth * 0.5f + 0.5f);
        EXPECT_LE(at.x, laneX + kitchen::kDoorWidth * 0.5f - 0.5f);
    }
    // The last one is stored at the door: it appears 2 under it.
    EXPECT_FLOAT_EQ(h.DeliveryWorker(2).InitialPosition.y, stationY - kitchen::kWorkerSpawnDrop);
    EXPECT_EQ(h.DeliveryWorker(0).worker->workerType, WorkerType::Delivery);

    auto* crew = delivery->GetComponent<DeliveryManager>();
    // One call adds both the record and the figure. The two frames let the new figure start before
    // its place is read.
    crew->ActivateNewWorker();
    h.Frames(2);
    ASSERT_EQ(h.world->deliveryWorkerList.size(), 4u);
    // Must stop the test on failure, because DeliveryWorker(3) uses the found node without a null
    // check.
    ASSERT_NE(h.Find("Delivery/Worker3"), nullptr);
    EXPECT_FLOAT_EQ(h.DeliveryWorker(3).InitialPosition.y, stationY - kitchen::kWorkerSpawnDrop);
}

class RecordingDialogs final : public DialogPort {
  public:
    engine::Node* OpenDialog(std::string_view name, DialogContext) override {
        opened.emplace_back(name);
        return nullptr;
    }
    void CloseDialog(std::string_view) override {}
    bool IsOpen(std::string_view) const override { return false; }
    std::vector<std::string> opened;
};

TEST(KitchenCrews, TheLevelButtonAndItsArrowsWaitForTheManager) {
    KitchenHarness h(1);
    RecordingDialogs dialogs;
    // Provided by reference, and dialogs is declared after h, so it is destroyed first. The
    // Withdraw at the end keeps the services from holding a dead object while h is torn down.
    h.core.app.Services().Provide<DialogPort>(dialogs);
    // Plenty for a level, so what hides the arrows is the missing manager and not the price.
    h.GetEconomy().netWorth.Set("100000");
    h.Open();
    EXPECT_EQ(h.Find("Market/LevelText")->GetComponent<engine::Text>()->GetText(), "Level 1");
    EXPECT_FALSE(h.Find("Market/LevelButton")->IsActiveSelf());
    EXPECT_FALSE(h.Find("Market")->GetComponent<LevelArrows>()->IsShown(0));

    h.HireManagers();
    // Raised after the flags are set, so that a listener reading them finds the managers hired. No
    // frame runs before the checks: the button and arrows change within this call.
    TheKitchenEvents().IdleManagerUnlocked.Raise();
    EXPECT_TRUE(h.Find("Market/LevelButton")->IsActiveSelf());
    EXPECT_TRUE(h.Find("Delivery/LevelButton")->IsActiveSelf());
    EXPECT_TRUE(h.Find("Market")->GetComponent<LevelArrows>()->IsShown(0));
    EXPECT_TRUE(h.Find("Market/TutorialArrow")->IsActiveSelf());

    h.Find("Market")->GetComponent<MarketManager>()->LevelTap();
    h.Find("Delivery")->GetComponent<DeliveryManager>()->LevelTap();
    EXPECT_EQ(dialogs.opened,
              (std::vector<std::string>{"SuperMarketDialog", "DeliveryStationDialog"}));
    EXPECT_TRUE(h.Settings().MarketManagerLevelTutorialShown);
    EXPECT_TRUE(h.Settings().DeliveryManagerLevelTutorialShown);
    EXPECT_FALSE(h.Find("Market/TutorialArrow")->IsActiveSelf());

    // The level is a plain field, written without Set, so the label is given frames to catch up.
    h.world->marketStatsData->level = 12;
    h.Frames(2);
    EXPECT_EQ(h.Find("Market/LevelText")->GetComponent<engine::Text>()->GetText(), "Level 12");
    h.core.app.Services().Withdraw<DialogPort>();
}

}  // namespace
}  // namespace mg
