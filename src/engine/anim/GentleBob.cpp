#include "engine/anim/GentleBob.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace mg::engine {

namespace {
// One full rise and fall, in seconds: slow enough to read as breathing.
constexpr double kPeriodSeconds = 2.4;
}  // namespace

void GentleBob::Start() {
    baseY_ = GetNode().LocalPosition().y;
}

void GentleBob::Update(double dt) {
    time_ += dt;
    const double wave = std::sin(time_ * 2.0 * std::numbers::pi / kPeriodSeconds + phase_);
    const auto position = GetNode().LocalPosition();
    GetNode().SetLocalPosition(position.x, baseY_ + height_ * static_cast<float>(wave));
}

}  // namespace mg::engine
