/*
 * Checks which feature flags a station turns on. CheckUnlockables reads the station's key and
 * active state, then sets flags in two places: three in the game settings and the boost button in
 * the world's boost data. The tests collect these four into one value, so an extra flag fails as
 * surely as a missing one.
 */
#include "StationFixtures.h"
#include "economy/FeatureUnlocks.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

struct Flags {
    bool chefBook = false;
    bool shop = false;
    bool map = false;
    bool boost = false;
    bool operator==(const Flags&) const = default;
};

// Lets a failed comparison print the flags by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "chefBook " << f.chefBook << ", shop " << f.shop << ", map " << f.map
               << ", boost " << f.boost;
}

TEST(FeatureUnlocksTest, AnActiveStationSwitchesOnTheFeatureItCarries) {
    const struct {
        const char* unlockable;
        bool active;
        Flags expected;
    } cases[] = {
        {"chefs", true, {.chefBook = true, .shop = true}},
        {"adboosts", true, {.boost = true}},
        {"map", true, {.map = true}},
        {"", true, {}},
        // Unknown keys (a typo, another letter case) unlock nothing.
        {"Map", true, {}},
        {"shop", true, {}},
        // A station not bought yet only shows what it will unlock.
        {"map", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.unlockable << "\" active " << c.active);
        const auto world = WorldData::CreateEmptyWorldData();
        GameSettings settings;
        const auto station = test::MakeStation("burger", 1, c.active);
        station->Unlockable = c.unlockable;

        CheckUnlockables(*station, *world, settings);

        const Flags got{settings.ChefBookUnlocked.Value(), settings.ShopUnlocked.Value(),
                        settings.MapUnlocked.Value(), world->boostData->BoostButtonEnabled.Value()};
        EXPECT_EQ(got, c.expected);
    }
}

TEST(FeatureUnlocksTest, AFlagAlreadyOnIsSetAgainSoItsButtonsHear) {
    const auto world = WorldData::CreateEmptyWorldData();
    GameSettings settings;
    settings.MapUnlocked.Set(true);
    int told = 0;
    auto watch = settings.MapUnlocked.Subscribe([&told](bool) { ++told; });
    // Subscribing may already call the watcher, so the count is taken here and only later calls
    // are judged.
    const int greeting = told;
    const auto station = test::MakeStation("pizza", 3);
    station->Unlockable = "map";

    CheckUnlockables(*station, *world, settings);
    // The value was true before and stays true, yet subscribers must be told exactly once more.
    EXPECT_EQ(told, greeting + 1);
    EXPECT_TRUE(settings.MapUnlocked.Value());
}

}  // namespace
}  // namespace mg
