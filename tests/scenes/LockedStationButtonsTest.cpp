// The locked station's pill buttons in the kitchen, laid out from the font
// with nothing drawn (as in a headless run): each pill grows with its text,
// its tap area covers the whole pill, and the price keeps its two looks.
#include "KitchenHarness.h"
#include "economy/UnlockTimer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GameView.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/look/Palette.h"
#include "simulation/visuals/PillButtonFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace mg {
namespace {

using engine::Vec2;

// Measures the pill buttons of station 1 as geometry, without drawing: the fixture puts an
// offscreen view on the kitchen's app, and the tests compare each face's world span with its icon,
// its text and the physics hits near its ends. A test first changes the price or the timer, then
// runs frames, then takes the spans. A span is a plain copy of two numbers, so it has to be taken
// again after a change.
constexpr const char* kPurchase = "Workstation1/InactiveWorkstationPurchaseButton";
constexpr const char* kReward = "Workstation1/RewardUnlockTimeReduceButton";
constexpr const char* kSkip = "Workstation1/SkipUnlockTimeReduceButton";

// The pill's face in world units: its left and right ends.
struct Span {
    float left = 0.0f;
    float right = 0.0f;
    float Width() const { return right - left; }
};

class LockedStationButtonsTest : public ::testing::Test {
  protected:
    // The view is made on the harness's app before a test body opens the kitchen. The render pass
    // is set to null last, so the app is left with none.
    LockedStationButtonsTest() {
        engine::GameViewOptions options;
        options.offscreen = true;
        options.assets = engine::AssetFolder(MARLOWGATE_ASSET_DIR);
        options.audio.openDevice = false;
        view = std::make_unique<engine::GameView>(h.core.app, options);
        h.core.app.SetRenderPass(nullptr);
    }
    ~LockedStationButtonsTest() override { view.reset(); }

    // Find's result is dereferenced unchecked, so the path must name a node that exists; both
    // tests open the kitchen first.
    engine::Node& Button(const char* path) { return *h.Find(path); }
    PillButtonFace& Face(const char* path) { return *Button(path).GetComponent<PillButtonFace>(); }
    Span FaceSpan(const char* path) {
        // The button's position is taken as the middle of the face: at x = 2 with a face 3 wide,
        // the span runs from 0.5 to 3.5.
        const float x = Button(path).WorldPosition().x;
        const float half = Face(path).WorldSize().x / 2.0f;
        return {x - half, x + half};
    }
    // What a tap at `world` would reach.
    bool Hits(const char* path, Vec2 world) {
        // A point may overlap several colliders, so the button's own is searched for in the whole
        // list rather than compared with the first.
        const auto hit = h.core.app.Physics().OverlapPoint(world);
        const auto* collider = Button(path).GetComponent<engine::BoxCollider>();
        return std::find(hit.begin(), hit.end(), collider) != hit.end();
    }
    // The ends of the text and of its icon lie inside the face, apart.
    void ExpectIconAndTextInside(const char* path, const char* icon, const char* label) {
        const Span face = FaceSpan(path);
        engine::Node& iconNode = *Button(path).Find(icon);
        engine::Node& text = *Button(path).Find(label);
        const float iconRight =
            iconNode.WorldPosition().x + iconNode.GetComponent<engine::Sprite>()->WorldSize().x / 2;
        // Taking the full width from the right end gives the icon's left end: centre 1.0 and width
        // 0.4 give 1.2, then 0.8.
        EXPECT_GT(iconRight - iconNode.GetComponent<engine::Sprite>()->WorldSize().x, face.left);
        // The text is represented by its node's position, not by its measured width, here and in
        // the next check.
        EXPECT_LT(iconRight, text.WorldPosition().x) << "the icon stays before the text";
        EXPECT_LT(text.WorldPosition().x, face.right);
    }

    testing::KitchenHarness h{1};
    std::unique_ptr<engine::GameView> view;
};

TEST_F(LockedStationButtonsTest, ThePurchasePillGrowsWithItsPriceAndItsTapAreaCoversIt) {
    h.Record(1)->baseCost = "100";
    h.Open();
    const float shortWidth = FaceSpan(kPurchase).Width();
    EXPECT_EQ(Face(kPurchase).Top(), palette::kDisabled) << "25 cash does not buy it";

    // 9.99e1799 is 999e1797, hence the 999 in the text below. Both amounts are strings since they
    // lie far beyond a double's range, and 1e1800 is just enough to pay the price and turn the
    // pill green.
    h.Record(1)->baseCost = "9.99e1799";
    h.GetEconomy().netWorth.Set("1e1800");
    h.Frames(2);
    EXPECT_EQ(Button(kPurchase)
                  .Find("InactiveWorkstationPurchaseCostTextObject")
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "999 ww");
    EXPECT_EQ(Face(kPurchase).Top(), palette::kBuyGreen);
    const Span face = FaceSpan(kPurchase);
    EXPECT_GT(face.Width(), shortWidth + 0.3f) << "a long price widens the pill";
    ExpectIconAndTextInside(kPurchase, "CostCoinIcon", "InactiveWorkstationPurchaseCostTextObject");

    const float y = Button(kPurchase).WorldPosition().y;
    // Growth of more than 0.3 moves each end out by more than 0.15, so a centred collider still at
    // the old width would miss both points, which lie 0.05 inside the new ends. The third point
    // keeps the area from reaching far past the face.
    EXPECT_TRUE(Hits(kPurchase, {face.left + 0.05f, y}));
    EXPECT_TRUE(Hits(kPurchase, {face.right - 0.05f, y}));
    EXPECT_FALSE(Hits(kPurchase, {face.right + 0.5f, y}));
}

TEST_F(LockedStationButtonsTest, TheVideoAndSkipPillsHoldTheirTextsWithoutMeeting) {
    h.Open();
    auto& station = h.Station(1);
    station.HidePurchaseOffer();
    // The same station shows both texts in turn, so the second pass also checks that the pills are
    // laid out anew over an earlier timer.
    for (const char* reward : {"-30m", "Unlock"}) {
        SCOPED_TRACE(reward);
        station.ShowTimer(UnlockTimerView{"59m", 0.5f, reward, "125"});
        h.Frames(1);
        ExpectIconAndTextInside(kReward, "VideoIcon", "RewardUnlockTimeReduceButtonText");
        ExpectIconAndTextInside(kSkip, "GemIcon", "SkipCostText");
        EXPECT_LT(FaceSpan(kReward).right, FaceSpan(kSkip).left);
        const float y = Button(kReward).WorldPosition().y;
        // Only the outer ends are probed, the left of one pill and the right of the other; the
        // check above keeps the inner ends apart.
        EXPECT_TRUE(Hits(kReward, {FaceSpan(kReward).left + 0.05f, y}));
        EXPECT_TRUE(Hits(kSkip, {FaceSpan(kSkip).right - 0.05f, y}));
    }
}

}  // namespace
}  // namespace mg
