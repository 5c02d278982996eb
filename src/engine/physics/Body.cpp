// Body integration and registration with the app's physics world.
#include "engine/physics/Body.h"

#include "engine/app/App.h"
#include "engine/physics/PhysicsWorld.h"

namespace mg::engine {

Body::~Body() {
    // Harmless after OnDisable or OnDestroy, since Unregister clears world_ and a second call does
    // nothing.
    Unregister();
}

void Body::Integrate(double dt) {
    const auto step = static_cast<float>(dt);
    velocity_ += pendingAcceleration_ * step;
    pendingAcceleration_ = {};
    // Dividing rather than subtracting keeps the factor above zero, so strong damping slows the
    // body without reversing it: damping 5 with a step of 0.02 gives 1 / 1.1, about 0.91.
    velocity_ *= 1.0f / (1.0f + step * linearDamping_);
    Node& node = GetNode();
    node.SetWorldPosition(node.WorldPosition() + velocity_ * step);
}

void Body::OnEnable() {
    if (world_ == nullptr && HasApp()) {
        world_ = &GetApp().Physics();
        world_->Add(*this);
    }
}

void Body::OnDisable() {
    Unregister();
}

void Body::OnDestroy() {
    Unregister();
}

void Body::Unregister() {
    if (world_ != nullptr) {
        world_->Remove(*this);
        world_ = nullptr;
    }
}

}  // namespace mg::engine
