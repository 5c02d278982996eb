/*
 * Takes the slope between the oldest and newest kept samples, so those in between do not affect
 * the speed.
 */
#include "simulation/camera/DragVelocity.h"

#include <algorithm>

namespace mg {

void DragVelocity::Add(double seconds, float height) {
    samples_.push_back(Sample{seconds, height});
    std::erase_if(samples_, [seconds](const Sample& sample) {
        return seconds - sample.seconds > kWindowSeconds;
    });
}

float DragVelocity::Velocity() const {
    if (samples_.size() < 2) {
        return 0.0f;
    }
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    const double elapsed = last.seconds - first.seconds;
    // Heights 10 and 40 taken 0.05 s apart give 600.
    return elapsed > 0.0 ? static_cast<float>((last.height - first.height) / elapsed) : 0.0f;
}

}  // namespace mg
