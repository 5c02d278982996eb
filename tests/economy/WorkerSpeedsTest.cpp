/*
 * Checks how a crew's level turns into walking, animation and work figures, and how those are read
 * back. UpdateWorkerSpeeds copies a row of the speed curve into the market or delivery record;
 * WorkerSpeed, WorkerWalkAnimationSpeed and WorkDuration later read that record, unless a running
 * boost replaces the result with fixed values. An update must therefore come before a query. The
 * overload for Economy treats the work duration differently from the one for WorldData, so it has
 * a test of its own.
 */
#include "CaseName.h"
#include "StationFixtures.h"
#include "TestClock.h"
#include "data/time/TimeStamp.h"
#include "economy/WorkerSpeeds.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Every figure of the table distinct, so a wrong row or column shows.
WorkerSpeedCurveData Curve() {
    WorkerSpeedCurveData curve;
    // Levels below 10 expect a move speed of 1.5, so a lookup that used this field would stand out
    // at once.
    curve.baseWalkSpeed = 99.0f;  // never read
    curve.baseWorkSpeed = 2.0f;
    // Ends up as the market's pickup duration and the delivery crew's deliver duration, whatever
    // the level.
    curve.baseManagerWorkDuration = 0.75f;
    curve.worker1Speed = 2.1f;
    curve.worker2Speed = 2.2f;
    curve.worker3Speed = 2.3f;
    curve.worker4Speed = 2.4f;
    curve.worker5Speed = 2.5f;
    curve.worker6Speed = 2.6f;
    curve.animation3Speed = 1.3f;
    curve.animation5Speed = 1.5f;
    curve.animation7Speed = 1.7f;
    curve.animation9Speed = 1.9f;
    curve.animation10Speed = 2.0f;
    curve.marketWork3Speed = 1.6f;
    curve.marketWork5Speed = 1.2f;
    return curve;
}

// The crew records start with zero speeds, which lets a test see that an update left one
// untouched. No boost end is set in the manager record, so queries give the stored figures until a
// test sets one.
std::shared_ptr<WorldData> World() {
    auto world = std::make_shared<WorldData>();
    world->workerSpeedCurveData = std::make_shared<WorkerSpeedCurveData>(Curve());
    world->marketStatsData = std::make_shared<MarketStatsData>();
    world->deliveryStatsData = std::make_shared<DeliveryStatsData>();
    world->idleManagerData = std::make_shared<IdleManagerData>();
    return world;
}

// One level and the three figures that both crews' records must hold after an update at that
// level.
struct RowCase {
    int level;
    float move;
    float animation;
    float work;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class SpeedRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SpeedRowTest, LevelPicksTheRowForBothStations) {
    const auto& c = GetParam();
    auto world = World();
    UpdateWorkerSpeeds(*world, c.level, WorkerType::Market);
    UpdateWorkerSpeeds(*world, c.level, WorkerType::Delivery);

    const MarketStatsData& market = *world->marketStatsData;
    const DeliveryStatsData& delivery = *world->deliveryStatsData;
    EXPECT_FLOAT_EQ(market.workerMoveSpeed, c.move);
    EXPECT_FLOAT_EQ(market.workerAnimationSpeed, c.animation);
    EXPECT_FLOAT_EQ(market.workerWorkDuration, c.work);
    EXPECT_FLOAT_EQ(market.workerPickupDuration, 0.75f);
    EXPECT_FLOAT_EQ(delivery.workerMoveSpeed, c.move);
    EXPECT_FLOAT_EQ(delivery.workerAnimationSpeed, c.animation);
    EXPECT_FLOAT_EQ(delivery.workerWorkDuration, c.work);
    EXPECT_FLOAT_EQ(delivery.workerDeliverDuration, 0.75f);
}

// Levels come in pairs around the row changes at 10, 30, 70 and 150. Level 70, for example, takes
// worker3Speed 2.3, animation5Speed 1.5 and marketWork5Speed 1.2. The special work durations apply
// from 30 to 149 only; below and above, the base 2.0 is used, for the delivery crew too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedRowTest,
    ::testing::Values(RowCase{0, 1.5f, 1.0f, 2.0f}, RowCase{9, 1.5f, 1.0f, 2.0f},
                      RowCase{10, 2.1f, 1.0f, 2.0f}, RowCase{29, 2.1f, 1.0f, 2.0f},
                      RowCase{30, 2.2f, 1.3f, 1.6f}, RowCase{69, 2.2f, 1.3f, 1.6f},
                      RowCase{70, 2.3f, 1.5f, 1.2f}, RowCase{149, 2.3f, 1.5f, 1.2f},
                      RowCase{150, 2.4f, 1.7f, 2.0f}, RowCase{250, 2.5f, 1.9f, 2.0f},
                      RowCase{300, 2.6f, 2.0f, 2.0f}, RowCase{999, 2.6f, 2.0f, 2.0f}),
    [](const ::testing::TestParamInfo<RowCase>& param) {
        // The level alone is enough for a unique test name, as long as no level is listed twice.
        return "Level" + std::to_string(param.param.level);
    });

TEST(WorkerSpeedsTest, UpdatesOnlyTheStationOfTheGivenCrew) {
    auto world = World();
    UpdateWorkerSpeeds(*world, 40, WorkerType::Delivery);
    EXPECT_FLOAT_EQ(world->deliveryStatsData->workerMoveSpeed, 2.2f);
    EXPECT_FLOAT_EQ(world->marketStatsData->workerMoveSpeed, 0.0f);
    EXPECT_FLOAT_EQ(world->marketStatsData->workerWorkDuration, 0.0f);

    // A worker type without a crew changes nothing: the market's speed is still zero.
    UpdateWorkerSpeeds(*world, 40, WorkerType::Unassigned);
    EXPECT_FLOAT_EQ(world->marketStatsData->workerMoveSpeed, 0.0f);
}

TEST(WorkerSpeedsTest, QueriesReadTheCrewsStationUnlessTheBoostRuns) {
    auto world = World();
    test::TestClock clock(TimePoint{std::chrono::seconds{1'800'000'000}});
    // The two crews get different levels so that a query reading the wrong record would return a
    // different number.
    UpdateWorkerSpeeds(*world, 70, WorkerType::Market);
    UpdateWorkerSpeeds(*world, 10, WorkerType::Delivery);
    const auto market = WorkerData::CreateNewWorkerData(WorkerType::Market);
    const auto delivery = WorkerData::CreateNewWorkerData(WorkerType::Delivery);
    const auto stray = WorkerData::CreateNewWorkerData(WorkerType::Unassigned);

    EXPECT_FLOAT_EQ(WorkerSpeed(*world, *market, clock), 2.3f);
    EXPECT_FLOAT_EQ(WorkerWalkAnimationSpeed(*world, *market, clock), 1.5f);
    EXPECT_FLOAT_EQ(WorkDuration(*world, *market, clock), 1.2f);
    EXPECT_FLOAT_EQ(WorkerSpeed(*world, *delivery, clock), 2.1f);
    EXPECT_FLOAT_EQ(WorkerWalkAnimationSpeed(*world, *delivery, clock), 1.0f);
    EXPECT_FLOAT_EQ(WorkDuration(*world, *delivery, clock), 2.0f);
    // A worker belonging to neither crew has no record to read and gets a neutral 1 for all three
    // figures.
    EXPECT_FLOAT_EQ(WorkerSpeed(*world, *stray, clock), 1.0f);
    EXPECT_FLOAT_EQ(WorkerWalkAnimationSpeed(*world, *stray, clock), 1.0f);
    EXPECT_FLOAT_EQ(WorkDuration(*world, *stray, clock), 1.0f);

    // The boost is stored as a written end time and compared with the clock passed to the query.
    // While it runs, the crew no longer matters: even the unassigned worker gets 9, 3 and 0.25.
    world->idleManagerData->AllSpeedBoostEndDateTime.Set(
        TimeStamp::Write(clock.Now() + std::chrono::seconds{30}));
    for (const auto& worker : {market, delivery, stray}) {
        EXPECT_FLOAT_EQ(WorkerSpeed(*world, *worker, clock), 9.0f);
        EXPECT_FLOAT_EQ(WorkerWalkAnimationSpeed(*world, *worker, clock), 3.0f);
        EXPECT_FLOAT_EQ(WorkDuration(*world, *worker, clock), 0.25f);
    }

    // When the boost ends the stored figures apply again as they were.
    clock.Advance(std::chrono::seconds{31});
    EXPECT_FLOAT_EQ(WorkerSpeed(*world, *market, clock), 2.3f);
    EXPECT_FLOAT_EQ(WorkDuration(*world, *delivery, clock), 2.0f);
}

TEST(WorkerSpeedsTest, SingleWorldUpdateKeepsItsOwnWorkDurationRules) {
    Economy economy;
    economy.workerSpeedCurveData = std::make_shared<WorkerSpeedCurveData>(Curve());
    economy.marketStatsData = std::make_shared<MarketStatsData>();
    economy.deliveryStatsData = std::make_shared<DeliveryStatsData>();
    // Marker values that no curve row contains: finding 7 or 8 later proves that the update did
    // not write the field.
    economy.marketStatsData->workerWorkDuration = 7.0f;
    economy.deliveryStatsData->workerWorkDuration = 8.0f;

    // Below 30 and from 150 on the work duration is left alone.
    UpdateWorkerSpeeds(economy, 10, WorkerType::Market);
    EXPECT_FLOAT_EQ(economy.marketStatsData->workerMoveSpeed, 2.1f);
    EXPECT_FLOAT_EQ(economy.marketStatsData->workerPickupDuration, 0.75f);
    EXPECT_FLOAT_EQ(economy.marketStatsData->workerWorkDuration, 7.0f);
    UpdateWorkerSpeeds(economy, 150, WorkerType::Delivery);
    EXPECT_FLOAT_EQ(economy.deliveryStatsData->workerMoveSpeed, 2.4f);
    EXPECT_FLOAT_EQ(economy.deliveryStatsData->workerWorkDuration, 8.0f);

    // From 30 to 149 the duration goes to the market, whichever crew levelled.
    UpdateWorkerSpeeds(economy, 80, WorkerType::Delivery);
    EXPECT_FLOAT_EQ(economy.deliveryStatsData->workerMoveSpeed, 2.3f);
    EXPECT_FLOAT_EQ(economy.deliveryStatsData->workerWorkDuration, 8.0f);
    EXPECT_FLOAT_EQ(economy.marketStatsData->workerWorkDuration, 1.2f);
    // Still the 2.1 from the level 10 update: the delivery crew's level-up passes the market a
    // work duration but no move speed.
    EXPECT_FLOAT_EQ(economy.marketStatsData->workerMoveSpeed, 2.1f);
}

}  // namespace
}  // namespace mg
