// The tutorial arrows' bob: asking again does not restart it, a restart
// starts from rest, and a hidden arrow is back at rest for its next showing.
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

TEST(BobbingArrowTest, ShowingAgainKeepsTheBobWhileRestartingAndHidingGoBackToRest) {
    App app;
    Node& arrow = app.ActiveScene().CreateNode("Arrow");
    arrow.SetActive(false);
    const ArrowBob bob{.restY = 1.0f, .topY = 2.0f, .seconds = 1.0};

    ShowBobbingArrow(&app.Tweens(), arrow, bob);
    EXPECT_TRUE(arrow.IsActiveSelf());
    app.Tweens().Advance(0.5);
    const float halfway = arrow.LocalPosition().y;
    EXPECT_GT(halfway, 1.2f);
    EXPECT_LT(halfway, 1.8f);

    // A check run again (every cash change) leaves the motion where it is.
    ShowBobbingArrow(&app.Tweens(), arrow, bob);
    EXPECT_FLOAT_EQ(arrow.LocalPosition().y, halfway);
    app.Tweens().Advance(0.5);
    EXPECT_NEAR(arrow.LocalPosition().y, 2.0f, 1e-4f);
    app.Tweens().Advance(1.0);
    EXPECT_NEAR(arrow.LocalPosition().y, 1.0f, 1e-4f) << "it comes back down";

    app.Tweens().Advance(0.5);
    RestartBobbingArrow(&app.Tweens(), arrow, bob);
    EXPECT_FLOAT_EQ(arrow.LocalPosition().y, 1.0f);

    app.Tweens().Advance(0.3);
    HideBobbingArrow(&app.Tweens(), arrow, bob);
    EXPECT_FALSE(arrow.IsActiveSelf());
    EXPECT_FLOAT_EQ(arrow.LocalPosition().y, 1.0f);
    EXPECT_FALSE(app.Tweens().IsTweening(&arrow));
}

TEST(BobbingArrowTest, WithoutTweensTheArrowOnlyShowsAtRest) {
    App app;
    Node& arrow = app.ActiveScene().CreateNode("Arrow");
    arrow.SetActive(false);
    arrow.SetLocalPosition(3.0f, 7.0f);
    ShowBobbingArrow(nullptr, arrow, {.restY = 1.0f, .topY = 2.0f});
    EXPECT_TRUE(arrow.IsActiveSelf());
    EXPECT_FLOAT_EQ(arrow.LocalPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(arrow.LocalPosition().y, 1.0f);
}

}  // namespace
}  // namespace mg::engine
