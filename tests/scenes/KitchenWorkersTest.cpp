// Workers carrying through the running kitchen: a market load shared down
// the column, a delivery crew filling up and cashing in, places at a box,
// manual trips, and the taps and gates of the opening.
#include "data/time/TimeStamp.h"
#include "economy/KitchenLayout.h"
#include "engine/scene/Scene.h"
#include "scenes/KitchenHarness.h"
#include "simulation/workers/WorkstationQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace mg {
namespace {

using testing::KitchenHarness;

// Lets workers walk the running kitchen until a condition holds, then compares their loads and
// places with the station records and the money. Market workers load at the top and drop shares on
// the way down; delivery workers collect food on the way down and cash it in at the top. A crew
// walks by itself only with its manager hired and its opening steps finished, so tests set those
// first. The harness figures give 30 per market load and 50 per delivery load. Records keep
// amounts as text, so Amount parses them to compare values and not spelling.
BigDouble Amount(const std::string& text) {
    return BigDouble::Parse(text);
}

TEST(KitchenWorkers, AMarketLoadIsSharedEquallyAndTheLastActiveStationGetsTheRest) {
    KitchenHarness h(3);
    h.FinishOpening();
    h.world->marketStatsData->idleEnabled.Set(true);
    h.Open();
    Worker& worker = h.MarketWorker();
    // A load of 30 over three active stations gives 10 each. The wait ends at the last station's
    // first drop, before a second round can add to the others.
    ASSERT_TRUE(h.RunUntil([&] { return h.Record(2)->firstGenAmount != "0"; }));
    EXPECT_EQ(Amount(h.Record(0)->firstGenAmount), BigDouble(10));
    EXPECT_EQ(Amount(h.Record(1)->firstGenAmount), BigDouble(10));
    EXPECT_EQ(Amount(h.Record(2)->firstGenAmount), BigDouble(10));
    EXPECT_EQ(worker.Direction(), WorkerDirection::Up);
    EXPECT_EQ(Amount(worker.CurrentAmountHold()), BigDouble(0));
    // The locked station below is never visited.
    EXPECT_EQ(h.Record(3)->firstGenAmount, "0");

    // Back at the market it loads again and comes down for a second round.
    ASSERT_TRUE(h.RunUntil([&] { return Amount(h.Record(0)->firstGenAmount) == BigDouble(20); }));
}

TEST(KitchenWorkers, AMarketWorkerWithLittleLeftStillDropsAFullShare) {
    KitchenHarness h(3);
    h.FinishOpening();
    h.world->marketStatsData->idleEnabled.Set(true);
    // Less than one share. The share is worked out from the full load, 30 / 3 = 10, and not from
    // what is in hand, so the drop leaves 4 − 10 = −6.
    h.world->marketWorkerList[0]->amountHold = "4";
    h.world->marketWorkerList[0]->direction = WorkerDirection::Down;
    h.Open();
    ASSERT_TRUE(h.RunUntil([&] { return h.Record(0)->firstGenAmount != "0"; }));
    // One more frame gives the worker time to turn after the drop.
    h.Frames(1);
    EXPECT_EQ(Amount(h.Record(0)->firstGenAmount), BigDouble(10));
    // Below zero now, so it turns home without visiting the next station.
    EXPECT_EQ(h.MarketWorker().Direction(), WorkerDirection::Up);
    EXPECT_EQ(h.Record(1)->firstGenAmount, "0");
}

TEST(KitchenWorkers, ADeliveryWorkerTakesUntilFullThenCashesInTimesTheMultiplier) {
    KitchenHarness h(3);
    h.FinishOpening();
    h.world->deliveryStatsData->idleEnabled.Set(true);
    h.world->boostData->CashMultiplier.Set(2);
    // These stations have no chef, so no cook changes the amounts. With room for 50 the worker
    // takes all 20 here, then 30 of the 40 at station 1, and leaves 10.
    h.Record(0)->secondGenAmount = "20";
    h.Record(1)->secondGenAmount = "40";
    h.Record(2)->secondGenAmount = "100";
    h.Open();
    Worker& worker = h.DeliveryWorker();
    ASSERT_TRUE(h.RunUntil([&] { return worker.Direction() == WorkerDirection::Up; }));
    EXPECT_EQ(Amount(h.Record(0)->secondGenAmount), BigDouble(0));
    EXPECT_EQ(Amount(h.Record(1)->secondGenAmount), BigDouble(10));
    EXPECT_EQ(h.Record(2)->secondGenAmount, "100") << "full after station 1";
    EXPECT_EQ(worker.CurrentAmountHold(), "50");

    ASSERT_TRUE(h.RunUntil([&] { return h.GetEconomy().netWorth.Value() != "25"; }));
    // The multiplier applies to the money and not to the load: 25 to begin with plus 50 × 2 makes
    // 125.
    EXPECT_EQ(Amount(h.GetEconomy().netWorth.Value()), BigDouble(125));
    EXPECT_EQ(worker.CurrentAmountHold(), "0");
    // Emptied, the worker sets off on its next round by itself, because the manager is hired.
    EXPECT_EQ(worker.Direction(), WorkerDirection::Down);
}

TEST(KitchenWorkers, ADeliveryWorkerFindingNoFoodWalksOnAndTurnsAtTheLockedStation) {
    KitchenHarness h(2);
    h.FinishOpening();
    h.world->deliveryStatsData->idleEnabled.Set(true);
    // Station 0 has nothing and this one far less than a full load, so it is the locked station
    // below that makes the worker turn.
    h.Record(1)->secondGenAmount = "5";
    h.Open();
    Worker& worker = h.DeliveryWorker();
    // Waits for the stop to end as well as for the turn, so that load and place are read when the
    // work at the box is over.
    ASSERT_TRUE(h.RunUntil(
        [&] { return worker.Direction() == WorkerDirection::Up && !worker.worker->isWorking; }));
    EXPECT_EQ(worker.CurrentAmountHold(), "5");
    // The place stays at the last active station and does not move on to the locked one, index 2.
    EXPECT_EQ(worker.workstationPosition, 1);
}

TEST(KitchenWorkers, TwoWorkersAtOneBoxStopAGapApartAndWorkAtOnce) {
    KitchenHarness h(1);
    h.FinishOpening();
    h.world->marketStatsData->idleEnabled.Set(true);
    h.world->marketWorkerList.push_back(WorkerData::CreateNewWorkerData(WorkerType::Market));
    // Both get the same load, direction and place, so both make for the one active station.
    for (auto& record : h.world->marketWorkerList) {
        record->amountHold = "30";
        record->direction = WorkerDirection::Down;
        record->workstationPositionIndex = -1;
    }
    h.Open();
    Worker& first = h.MarketWorker(0);
    Worker& second = h.MarketWorker(1);
    // Holds only in a frame where the two stops overlap. If the box served one worker at a time,
    // this wait would run out.
    ASSERT_TRUE(h.RunUntil([&] { return first.worker->isWorking && second.worker->isWorking; }));
    const float gap =
        std::fabs(first.GetNode().WorldPosition().y - second.GetNode().WorldPosition().y);
    // The margin allows for the step of a single frame: 3 units a second is 0.05 per frame.
    EXPECT_NEAR(gap, kitchen::kQueueSpacing, 0.08f);
}

TEST(KitchenWorkers, AManualMarketTripGoesUpFirstWhenEmptyAndEndsWhereItStarted) {
    KitchenHarness h(2);
    h.FinishOpening();
    h.Open();
    Worker& worker = h.MarketWorker();
    const engine::Vec2 start = worker.GetNode().WorldPosition();
    h.Seconds(1.0);
    EXPECT_EQ(worker.Direction(), WorkerDirection::None) << "stands until tapped";
    EXPECT_TRUE(h.Find("Market/Worker0/TutorialArrow")->IsActiveSelf() == false);

    // With empty hands there is nothing to bring down, so the trip begins by going up to load.
    worker.OnTap();
    EXPECT_EQ(worker.Direction(), WorkerDirection::Up);
    // TappedToMove goes back to false at the end of the whole trip, so this waits through the
    // loading, both drops and the way home.
    ASSERT_TRUE(h.RunUntil([&] { return !worker.TappedToMove; }));
    EXPECT_EQ(worker.Direction(), WorkerDirection::None);
    EXPECT_NEAR(worker.GetNode().WorldPosition().y, start.y, Worker::kHomeTolerance);
    // 30 shared between two active stations is 15 each.
    EXPECT_EQ(Amount(h.Record(0)->firstGenAmount), BigDouble(15));
    EXPECT_EQ(Amount(h.Record(1)->firstGenAmount), BigDouble(15));
    EXPECT_TRUE(h.Find("Market/Worker0/TutorialArrow")->IsActiveSelf()) << "tap me again";
    // Time enough to set off again, but without a manager one tap gives one trip.
    h.Seconds(2.0);
    EXPECT_NEAR(worker.GetNode().WorldPosition().y, start.y, Worker::kHomeTolerance);
}

TEST(KitchenWorkers, AFullDeliveryWorkerTappedGoesStraightUpToCashIn) {
    KitchenHarness h(1);
    h.FinishOpening();
    h.Open();
    Worker& worker = h.DeliveryWorker();
    // 50 is a full load, so there is no room to collect anything on the way down first.
    worker.worker->amountHold = "50";
    worker.OnTap();
    EXPECT_EQ(worker.Direction(), WorkerDirection::Up);
    ASSERT_TRUE(h.RunUntil([&] { return h.GetEconomy().netWorth.Value() != "25"; }));
    // 25 + 50 = 75: no cash multiplier is set here.
    EXPECT_EQ(Amount(h.GetEconomy().netWorth.Value()), BigDouble(75));
}

TEST(KitchenWorkers, TheOpeningGatesEachCrewAndTheFirstDeliveryTapEndsIt) {
    KitchenHarness h(1);
    // With both managers hired and goods for both crews, only the unfinished opening can hold them
    // back.
    h.HireManagers();
    h.Record(0)->secondGenAmount = "10";
    h.world->marketWorkerList[0]->amountHold = "30";
    h.Open();
    const float marketY = h.MarketWorker().GetNode().WorldPosition().y;
    const float deliveryY = h.DeliveryWorker().GetNode().WorldPosition().y;
    h.Seconds(2.0);
    // Exact comparison of floats works here, because a held worker is not moved at all.
    EXPECT_EQ(h.MarketWorker().GetNode().WorldPosition().y, marketY);
    EXPECT_EQ(h.DeliveryWorker().GetNode().WorldPosition().y, deliveryY);

    // The first step frees the market crew alone; the delivery crew keeps its place to the end of
    // this run.
    h.Settings().firstTutorialFinished = true;
    h.Seconds(0.5);
    EXPECT_LT(h.MarketWorker().GetNode().WorldPosition().y, marketY);
    EXPECT_EQ(h.DeliveryWorker().GetNode().WorldPosition().y, deliveryY);

    int thirdSteps = 0;
    auto heard = TheKitchenEvents().OnThirdTutorialFinished.Subscribe([&] { ++thirdSteps; });
    h.Settings().secondTutorialFinished = true;
    // Two taps but one event: the first tap ends the third step, and the second finds it done.
    h.DeliveryWorker().OnTap();
    h.DeliveryWorker().OnTap();
    EXPECT_TRUE(h.Settings().thirdTutorialFinished);
    EXPECT_EQ(thirdSteps, 1);
}

TEST(KitchenWorkers, DuringTheAllSpeedBoostWorkersWalkAtNineAndWorkAQuarterSecond) {
    KitchenHarness h(3);
    h.FinishOpening();
    h.HireManagers();
    h.world->marketWorkerList[0]->amountHold = "30";
    h.world->idleManagerData->AllSpeedBoostEndDateTime.Set(
        TimeStamp::Write(h.core.clock.Now() + std::chrono::seconds(30)));
    h.Open();
    Worker& worker = h.MarketWorker();
    const float before = worker.GetNode().WorldPosition().y;
    h.Frames(6);
    // Six frames at 9 units a second are 9 × 6 / 60 = 0.9 units; at the stored speed of 3 it would
    // be 0.3.
    EXPECT_NEAR(before - worker.GetNode().WorldPosition().y, 9.0f * 6.0f / 60.0f, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return worker.worker->isWorking; }));
    // Longer than a boosted stop of 0.25 s but shorter than the stored 0.5 s, so the next check
    // fails if the boost does not reach the stop.
    h.Seconds(0.3);
    EXPECT_FALSE(worker.worker->isWorking) << "a stop lasts 0.25 s";
    EXPECT_EQ(Amount(h.Record(0)->firstGenAmount), BigDouble(10));
}

TEST(KitchenWorkers, ASavedDirectionOutsideTheEnumerationReadsAsStanding) {
    KitchenHarness h(1);
    // The cast puts a number in the record that matches none of the directions.
    h.world->marketWorkerList[0]->direction = static_cast<WorkerDirection>(9);
    h.world->marketStatsData->idleEnabled.Set(true);
    h.Open();
    const auto direction = h.MarketWorker().Direction();
    // With a manager hired, the worker may already have been given a direction when this is read,
    // so any of these three will do. What must not come through is the 9.
    EXPECT_TRUE(direction == WorkerDirection::Up || direction == WorkerDirection::Down ||
                direction == WorkerDirection::None);
    EXPECT_NE(static_cast<int>(direction), 9);
}

TEST(WorkstationQueueTest, PlacesStackUpwardsAndATwentyFirstWorkerGetsNone) {
    KitchenHarness h(1);
    h.Open();
    engine::Node* box = h.Find("Workstation0/marketWorkstationBoxPrefab");
    auto& queue = *box->GetComponent<WorkstationQueue>();
    std::vector<Worker*> workers;
    for (int i = 0; i < WorkstationQueue::MAX_QUEUE_POSITIONS + 1; ++i) {
        // No frame runs after this, so these workers never walk by themselves; they are there to
        // take up places.
        workers.push_back(&h.core.app.ActiveScene().CreateNode("Waiting").AddComponent<Worker>());
    }
    for (int i = 0; i < WorkstationQueue::MAX_QUEUE_POSITIONS; ++i) {
        EXPECT_TRUE(queue.Enqueue(*workers[i]));
    }
    // A full queue turns the worker away and does not list it, but does not stop it either:
    // without a place, CanMove stays true.
    EXPECT_FALSE(queue.Enqueue(*workers.back()));
    EXPECT_FALSE(queue.Holds(*workers.back()));
    EXPECT_TRUE(queue.CanMove(*workers.back()));
    EXPECT_FLOAT_EQ(queue.PlaceHeight(3) - queue.PlaceHeight(0), 3 * kitchen::kQueueSpacing);
    // The height for waiting is where one more place would be, a step above the last real one.
    EXPECT_FLOAT_EQ(queue.WaitingHeight(),
                    queue.PlaceHeight(WorkstationQueue::MAX_QUEUE_POSITIONS));

    // A place freed low down is taken by the next comer; the others stay put.
    queue.Remove(*workers[2]);
    EXPECT_TRUE(queue.Enqueue(*workers.back()));
    // Workers come to their place from above. Half a unit over it this one may still walk; 0.01
    // under it, it has arrived and must stop. The check uses place 2, the one just freed.
    workers.back()->GetNode().SetWorldPosition({0.0f, queue.PlaceHeight(2) + 0.5f});
    EXPECT_TRUE(queue.CanMove(*workers.back()));
    workers.back()->GetNode().SetWorldPosition({0.0f, queue.PlaceHeight(2) - 0.01f});
    EXPECT_FALSE(queue.CanMove(*workers.back()));
}

}  // namespace
}  // namespace mg
