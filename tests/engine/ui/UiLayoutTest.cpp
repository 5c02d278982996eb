/*
 * Checks where UI nodes land on the canvas by building small scenes and comparing the bounds from
 * UiLayout::Locate with rectangles worked out by hand. The table cases place one child in an
 * offset panel through anchors, pivot, size and position. The other tests cover a canvas nested in
 * another, scaling about the pivot, and a row with a hidden item. Each test makes its own Scene,
 * so no state passes between them.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include <optional>

namespace mg::engine {
namespace {

struct LayoutCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    // Added to the span between the anchors: -20 across the full 400 of the panel gives 380. With
    // equal anchors the span is 0 and this is the size itself.
    Vec2 sizeDelta;
    // Offset of the pivot from the anchor point. With anchors and pivot at 1, the panel's corner
    // at 500 and -10 put the right edge at 490, so x is 490 - 100 = 390.
    Vec2 position;
    RectF expected;  // canvas units, y up
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class UiLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiLayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    const LayoutCase& c = GetParam();
    Scene scene("Layout");
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    // A parent panel of 400×200 whose bottom-left corner is at (100, 300).
    Node& panel = canvas.CreateChild("Panel");
    panel.AddComponent<UiRect>(Vec2{400, 200}, Vec2{0, 0}, Vec2{0, 0});
    // Away from the origin, so a result that leaves out the parent's offset fails.
    panel.SetLocalPosition(100, 300);
    Node& child = panel.CreateChild("Child");
    UiRect& rect = child.AddComponent<UiRect>();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    child.SetLocalPosition(c.position);

    const RectF bounds = UiLayout::Locate(child)->Bounds();
    EXPECT_FLOAT_EQ(bounds.x, c.expected.x);
    EXPECT_FLOAT_EQ(bounds.y, c.expected.y);
    EXPECT_FLOAT_EQ(bounds.w, c.expected.w);
    EXPECT_FLOAT_EQ(bounds.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredPoint",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {0, 0},
                   {250, 375, 100, 50}},
        LayoutCase{
            "TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {390, 440, 100, 50}},
        LayoutCase{"StretchedWithInset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -20},
                   {0, 0},
                   {110, 310, 380, 180}},
        LayoutCase{"TopStripTallerByCutout",
                   {0, 1},
                   {1, 1},
                   {0.5f, 1},
                   {0, 80 + 21},
                   {0, 0},
                   {100, 399, 400, 101}},
        LayoutCase{"PivotBelowMovesUp",
                   {0.5f, 0},
                   {0.5f, 0},
                   {0.5f, 0},
                   {60, 60},
                   {0, 20},
                   {270, 320, 60, 60}}),
    [](const ::testing::TestParamInfo<LayoutCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST(UiLayoutNestingTest, ACanvasInsideACanvasIsLocatedWhereItIsDrawn) {
    Scene scene("Layout");
    Node& screen = scene.CreateNode("Screen");
    screen.AddComponent<Canvas>();
    Node& panel = screen.CreateChild("Panel");
    panel.AddComponent<UiRect>(Vec2{200, 200}, Vec2{0, 0}, Vec2{0.5f, 0.5f});
    panel.SetLocalPosition(300, 400);
    // This canvas sits on a node that is itself placed, so the item must stay relative to the
    // panel: 300 - 200 * 0.5 + 40 = 240.
    panel.AddComponent<Canvas>(1);
    Node& item = panel.CreateChild("Item");
    item.AddComponent<UiRect>(Vec2{40, 40}, Vec2{0, 0}, Vec2{0, 0});
    item.SetLocalPosition(40, 40);

    std::optional<RectF> drawn;
    // The walk down from the outer canvas gives the drawn place, which Locate must match for the
    // same node.
    UiLayout::Visit(
        screen,
        [&](const UiPlacement& placement) {
            if (placement.node == &item) {
                drawn = placement.Bounds();
            }
            return true;
        },
        [](const UiPlacement&) {});
    ASSERT_TRUE(drawn.has_value());
    EXPECT_FLOAT_EQ(drawn->x, 240.0f);  // inside the panel, whose corner is (200, 300)
    const RectF located = UiLayout::Locate(item)->Bounds();
    EXPECT_FLOAT_EQ(located.x, drawn->x);
    EXPECT_FLOAT_EQ(located.y, drawn->y);
}

TEST(UiLayoutScaleTest, ScaleAndPressedLookShrinkTowardsThePivot) {
    Scene scene("Layout");
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& bar = canvas.CreateChild("Bar");
    bar.AddComponent<UiRect>(Vec2{200, 40}, Vec2{0, 0}, Vec2{0, 0.5f});
    bar.SetLocalPosition(100, 600);
    bar.SetLocalScale(Vec2{0.2f, 1.0f});  // a toast bar opening from its left edge
    const RectF bounds = UiLayout::Locate(bar)->Bounds();
    EXPECT_FLOAT_EQ(bounds.x, 100);
    // 200 * 0.2 = 40, and a pivot at x 0 keeps the left edge at 100.
    EXPECT_FLOAT_EQ(bounds.w, 40);
    // The height is unscaled, so half of 40 lies below the pivot: 600 - 20 = 580.
    EXPECT_FLOAT_EQ(bounds.y, 580);
}

TEST(UiLayoutRowTest, HorizontalLayoutLinesUpActiveChildrenAndCentresThem) {
    Scene scene("Layout");
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& row = canvas.CreateChild("Row");
    row.AddComponent<UiRect>(Vec2{500, 100}, Vec2{0, 0}, Vec2{0, 0});
    row.AddComponent<HorizontalLayout>(20.0f);
    Node* items[3];
    for (int i = 0; i < 3; ++i) {
        items[i] = &row.CreateChild("Item" + std::to_string(i));
        items[i]->AddComponent<UiRect>(Vec2{100, 60});
    }
    // A hidden child takes neither width nor a gap. Counted, it would make the row 340 wide and
    // start the first item at 80.
    items[1]->SetActive(false);

    // Two items of 100 and one gap of 20: 220 wide, centred in 500.
    const RectF first = UiLayout::Locate(*items[0])->Bounds();
    const RectF last = UiLayout::Locate(*items[2])->Bounds();
    EXPECT_FLOAT_EQ(first.x, 140);
    EXPECT_FLOAT_EQ(last.x, 260);
    // Centred in height too: (100 - 60) / 2.
    EXPECT_FLOAT_EQ(first.y, 20);
}

}  // namespace
}  // namespace mg::engine
