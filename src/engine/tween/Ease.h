// Easing curves: map a normalised time t in [0, 1] to eased progress, with
// Ease(0) = 0 and Ease(1) = 1.
#pragma once

namespace mg::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

float ApplyEase(Ease ease, float t);

}  // namespace mg::engine
