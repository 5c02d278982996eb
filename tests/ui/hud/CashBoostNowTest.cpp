// The cash boost's "now" stamp: written at set-up and every frame from the
// wall clock, so the doubled income ends on the first frame past its end.
#include "data/time/TimeStamp.h"
#include "engine/system/VirtualClock.h"
#include "ui/hud/CashBoostNow.h"
#include "ui/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace mg {
namespace {

class CashBoostNowTest : public testing::HudFixture {
  protected:
    CashBoostNowTest() {
        auto tokyo = WorldData::CreateEmptyWorldData();
        tokyo->WorldName = "Tokyo";
        economy.AllWorlds.push_back(tokyo);
    }
    BoostData& Boost(std::size_t world) { return *economy.AllWorlds[world]->boostData; }

    engine::VirtualClock clock{TimePoint(std::chrono::seconds(1'800'000'000))};
};

TEST_F(CashBoostNowTest, TheStampFollowsTheClockSoTheBoostEndsOnTime) {
    Boost(0).Cash2xBoostEndDateTime.Set(
        TimeStamp::Write(clock.Now() + std::chrono::milliseconds(500)));
    Build([this](engine::Node& canvas) { canvas.AddComponent<CashBoostNow>(economy, clock); });
    EXPECT_EQ(Boost(0).Cash2xBoostStartDateTime.Value(), TimeStamp::Now(clock));
    EXPECT_EQ(Boost(0).CashMultiplier.Value(), 2);

    clock.AdvanceSeconds(0.49);
    Frames(1);
    EXPECT_EQ(Boost(0).CashMultiplier.Value(), 2);
    clock.AdvanceSeconds(0.02);
    Frames(1);
    EXPECT_EQ(Boost(0).Cash2xBoostStartDateTime.Value(), TimeStamp::Now(clock));
    EXPECT_EQ(Boost(0).CashMultiplier.Value(), 1);

    // Another world set up: its own stamp, at once.
    clock.AdvanceSeconds(60.0);
    economy.SelectedWorldName.Set("Tokyo");
    EXPECT_EQ(Boost(1).Cash2xBoostStartDateTime.Value(), TimeStamp::Now(clock));
    Frames(1);
    EXPECT_NE(Boost(0).Cash2xBoostStartDateTime.Value(), TimeStamp::Now(clock));
}

}  // namespace
}  // namespace mg
