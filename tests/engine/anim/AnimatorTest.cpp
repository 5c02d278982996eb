// The animator's state machine: triggers, integers, hooks, speed and looks.
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mg::engine {
namespace {

using ::testing::ElementsAre;
using Kind = AnimatorCondition::Kind;

// Four states joined by two kinds of transition: triggers that lead to work, sleep or idle from
// anywhere, and an integer that moves between idle and walk. The hooks write to hookLog, so a test
// can check the order of exits and entries.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        // Each hook captures its own copy of the name, because the parameter is gone by the time
        // the hook runs.
        const auto hooks = [this](const std::string& name, AnimatorState state) {
            state.name = name;
            state.onEnter = [this, name] { hookLog.push_back("enter " + name); };
            state.onExit = [this, name] { hookLog.push_back("exit " + name); };
            return state;
        };
        animator.AddState(hooks("idle", {.motion = {MotionKind::Bob}, .pictures = {"stand"}}));
        animator.AddState(hooks("work", {.motion = {MotionKind::Squash, 2.0f, 0.1f},
                                         .pictures = {"work1", "work2"},
                                         .framesPerSecond = 4.0f}));
        animator.AddState(hooks("walk", {.motion = {MotionKind::WalkSway}, .pictures = {"walk"}}));
        animator.AddState(hooks("sleep", {.motion = {MotionKind::SleepTilt, 0.5f, 0.02f, -12.0f}}));
        // An empty source state means the transition may start from any state.
        animator.AddTransition({"", "work", {{Kind::Trigger, "work"}}});
        animator.AddTransition({"", "sleep", {{Kind::Trigger, "sleep"}}});
        animator.AddTransition({"", "idle", {{Kind::Trigger, "idle"}}});
        // The pair splits the integers without overlap: 0 and above leads to walk, below 0 leads
        // back to idle, so the two cannot undo each other at one value.
        animator.AddTransition({"idle", "walk", {{Kind::IntGreater, "walk_forward_carry", -1}}});
        animator.AddTransition({"walk", "idle", {{Kind::IntLess, "walk_forward_carry", 0}}});
    }

    App app;
    std::vector<std::string> hookLog;
    Animator& animator = app.ActiveScene().CreateNode("Chef").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem) {
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetTrigger("work");
    app.Step(0.01);
    EXPECT_EQ(animator.CurrentState(), "work");
    EXPECT_FALSE(animator.IsTriggerSet("work"));
    // Idle was added first and is the starting state, and its enter hook runs too. On a change the
    // old state's exit comes before the new state's entry.
    EXPECT_THAT(hookLog, ElementsAre("enter idle", "exit idle", "enter work"));

    // A trigger no transition uses stays set until reset.
    animator.SetTrigger("work");
    // Work is already current, so its any-state transition does not fire and the trigger is left
    // unconsumed.
    app.Step(0.01);
    EXPECT_TRUE(animator.IsTriggerSet("work"));
    animator.ResetTrigger("work");
    animator.SetTrigger("sleep");
    app.Step(0.01);
    EXPECT_EQ(animator.CurrentState(), "sleep");
    EXPECT_FLOAT_EQ(animator.Pose().rotationDegrees, -12.0f);
}

TEST_F(AnimatorTest, IntegersGuardTransitionsOneStatePerFrame) {
    animator.SetInteger("walk_forward_carry", 1);
    animator.SetTrigger("idle");  // "idle" is current: an any-state move skips itself
    app.Step(0.01);
    EXPECT_EQ(animator.CurrentState(), "walk");
    EXPECT_TRUE(animator.IsTriggerSet("idle"));
    // Two ways to idle are open now: the trigger still pending from before and the integer below
    // 0. Both end in the same state.
    animator.SetInteger("walk_forward_carry", -1);
    app.Step(0.01);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(animator.GetInteger("never set"), 0);
}

TEST_F(AnimatorTest, SpeedDrivesTheMotionAndALookSwapsPictures) {
    animator.Play("work");
    animator.SetSpeed(2.0f);
    animator.Advance(0.125);  // phase 0.25: a quarter squash cycle at 2 Hz... and frame 1
    EXPECT_NEAR(animator.Phase(), 0.25, 1e-9);
    // At 4 pictures a second, phase 0.25 gives index 1, the second picture.
    EXPECT_EQ(animator.Pose().picture, "work2");
    EXPECT_NEAR(animator.Pose().scale.x, 1.0f, 1e-4f);  // sin(pi) = 0
    animator.Advance(0.0625);                           // phase 0.375: sin(1.5 pi) = -1
    // The squash amount is 0.1, so a sine of -1 narrows x to 1 - 0.1 and stretches y to 1 + 0.1.
    EXPECT_NEAR(animator.Pose().scale.x, 0.9f, 1e-4f);
    EXPECT_NEAR(animator.Pose().scale.y, 1.1f, 1e-4f);

    animator.SetLook({{"work", {"chefB1", "chefB2"}}});
    // The look replaces the pictures but keeps the phase: 0.375 × 4 = 1.5, which is still index 1.
    EXPECT_EQ(animator.Pose().picture, "chefB2");
    // Speed 0 freezes the phase, however much time passes.
    animator.SetSpeed(0.0f);
    animator.Advance(10.0);
    EXPECT_NEAR(animator.Phase(), 0.375, 1e-9);
}

}  // namespace
}  // namespace mg::engine
