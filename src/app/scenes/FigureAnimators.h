// FigureAnimators: the animator graphs of the kitchen's figures.
//
// A chef stands ("idle", a slow bob), cooks ("work", a squash and stretch)
// or dozes ("sleep", leaning over, breathing); the triggers "work" and
// "sleep" move it. A worker stands ("idle", a small bob), walks ("walk", a
// swaying step) or works at a stop ("work", a quick squash); "work" and
// "idle" are triggers, and a walk integer above -1 (0 empty-handed, 1
// carrying) makes it walk. Every motion is a sine of the animation's phase,
// so it eases in and out by nature.
#pragma once

#include <functional>

namespace mg::engine {
class Animator;
}

namespace mg {

void BuildChefAnimator(engine::Animator& animator);

// `onStand` / `onLeaveStand` run as the worker enters and leaves standing
// (its outline hooks).
void BuildWorkerAnimator(engine::Animator& animator, std::function<void()> onStand,
                         std::function<void()> onLeaveStand);

}  // namespace mg
