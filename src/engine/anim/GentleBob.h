// Bobs its node up and down around where it was placed. Each copy takes its own
// phase, so a row of pictures ripples instead of jumping together. For a node
// of its own (a picture on a loading screen); a figure with an Animator bobs
// through its ProceduralMotion instead.
#pragma once

#include "engine/scene/Component.h"

namespace mg::engine {

class GentleBob : public Component {
  public:
    GentleBob(float height, double phase) : height_(height), phase_(phase) {}

  protected:
    void Start() override;
    void Update(double dt) override;

  private:
    float height_;
    double phase_;
    double time_ = 0.0;
    float baseY_ = 0.0f;
};

}  // namespace mg::engine
