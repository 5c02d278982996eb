/*
 * Fills an animator with the states and transitions of a chef or a worker. The code that moves the
 * figure then only fires triggers or sets the walk integers, and the graph picks the motion.
 */
#include "app/scenes/FigureAnimators.h"

#include "engine/anim/Animator.h"

namespace mg {
namespace {

using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::MotionKind;
using engine::ProceduralMotion;

AnimatorCondition Trigger(const char* name) {
    return AnimatorCondition{AnimatorCondition::Kind::Trigger, name, 0};
}

}  // namespace

// The two transitions lead to work and sleep; none leads back to idle.
void BuildChefAnimator(engine::Animator& animator) {
    animator.AddState(AnimatorState{
        .name = "idle", .motion = ProceduralMotion{MotionKind::Bob, 0.6f, 0.06f, 0.0f}});
    animator.AddState(AnimatorState{
        .name = "work", .motion = ProceduralMotion{MotionKind::Squash, 2.2f, 0.06f, 0.0f}});
    animator.AddState(AnimatorState{
        .name = "sleep", .motion = ProceduralMotion{MotionKind::SleepTilt, 0.35f, 0.05f, -9.0f}});
    animator.AddTransition(
        AnimatorTransition{.from = "", .to = "work", .conditions = {Trigger("work")}});
    animator.AddTransition(
        AnimatorTransition{.from = "", .to = "sleep", .conditions = {Trigger("sleep")}});
}

void BuildWorkerAnimator(engine::Animator& animator, std::function<void()> onStand,
                         std::function<void()> onLeaveStand) {
    // The callbacks hang on the state rather than on a transition, so they run whichever way the
    // worker comes to stand or stops standing.
    animator.AddState(AnimatorState{.name = "idle",
                                    .motion = ProceduralMotion{MotionKind::Bob, 0.8f, 0.05f, 0.0f},
                                    .onEnter = std::move(onStand),
                                    .onExit = std::move(onLeaveStand)});
    animator.AddState(AnimatorState{
        .name = "walk", .motion = ProceduralMotion{MotionKind::WalkSway, 1.6f, 0.09f, 7.0f}});
    animator.AddState(AnimatorState{
        .name = "work", .motion = ProceduralMotion{MotionKind::Squash, 2.5f, 0.07f, 0.0f}});
    animator.AddTransition(
        AnimatorTransition{.from = "", .to = "work", .conditions = {Trigger("work")}});
    animator.AddTransition(
        AnimatorTransition{.from = "", .to = "idle", .conditions = {Trigger("idle")}});
    // Each direction has its own transition, so either integer alone can start the walk. The
    // condition holds for 0 and 1 alike and stays true until the integer is back at -1.
    for (const char* walk : {"walk_forward_carry", "walk_backward_carry"}) {
        animator.AddTransition(AnimatorTransition{
            .from = "",
            .to = "walk",
            .conditions = {AnimatorCondition{AnimatorCondition::Kind::IntGreater, walk, -1}}});
    }
    // Nobody walks before being told to.
    animator.SetInteger("walk_forward_carry", -1);
    // The value must be -1 and not 0, since 0 is greater than -1 and would already count as
    // walking.
    animator.SetInteger("walk_backward_carry", -1);
}

}  // namespace mg
