// Collider bounds and registration: registered while active-and-enabled.
#include "engine/physics/BoxCollider.h"

#include "engine/app/App.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace mg::engine {

BoxCollider::~BoxCollider() {
    Unregister();
}

Aabb BoxCollider::WorldBounds() const {
    const Node& node = GetNode();
    const Vec2 scale = node.WorldScale();
    // The offset keeps the scale's sign while the size below drops it, so a mirrored node moves
    // its box to the other side but min stays below max. Scale x -2, offset 0.5 and size 1 give a
    // centre 1 unit left and a width of 2.
    const Vec2 center = node.WorldPosition() + Vec2::Scale(offset_, scale);
    const Vec2 size{size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)};
    return Aabb::FromCenter(center, size);
}

void BoxCollider::OnEnable() {
    if (world_ == nullptr && HasApp()) {
        world_ = &GetApp().Physics();
        // Enabling again brings a new, higher id.
        id_ = world_->Add(*this);
    }
}

void BoxCollider::OnDisable() {
    Unregister();
}

void BoxCollider::OnDestroy() {
    Unregister();
}

void BoxCollider::Unregister() {
    if (world_ != nullptr) {
        world_->Remove(*this);
        world_ = nullptr;
    }
}

}  // namespace mg::engine
