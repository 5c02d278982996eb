// DragVelocity: how fast a finger was moving when it let go.
//
// A release is judged by the last moments of the drag, not the whole of it and
// not the final step alone: a finger that slides and then rests before lifting
// should stop the camera, and one step is too noisy to aim a glide with (a
// lift often reports the same place as the last move, which reads as zero).
// So the drag keeps its recent (time, height) samples and the velocity is the
// travel across the newest kWindowSeconds of them.
#pragma once

#include <vector>

namespace mg {

class DragVelocity {
  public:
    static constexpr double kWindowSeconds = 0.1;

    void Clear() { samples_.clear(); }
    // Samples arrive in time order; older ones than the window are dropped.
    void Add(double seconds, float height);
    // Units per second over the window; 0 with fewer than two samples or no
    // time between them.
    float Velocity() const;

  private:
    struct Sample {
        double seconds = 0.0;
        float height = 0.0f;
    };
    std::vector<Sample> samples_;
};

}  // namespace mg
