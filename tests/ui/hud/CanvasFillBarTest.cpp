// The HUD's fill bar: a timed fill shows 0 on its first frame and keeps
// rising (held full by the slider), a zero time fills on the second frame,
// and a written value lasts only until the fill's next frame.
#include "engine/ui/Slider.h"
#include "ui/hud/CanvasFillBar.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/Place.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

class CanvasFillBarTest : public testing::HudFixture {
  protected:
    void SetUp() override {
        Build([this](engine::Node& canvas) {
            engine::Node& node = hud::Place(canvas, "fillBar", {300.0f, 30.0f}, {});
            slider = &node.AddComponent<engine::Slider>();
            slider->SetValue(0.7f);
            bar = &node.AddComponent<CanvasFillBar>();
        });
    }

    engine::Slider* slider = nullptr;
    CanvasFillBar* bar = nullptr;
};

TEST_F(CanvasFillBarTest, ATwoSecondFillShowsZeroThenHalfThenStaysFull) {
    // A bar that has just become active shows nothing.
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);

    bar->PlayFillBar(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 0.0f);
    Frames(60);
    EXPECT_NEAR(bar->CurrentValue(), 0.5f, 1e-4f);
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);

    bar->SetCurrentValue(0.1f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
    Frames(1);
    EXPECT_GT(slider->Value(), 0.5f);

    Seconds(2.0);
    EXPECT_GT(bar->CurrentValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), slider->MaxValue());
    EXPECT_TRUE(bar->IsPlaying());
}

TEST_F(CanvasFillBarTest, AZeroTimeFillsOnTheSecondFrame) {
    for (float time : {0.0f, -1.0f}) {
        bar->PlayFillBar(time);
        Frames(1);
        EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << time;
        Frames(1);
        EXPECT_FLOAT_EQ(slider->Value(), slider->MaxValue()) << time;
    }
}

}  // namespace
}  // namespace mg
