// The kitchen's view pieces in a live scene over a hand-made economy: station
// backgrounds and dishes following the world and isActive, the column of
// stations, and the floor that keeps up with the camera.
#include "data/records/Economy.h"
#include "economy/KitchenLayout.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "simulation/visuals/BackgroundScroll.h"
#include "simulation/visuals/DishTitle.h"
#include "simulation/visuals/WorkstationColumn.h"
#include "simulation/visuals/WorkstationDish.h"
#include "simulation/visuals/WorkstationSprite.h"
#include "support/RecordBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace mg {
namespace {

// The order of the dishes becomes the order of the stations, which the tests rely on when they
// pick a station by index: in New York index 0 is pizza and index 2 is hot dog.
std::shared_ptr<WorldData> MakeWorld(const std::string& name,
                                     const std::vector<std::string>& dishes) {
    return test::BuildWorld(name, test::NamedStations(dishes));
}

class KitchenViewTest : public ::testing::Test {
  protected:
    // The economy is filled and a world selected before any component exists, so each test starts
    // in New York. The registered scene builds nothing; loading it at once gives the tests an
    // active scene to which they add their own nodes.
    KitchenViewTest() {
        economy.AllWorlds = {MakeWorld("New York", {"pizza", "hamburger", "hot dog"}),
                             MakeWorld("Tokyo", {"ramen", "takoyaki"})};
        economy.SelectedWorldName.Set("New York");
        app.Scenes().Register("Kitchen", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Kitchen");
    }
    engine::Scene& Scene() { return app.ActiveScene(); }
    // Advances the app by one sixtieth of a second. Tests call it after adding components so that
    // these start, and again wherever the result is expected only on the next frame.
    void Frame() { app.Step(1.0 / 60.0); }
    // Hands out the record the economy itself holds, not a copy, so setting isActive on it is what
    // the view pieces see. The indices are not checked; they must fit the worlds made in the
    // constructor.
    std::shared_ptr<WorkstationData> Station(std::size_t world, std::size_t index) {
        return economy.AllWorlds[world]->workstationList[index];
    }

    // Declared before the app on purpose: members are destroyed in reverse order, so the app and
    // its scene go first, while the economy that the components were built over still exists.
    Economy economy;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
};

TEST_F(KitchenViewTest, StationBackgroundFollowsIsActiveAndTheSelectedWorld) {
    auto station = Station(0, 0);
    engine::Node& node = Scene().CreateNode("Background");
    auto& sprite = node.AddComponent<engine::Sprite>();
    node.AddComponent<WorkstationSprite>(economy).SetWorkstation(station);
    Frame();
    EXPECT_EQ(sprite.Picture(), "LockedNewYorkWorkstation");

    // From here on no frame is run between a change and its check. The sprite must be updated
    // within Set itself, so moving that work to a per-frame update would break this test.
    station->isActive.Set(true);
    EXPECT_EQ(sprite.Picture(), "UnlockedNewYorkWorkstation");
    economy.SelectedWorldName.Set("Tokyo");
    EXPECT_EQ(sprite.Picture(), "UnlockedTokyoWorkstation");
    station->isActive.Set(false);
    EXPECT_EQ(sprite.Picture(), "LockedTokyoWorkstation");

    // No city to dress in: the last look stays rather than a wrong one.
    economy.SelectedWorldName.Set("Atlantis");
    EXPECT_EQ(sprite.Picture(), "LockedTokyoWorkstation");
    economy.SelectedWorldName.Set("");
    // A change of isActive still has to come through while no city can be found. It is dressed in
    // the last city that was known, so the picture goes from locked Tokyo to unlocked Tokyo.
    station->isActive.Set(true);
    EXPECT_EQ(sprite.Picture(), "UnlockedTokyoWorkstation");
}

TEST_F(KitchenViewTest, ARecordGivenAfterStartIsFollowedToo) {
    engine::Node& node = Scene().CreateNode("Background");
    auto& sprite = node.AddComponent<engine::Sprite>();
    auto& background = node.AddComponent<WorkstationSprite>(economy);
    Frame();
    // With no record given yet, the background shows the locked look of the selected world.
    EXPECT_EQ(sprite.Picture(), "LockedNewYorkWorkstation");
    auto station = Station(0, 1);
    // Activated before it is handed over, so no change is announced afterwards. SetWorkstation
    // must read the current value itself, and must refresh the sprite without waiting for a frame.
    station->isActive.Set(true);
    background.SetWorkstation(station);
    EXPECT_EQ(sprite.Picture(), "UnlockedNewYorkWorkstation");
}

TEST_F(KitchenViewTest, DishIsFadedWhileLockedAndAbsentWithoutAPicture) {
    auto pizza = Station(0, 0);
    engine::Node& node = Scene().CreateNode("Dish");
    auto& sprite = node.AddComponent<engine::Sprite>();
    node.AddComponent<WorkstationDish>().SetWorkstation(pizza);
    Frame();
    EXPECT_EQ(sprite.Picture(), "Pizza");
    EXPECT_EQ(sprite.GetColor(), WorkstationDish::kLockedTint);
    pizza->isActive.Set(true);
    // Unlocking puts back the default colour, again without a frame in between.
    EXPECT_EQ(sprite.GetColor(), Color{});
    EXPECT_TRUE(sprite.IsEnabled());

    auto misspelt = std::make_shared<WorkstationData>();
    // Dish keys are lower case and match exactly, so "Pizza" finds no picture although "pizza"
    // does. The sprite starts out with a picture of its own, which shows that the dish clears it
    // as well as switching the sprite off.
    misspelt->stationName = "Pizza";
    engine::Node& other = Scene().CreateNode("Other");
    auto& otherSprite = other.AddComponent<engine::Sprite>("Leftover");
    other.AddComponent<WorkstationDish>().SetWorkstation(misspelt);
    Frame();
    EXPECT_FALSE(otherSprite.IsEnabled());
    EXPECT_EQ(otherSprite.Picture(), "");
}

TEST_F(KitchenViewTest, ColumnStacksTheWorldsStationsAndRebuildsOnlyForAnotherWorld) {
    std::vector<std::size_t> templated;
    Scene()
        .CreateNode("WorkstationManager")
        .AddComponent<WorkstationColumn>(
            economy, [&](engine::Node& station, const WorkstationSlot& slot) {
                // Runs once for each station built, so the length of this list tells how many
                // stations have been built so far. The child named after the dish lets the test
                // look up which record went into which slot.
                templated.push_back(slot.index);
                station.CreateChild("Dish").SetName(slot.workstation->stationName);
            });
    Frame();
    ASSERT_EQ(templated, (std::vector<std::size_t>{0, 1, 2}));
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* station = Scene().Find("Workstation" + std::to_string(i));
        ASSERT_NE(station, nullptr) << i;
        EXPECT_FLOAT_EQ(station->LocalPosition().x, 0.0f);
        // Centres are 5 units apart, starting at -4: stations 0, 1 and 2 stand at -4, -9 and -14.
        EXPECT_FLOAT_EQ(station->LocalPosition().y, -4.0f - 5.0f * static_cast<float>(i));
    }
    EXPECT_NE(Scene().Find("Workstation2/hot dog"), nullptr);
    // The last station (centre -14) ends well above the column's bottom.
    EXPECT_FLOAT_EQ(kitchen::ColumnBottom(3), -16.5f);
    engine::Node* first = Scene().Find("Workstation0");

    // The name is force-notified with the same value all the time.
    economy.SelectedWorldName.Set("New York");
    Frame();
    // A rebuild would have called the template three more times and made the count 6. The node
    // pointer is compared as well, to show that the station itself was left in place.
    EXPECT_EQ(templated.size(), 3u);
    EXPECT_EQ(Scene().Find("Workstation0"), first);

    economy.SelectedWorldName.Set("Tokyo");
    Frame();
    EXPECT_NE(Scene().Find("Workstation0/ramen"), nullptr);
    EXPECT_NE(Scene().Find("Workstation1/takoyaki"), nullptr);
    // Tokyo has two stations, so the third one from New York must be gone after the rebuild.
    EXPECT_EQ(Scene().Find("Workstation2"), nullptr);
}

TEST_F(KitchenViewTest, FloorCoversTheViewUnderTheTopMapWhereverTheCameraGoes) {
    engine::Node& cameraNode = Scene().CreateNode("MainCamera");
    auto& camera = cameraNode.AddComponent<engine::Camera>(8.0f);
    engine::Node& background = Scene().CreateNode("Background");
    engine::Node& topNode = background.CreateChild("TopMap");
    topNode.SetLocalPosition(0.0f, 4.5f);  // spans 0 .. 9
    auto& top = topNode.AddComponent<engine::Sprite>("", engine::Vec2{9.0f, 9.0f});
    std::vector<engine::Sprite*> tiles;
    for (int i = 0; i < 4; ++i) {
        // Each tile is 9.1 tall but is laid every 9 units, so neighbours overlap by 0.1 and no
        // seam shows between them.
        tiles.push_back(&background.CreateChild("Floor" + std::to_string(i))
                             .AddComponent<engine::Sprite>("", engine::Vec2{9.0f, 9.1f}));
    }
    background.AddComponent<BackgroundScroll>(economy, top, tiles, 9.0f);

    // The heights include the very top, fractions of a tile, both sides of the tile edge at -18,
    // and a jump of 33.6 units in one step. Since a single frame follows each move, the tiles must
    // be placed from where the camera is now, not shifted one row per frame.
    for (const float height : {0.0f, -0.5f, -4.3f, -17.9f, -18.0f, -51.6f}) {
        cameraNode.SetLocalPosition(0.0f, height);
        Frame();
        std::vector<float> bottoms;
        for (const auto* tile : tiles) {
            const float bottom = tile->GetNode().WorldPosition().y - 4.5f;
            // Tile edges must lie on multiples of 9, counted from the lower edge of the top map at
            // 0. A bottom at -20 would leave a remainder of -2 and fail.
            EXPECT_FLOAT_EQ(std::fmod(bottom, 9.0f), 0.0f) << "off the grid at " << height;
            bottoms.push_back(bottom);
        }
        // Which tile lies in which row is not fixed, so the bottoms are sorted before neighbours
        // are compared.
        std::sort(bottoms.begin(), bottoms.end());
        for (std::size_t i = 1; i < bottoms.size(); ++i) {
            EXPECT_FLOAT_EQ(bottoms[i] - bottoms[i - 1], 9.0f) << "a gap at " << height;
        }
        const float viewBottom = height - camera.HalfHeight();
        // Above 0 the top map covers the view, so the floor need only reach up to 0. With the
        // camera at 0 the view goes up to 8, but the limit used is 0.
        const float viewTop = std::min(height + camera.HalfHeight(), 0.0f);
        // At height -17.9 the view ends at -25.9, so the lowest tile must start at -34.9 or below,
        // which on the grid means -36 or lower.
        EXPECT_LE(bottoms.front(), viewBottom - 9.0f) << "no spare row below at " << height;
        EXPECT_GE(bottoms.back() + 9.0f, viewTop) << "uncovered at " << height;
        EXPECT_LE(bottoms.back(), 0.0f) << "a tile wasted above the top map at " << height;
    }

    EXPECT_EQ(top.Picture(), "TopNewYork");
    EXPECT_EQ(tiles.back()->Picture(), "RepeatingFloorNewYork");
    // The top map and the tiles change their pictures at once, with no frame run. One check takes
    // the last tile and the other the first, so updating a single tile is not enough.
    economy.SelectedWorldName.Set("Tokyo");
    EXPECT_EQ(top.Picture(), "TopTokyo");
    EXPECT_EQ(tiles.front()->Picture(), "RepeatingFloorTokyo");
}

TEST(DishTitleTest, CapitalisesEachWordAndMendsTheOneMisspeltKey) {
    EXPECT_EQ(DishTitle("french fries"), "French Fries");
    EXPECT_EQ(DishTitle("pizza"), "Pizza");
    // The misspelt form is the real key, which the picture look-up expects as well, so only the
    // displayed title is corrected. The ampersand passes through unchanged.
    EXPECT_EQ(DishTitle("chips & guacomole"), "Chips & Guacamole");
    EXPECT_EQ(DishTitle(""), "");
}

}  // namespace
}  // namespace mg
