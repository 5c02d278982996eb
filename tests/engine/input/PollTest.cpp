// Input's "this frame" polls as frame code reads them: from a component's
// Update, in the frame whose event phase delivered the event, and not in the
// frame after.
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/ViewFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace mg::engine {
namespace {

// What one Update saw.
struct Polled {
    bool pressed = false;
    bool released = false;
    bool held = false;
    float wheel = 0.0f;
    float worldWheel = 0.0f;
};

class PollRecorder final : public Component {
  public:
    std::vector<Polled> seen;

  protected:
    void Update(double /*dt*/) override {
        const Input* input = GetApp().Services().Find<Input>();
        ASSERT_NE(input, nullptr);
        seen.push_back(Polled{input->PointerPressedThisFrame(), input->PointerReleasedThisFrame(),
                              input->PointerHeld(), input->WheelThisFrame(),
                              input->WorldWheelThisFrame()});
    }
};

class PollTest : public testing::ViewFixture {
  protected:
    // A recorder, and a 400×400 scroll view on the left half of the canvas
    // (centred at (200, 640)) with content taller than itself.
    void BuildScene() {
        Build([this](Scene& scene) {
            recorder_ = &scene.CreateNode("Recorder").AddComponent<PollRecorder>();
            Node& list = AddRect(AddCanvas(scene), "List", {200, 640}, {400, 400});
            scroll_ = &list.AddComponent<ScrollView>();
            Node& content = list.CreateChild("Content");
            content.AddComponent<UiRect>(Vec2{400, 2000}, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f});
            scroll_->SetContent(content);
        });
    }
    // Runs one frame and returns what its Update saw.
    Polled Frame() {
        app_.Step(0.02);
        return recorder_->seen.back();
    }
    void Wheel(float notches, Vec2 canvas) {
        app_.InjectEvent(WheelEvent(notches, WindowPoint(canvas)));
    }

    PollRecorder* recorder_ = nullptr;
    ScrollView* scroll_ = nullptr;
};

TEST_F(PollTest, PressAndReleaseAreSeenInTheUpdateOfTheFrameThatDeliversThem) {
    BuildScene();
    const Vec2 beside{560, 640};

    Inject(EventType::MouseDown, beside);
    const Polled press = Frame();
    EXPECT_TRUE(press.pressed);
    EXPECT_TRUE(press.held);
    EXPECT_FALSE(press.released);
    const Polled holding = Frame();
    EXPECT_FALSE(holding.pressed);
    EXPECT_TRUE(holding.held);

    Inject(EventType::MouseUp, beside);
    const Polled release = Frame();
    EXPECT_TRUE(release.released);
    EXPECT_FALSE(release.held);
    EXPECT_FALSE(Frame().released);

    // A quick tap inside one frame: both, and nothing held.
    Inject(EventType::MouseDown, beside);
    Inject(EventType::MouseUp, beside);
    const Polled tap = Frame();
    EXPECT_TRUE(tap.pressed);
    EXPECT_TRUE(tap.released);
    EXPECT_FALSE(tap.held);
}

TEST_F(PollTest, APressReadWhilePausedIsSeenByTheFirstFrameThatRuns) {
    BuildScene();
    app_.SetPaused(true);
    Inject(EventType::MouseDown, {560, 640});
    app_.Step(0.02);
    const std::size_t updates = recorder_->seen.size();
    app_.SetPaused(false);
    EXPECT_TRUE(Frame().pressed);
    EXPECT_EQ(recorder_->seen.size(), updates + 1);
}

TEST_F(PollTest, TheWorldWheelIsWhatNoScrollViewTook) {
    BuildScene();

    Wheel(2.0f, {560, 640});  // beside the list: the world's
    const Polled beside = Frame();
    EXPECT_FLOAT_EQ(beside.wheel, 2.0f);
    EXPECT_FLOAT_EQ(beside.worldWheel, 2.0f);
    EXPECT_FLOAT_EQ(Frame().wheel, 0.0f);

    // Scrolled towards the player so the list's content moves up from rest.
    const float before = scroll_->Offset();
    Wheel(-3.0f, {200, 640});
    const Polled over = Frame();
    EXPECT_FLOAT_EQ(over.wheel, -3.0f);
    EXPECT_FLOAT_EQ(over.worldWheel, 0.0f);
    EXPECT_NE(scroll_->Offset(), before);

    // Both in one frame: the total counts both, the world only its own.
    Wheel(1.0f, {200, 640});
    Wheel(-1.5f, {560, 640});
    const Polled both = Frame();
    EXPECT_FLOAT_EQ(both.wheel, -0.5f);
    EXPECT_FLOAT_EQ(both.worldWheel, -1.5f);
}

}  // namespace
}  // namespace mg::engine
