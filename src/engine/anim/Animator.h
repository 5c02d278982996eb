// A small state machine driving a figure's procedural animation.
//
// Parameters are named triggers (set until a transition consumes them or they
// are reset) and integers. Each Update the transitions are tried in the order
// they were added, those from the current state and those from any state
// alike; the first whose conditions hold fires: the old state's exit hook
// runs, the new state's enter hook, the phase restarts. At most one transition
// fires per frame, so a state is always shown at least one frame.
//
// The phase advances by dt × speed; the current state's motion and pictures
// turn it into the Pose() a sprite reads. A "look" swaps the pictures per state
// (the same chef animator shows any chef's pictures).
#pragma once

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorState.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mg::engine {

// Pictures per state name; states missing from it keep their own.
using AnimatorLook = std::map<std::string, std::vector<std::string>, std::less<>>;

class Animator : public Component {
  public:
    Animator() = default;

    // The first state added is the default, entered when the animator wakes.
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);
    bool HasState(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    // 0 for integers never set.
    int GetInteger(std::string_view name) const;

    void SetSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
    float Speed() const { return speed_; }

    void SetLook(AnimatorLook look);
    const AnimatorLook& Look() const { return look_; }

    // Jumps to a state at once (hooks run); false for unknown names.
    bool Play(std::string_view stateName);
    // Empty before any state exists.
    const std::string& CurrentState() const;
    double Phase() const { return phase_; }
    const AnimationPose& Pose() const { return pose_; }

    // Runs transitions and the motion for `dt` seconds; Update calls it.
    void Advance(double dt);

  protected:
    void Awake() override;
    void Update(double dt) override;

  private:
    const AnimatorState* Current() const;
    bool Holds(const AnimatorTransition& transition) const;
    void Consume(const AnimatorTransition& transition);
    void Enter(std::size_t index);
    void Refresh();
    const std::vector<std::string>& PicturesOf(const AnimatorState& state) const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, int, std::less<>> integers_;
    AnimatorLook look_;
    std::size_t current_ = 0;
    bool entered_ = false;
    float speed_ = 1.0f;
    double phase_ = 0.0;
    AnimationPose pose_;
};

}  // namespace mg::engine
