// The parts of an animator's graph: states (a motion, the pictures shown,
// enter and exit hooks) and transitions guarded by conditions on its
// parameters (named triggers, integers).
#pragma once

#include "engine/anim/ProceduralMotion.h"

#include <functional>
#include <string>
#include <vector>

namespace mg::engine {

struct AnimatorState {
    std::string name;
    ProceduralMotion motion;
    // Pictures cycled at framesPerSecond × speed; one picture is a still.
    // A look (Animator::SetLook) may replace them.
    std::vector<std::string> pictures;
    float framesPerSecond = 6.0f;
    std::function<void()> onEnter;
    std::function<void()> onExit;
};

struct AnimatorCondition {
    enum class Kind { Trigger, IntEquals, IntNotEquals, IntGreater, IntLess };
    Kind kind = Kind::Trigger;
    std::string parameter;
    int value = 0;
};

struct AnimatorTransition {
    // Empty: from any state (but not into the state it already is in).
    std::string from;
    std::string to;
    // All must hold; the triggers among them are consumed when it fires.
    std::vector<AnimatorCondition> conditions;
};

}  // namespace mg::engine
