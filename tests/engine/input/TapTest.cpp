/*
 * Feeds mouse, finger and back key events into an app and checks which buttons, world tap areas
 * and lists react. The tests build a scene, send their events, let the app step so that these take
 * effect, then read counters raised by the callbacks. TapAt and Inject are given canvas points,
 * 720×1280 with y up; finger events and hand-built mouse events use the 450×800 window with y
 * down.
 */
#include "engine/input/Input.h"
#include "engine/input/SyntheticEvents.h"
#include "engine/input/TapArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ViewFixture.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

class TapTest : public testing::ViewFixture {
  protected:
    // A 200×100 button centred at (360, 640).
    Button& AddButton(Node& parent, const char* name, int& taps, Vec2 centre = {360, 640}) {
        Node& node = AddRect(parent, name, centre, {200, 100});
        Button& button = node.AddComponent<Button>();
        // The callback keeps a reference, so the counter must outlive every step in which the
        // button can still be tapped.
        button.OnTap = [&taps] { ++taps; };
        return button;
    }
};

TEST_F(TapTest, ButtonIsTappedAtItsCentreAndNotOutside) {
    int taps = 0;
    Build([&](Scene& scene) { AddButton(AddCanvas(scene), "Buy", taps); });

    TapAt({360, 640});
    EXPECT_EQ(taps, 1);
    // Window pixels are 1.6 canvas units at 450×800: stay a few units clear.
    TapAt({360 + 104, 640});
    // Half the button is 100 by 50 units, so both points lie 4 units, or 2.5 window pixels, past
    // an edge.
    TapAt({360, 640 - 54});
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, ButtonThatIsNotInteractableIgnoresTaps) {
    int taps = 0;
    Button* button = nullptr;
    Build([&](Scene& scene) { button = &AddButton(AddCanvas(scene), "Buy", taps); });
    button->SetInteractable(false);
    TapAt({360, 640});
    EXPECT_EQ(taps, 0);
    button->SetInteractable(true);
    TapAt({360, 640});
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, OnlyTheTopmostOfOverlappingTargetsIsTapped) {
    int lower = 0;
    int upper = 0;
    int overlay = 0;
    Node* backdrop = nullptr;
    Build([&](Scene& scene) {
        Node& canvas = AddCanvas(scene);
        AddButton(canvas, "Lower", lower);
        // Lower spans x 260 to 460 and Upper 300 to 500, so 275 hits one and 400 hits both.
        AddButton(canvas, "Upper", upper, {400, 640});
        // A later canvas with a higher sort order draws above both.
        Node& dialogs = AddCanvas(scene, 10);
        backdrop = &AddRect(dialogs, "Backdrop", {360, 640}, {720, 1280});
        backdrop->AddComponent<Image>(Color{0, 0, 0, 0.5f}).SetBlocksTaps(true);
        AddButton(dialogs, "Close", overlay, {360, 200});
        // Hidden at first, since the full-canvas backdrop would otherwise swallow the taps meant
        // for the two buttons.
        backdrop->SetActive(false);
    });

    TapAt({275, 640});  // only the lower button is here
    TapAt({400, 640});  // both: the later sibling is on top
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);

    backdrop->SetActive(true);
    // The blocking backdrop now stops the tap at (400, 640), while Close, a later sibling of the
    // backdrop, lies above it and still gets its own.
    TapAt({400, 640});
    TapAt({360, 200});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(overlay, 1);
}

TEST_F(TapTest, APressThatMovesIsADragNotATap) {
    int taps = 0;
    Build([&](Scene& scene) { AddButton(AddCanvas(scene), "Buy", taps); });

    Inject(EventType::MouseDown, {340, 640});
    // Press and release share one point, so only the motion in between can turn this into a drag.
    Inject(EventType::MouseMotion, {340 + Input::kDragThreshold + 10, 640});
    Inject(EventType::MouseUp, {340, 640});  // back inside: still a drag
    app_.Step(0.02);
    EXPECT_EQ(taps, 0);

    // A wobble inside the threshold stays a tap.
    Inject(EventType::MouseDown, {360, 640});
    Inject(EventType::MouseMotion, {365, 643});
    Inject(EventType::MouseUp, {365, 643});
    app_.Step(0.02);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, DraggingAListScrollsItInsteadOfTappingItsButtons) {
    int taps = 0;
    ScrollView* scroll = nullptr;
    Build([&](Scene& scene) {
        Node& list = AddRect(AddCanvas(scene), "List", {360, 640}, {600, 400});
        scroll = &list.AddComponent<ScrollView>();
        Node& content = list.CreateChild("Content");
        // Anchored at the top, the content hangs from the list's upper edge: offset 0 shows the
        // first 400 of its 1200 units.
        auto& rect =
            content.AddComponent<UiRect>(Vec2{600, 1200}, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f});
        (void)rect;
        scroll->SetContent(content);
        Node& row = AddRect(content, "Row", {300, -200}, {600, 100});
        // Measured from the content's top left corner, at (60, 840) on the canvas, the offset
        // (300, -200) puts the row at (360, 640).
        row.GetComponent<UiRect>()->SetAnchor({0.0f, 1.0f});
        row.AddComponent<Button>().OnTap = [&taps] { ++taps; };
    });

    TapAt({360, 640});  // the row sits at the list's centre
    EXPECT_EQ(taps, 1);

    // Stamped as SDL stamps them: 120 units in 0.2 s, so a known glide
    // whatever the machine's load (unstamped, they are a few microseconds
    // or milliseconds apart, and the glide is nothing or enormous).
    Inject(EventType::MouseDown, {360, 640}, 1000);
    Inject(EventType::MouseMotion, {360, 700}, 1100);
    Inject(EventType::MouseMotion, {360, 760}, 1200);
    Inject(EventType::MouseUp, {360, 760}, 1200);
    app_.Step(0.02);
    // The row has followed the pointer up to about 760, so the release is over the same button;
    // only the drag rules out a tap.
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(scroll->Offset(), 132.0f, 6.0f);  // 120 dragged, about 12 of glide

    // Out of range at the top springs back to 0.
    scroll->SetOffset(-80.0f);
    app_.Step(0.02, 60);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
}

TEST_F(TapTest, WorldTapAreasAreTappedThroughTheCameraUnlessUiCoversThem) {
    int worldTaps = 0;
    Node* cover = nullptr;
    Build([&](Scene& scene) {
        Node& camera = scene.CreateNode("Camera");
        camera.AddComponent<Camera>(8.0f);
        // With the camera off the origin, its position has to count: ignoring it would turn the
        // tap at canvas y 480 into world y -2, outside the station's -7.3 to -5.3.
        camera.SetLocalPosition(0.0f, -4.3f);
        Node& station = scene.CreateNode("Station");
        station.SetLocalPosition(0.0f, -4.3f - 2.0f);  // 2 units below the view's centre
        station.AddComponent<BoxCollider>(Vec2{4.0f, 2.0f});
        station.AddComponent<TapArea>().OnTap = [&worldTaps] { ++worldTaps; };
        cover = &AddRect(AddCanvas(scene), "Cover", {360, 640 - 160}, {100, 100});
        cover->AddComponent<Image>(Color{}).SetBlocksTaps(true);
        cover->SetActive(false);
    });

    // Half the canvas, 640 units, shows 8 world units, so one is 80 canvas units. The station's
    // centre is then at y 480 and it covers 400 to 560, which the tap at 640 misses.
    const float unitsToCanvas = 640.0f / 8.0f;
    TapAt({360, 640 - 2.0f * unitsToCanvas});
    EXPECT_EQ(worldTaps, 1);
    TapAt({360, 640});
    EXPECT_EQ(worldTaps, 1);

    cover->SetActive(true);
    TapAt({360, 640 - 2.0f * unitsToCanvas});
    EXPECT_EQ(worldTaps, 1);
    EXPECT_TRUE(view_->GetInput().PressStartedOverUi());
}

}  // namespace
}  // namespace mg::engine

namespace mg::engine {
namespace {

// Takes fractions of the window from 0 to 1, as SDL reports touches, not pixels.
Event Finger(EventType type, std::int64_t finger, float x, float y) {
    return FingerEvent(type, finger, Vec2{x, y});
}

TEST_F(TapTest, OneFingerTapsAndASecondFingerCancelsTheTap) {
    int taps = 0;
    Build([&](Scene& scene) { AddButton(AddCanvas(scene), "Buy", taps); });

    // The button is at the screen's centre: (0.5, 0.5) of the window.
    app_.InjectEvent(Finger(EventType::FingerDown, 7, 0.5f, 0.5f));
    app_.InjectEvent(Finger(EventType::FingerUp, 7, 0.5f, 0.5f));
    app_.Step(0.02);
    EXPECT_EQ(taps, 1);

    app_.InjectEvent(Finger(EventType::FingerDown, 7, 0.5f, 0.5f));
    app_.Step(0.02);
    EXPECT_EQ(view_->GetInput().TouchCount(), 1);
    // 0.02 of the window is 9 pixels or 14.4 canvas units, so the second finger also lands on the
    // button; its arrival alone has to cancel the tap.
    app_.InjectEvent(Finger(EventType::FingerDown, 8, 0.52f, 0.5f));
    app_.Step(0.02);
    EXPECT_EQ(view_->GetInput().TouchCount(), 2);
    app_.InjectEvent(Finger(EventType::FingerUp, 8, 0.52f, 0.5f));
    app_.InjectEvent(Finger(EventType::FingerUp, 7, 0.5f, 0.5f));
    app_.Step(0.02);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, EscapeAnnouncesBackAndIsConsumedOnlyWhenSomeoneListens) {
    Build([](Scene&) {});
    const Event escape = BackKeyEvent();
    Input& input = view_->GetInput();
    // Sent straight to the input because the return value, whether the key was consumed, is what
    // counts here.
    EXPECT_FALSE(input.OnEvent(escape));

    int backs = 0;
    Subscription closeTopDialog = input.BackPressed().Connect([&backs] { ++backs; });
    app_.InjectEvent(escape);
    app_.Step(0.02);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(input.OnEvent(escape));
}

}  // namespace
}  // namespace mg::engine

namespace mg::engine {
namespace {

Event Motion(float x, float y, std::uint64_t ms) {
    return MouseMotionEvent(Vec2{x, y}, true, ms);
}

TEST_F(TapTest, PressedButtonShrinksAndEasesBackAfterRelease) {
    int taps = 0;
    Button* button = nullptr;
    Build([&](Scene& scene) { button = &AddButton(AddCanvas(scene), "Buy", taps); });

    Inject(EventType::MouseDown, {360, 640});
    app_.Step(0.02, 15);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NEAR(button->VisualScale(), Button::kPressedScale, 0.005f);

    Inject(EventType::MouseUp, {360, 640});
    app_.Step(0.02);
    // One step after release the scale must be strictly between pressed and full size, which a
    // jump back would fail.
    const float easing = button->VisualScale();
    EXPECT_GT(easing, Button::kPressedScale);
    EXPECT_LT(easing, 1.0f);
    app_.Step(0.02, 30);
    EXPECT_FLOAT_EQ(button->VisualScale(), 1.0f);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, AFlickedListGlidesOnAndComesToRest) {
    ScrollView* scroll = nullptr;
    Build([&](Scene& scene) {
        Node& list = AddRect(AddCanvas(scene), "List", {360, 640}, {600, 400});
        scroll = &list.AddComponent<ScrollView>();
        Node& content = list.CreateChild("Content");
        content.AddComponent<UiRect>(Vec2{600, 4000}, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f});
        scroll->SetContent(content);
    });

    // 450×800 window: a window pixel is 1.6 canvas units. An upward flick of
    // 60 window pixels within 40 ms.
    const Event down = MouseButtonEvent(EventType::MouseDown, {225, 500}, 1000);
    // 60 pixels are 96 canvas units. Window y grows downwards, so 500 to 440 moves up, and the
    // press is inside the list, which covers window y 275 to 525.
    const Event up = MouseButtonEvent(EventType::MouseUp, {225, 440}, 1040);
    app_.InjectEvent(down);
    app_.InjectEvent(Motion(225, 470, 1016));
    app_.InjectEvent(Motion(225, 440, 1032));
    app_.InjectEvent(up);
    app_.Step(0.02);
    const float released = scroll->Offset();
    EXPECT_GT(scroll->Velocity(), 0.0f);

    app_.Step(0.02, 20);
    const float gliding = scroll->Offset();
    EXPECT_GT(gliding, released + 100.0f);
    // 400 steps are 8 s, in which the glide must end; the velocity has to be exactly 0, so a slow
    // creep would fail.
    app_.Step(0.02, 400);
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    const float rest = scroll->Offset();
    app_.Step(0.02, 10);
    EXPECT_FLOAT_EQ(scroll->Offset(), rest);
    EXPECT_LE(rest, scroll->MaxOffset());
}

}  // namespace
}  // namespace mg::engine
