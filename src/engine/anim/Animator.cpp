// The animator: transitions tried in order, hooks copied before they run (a
// hook may add states), the pose recomputed after every change.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {

namespace {

// CurrentState and PicturesOf return references, so their empty results need objects that outlive
// the call.
const std::string kNoState;
const std::vector<std::string> kNoPictures;

}  // namespace

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    if (states_.size() == 1 && IsAwake()) {
        // A first state added after waking is entered here, since Awake has already run; its enter
        // hook runs inside this call.
        Enter(0);
    }
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [name](const AnimatorState& s) { return s.name == name; });
}

void Animator::SetTrigger(std::string_view name) {
    // Found before made: a figure sets its parameters every frame, and a
    // name past the short-string size would allocate on each call.
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        it->second = true;
    } else {
        triggers_.emplace(std::string(name), true);
    }
}

// An unknown name is left out of the map, because a missing trigger already reads as not set.
void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        it->second = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto it = integers_.find(name); it != integers_.end()) {
        it->second = value;
    } else {
        integers_.emplace(std::string(name), value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

void Animator::SetLook(AnimatorLook look) {
    look_ = std::move(look);
    // Shows the new pictures at once instead of at the next Update; the phase is kept, so the
    // motion does not restart.
    Refresh();
}

// Playing the state that is already current restarts it, with both hooks run and the phase back at
// 0. If two states share a name, the one added first is found.
bool Animator::Play(std::string_view stateName) {
    const auto it =
        std::find_if(states_.begin(), states_.end(),
                     [stateName](const AnimatorState& s) { return s.name == stateName; });
    if (it == states_.end()) {
        return false;
    }
    Enter(static_cast<std::size_t>(it - states_.begin()));
    return true;
}

const std::string& Animator::CurrentState() const {
    const AnimatorState* state = Current();
    return state == nullptr ? kNoState : state->name;
}

void Animator::Awake() {
    // An earlier Play or Advance may already have entered a state, which waking must not replace.
    if (!states_.empty() && !entered_) {
        Enter(0);
    }
}

void Animator::Update(double dt) {
    Advance(dt);
}

void Animator::Advance(double dt) {
    if (states_.empty()) {
        return;
    }
    if (!entered_) {
        Enter(0);
    }
    const std::string& current = states_[current_].name;
    for (const AnimatorTransition& transition : transitions_) {
        // Without the `to != current` test, an any-state transition whose conditions stay true
        // would restart its own target every frame. A transition that names its `from` may still
        // lead back to the same state.
        const bool fromHere =
            transition.from.empty() ? transition.to != current : transition.from == current;
        if (fromHere && Holds(transition)) {
            // Triggers are cleared before Play so that one set again by a hook survives. If the
            // target state is unknown, the triggers are still used up and the search goes on.
            Consume(transition);
            if (Play(transition.to)) {
                // Hooks run by Play may have grown the vectors, so `current` and `transition` must
                // not be used after a successful switch.
                break;
            }
        }
    }
    // Also runs in the frame of a switch, so a new state is first shown at dt x speed, not at
    // phase 0.
    phase_ += dt * speed_;
    Refresh();
}

const AnimatorState* Animator::Current() const {
    return entered_ && current_ < states_.size() ? &states_[current_] : nullptr;
}

// Changes nothing, so a transition that only partly matches keeps its triggers. An empty condition
// list counts as true.
bool Animator::Holds(const AnimatorTransition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) {
                           const int value = GetInteger(c.parameter);
                           switch (c.kind) {
                               case AnimatorCondition::Kind::Trigger:
                                   return IsTriggerSet(c.parameter);
                               case AnimatorCondition::Kind::IntEquals:
                                   return value == c.value;
                               case AnimatorCondition::Kind::IntNotEquals:
                                   return value != c.value;
                               case AnimatorCondition::Kind::IntGreater:
                                   return value > c.value;
                               case AnimatorCondition::Kind::IntLess:
                                   return value < c.value;
                           }
                           return false;
                       });
}

void Animator::Consume(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.kind == AnimatorCondition::Kind::Trigger) {
            ResetTrigger(condition.parameter);
        }
    }
}

void Animator::Enter(std::size_t index) {
    // Hooks are copied out first: a hook may add states and move the vector.
    if (const AnimatorState* old = Current()) {
        if (auto onExit = old->onExit) {
            // The exit hook still sees the old state and phase; the enter hook below sees the new
            // state at phase 0.
            onExit();
        }
    }
    current_ = index;
    entered_ = true;
    phase_ = 0.0;
    if (auto onEnter = states_[current_].onEnter) {
        onEnter();
    }
    Refresh();
}

const std::vector<std::string>& Animator::PicturesOf(const AnimatorState& state) const {
    // An entry in the look wins even when its list is empty, and the state's own pictures are then
    // not used.
    if (const auto it = look_.find(state.name); it != look_.end()) {
        return it->second;
    }
    return state.pictures.empty() ? kNoPictures : state.pictures;
}

void Animator::Refresh() {
    const AnimatorState* state = Current();
    if (state == nullptr) {
        return;
    }
    state->motion.Evaluate(phase_, pose_);
    const std::vector<std::string>& pictures = PicturesOf(*state);
    if (pictures.empty()) {
        pose_.picture.clear();
        return;
    }
    const double frame = std::floor(phase_ * static_cast<double>(state->framesPerSecond));
    // Phase 1.4 at 6 pictures per second gives frame 8, and with three pictures 8 % 3 picks index
    // 2. The empty case has returned above, so the modulo never divides by zero, and max keeps a
    // negative frame out of the unsigned cast.
    const auto index = static_cast<std::size_t>(std::max(0.0, frame)) % pictures.size();
    pose_.picture = pictures[index];
}

}  // namespace mg::engine
