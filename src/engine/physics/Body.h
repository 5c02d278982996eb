// A simple moving body: velocity, linear damping and accelerations that act
// for one fixed step. It moves its node in the fixed steps (semi-implicit
// Euler, then damping v *= 1 / (1 + dt * damping)), and marks the node's
// colliders as the moving side of trigger contacts. Gravity does not exist.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

class PhysicsWorld;

class Body : public Component {
  public:
    Body() = default;
    ~Body() override;

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping) { linearDamping_ = damping < 0.0f ? 0.0f : damping; }
    // Applied during the next fixed step only: v += a * dt.
    void AddAcceleration(Vec2 acceleration) { pendingAcceleration_ += acceleration; }
    // Changes the velocity at once.
    void AddImpulse(Vec2 deltaVelocity) { velocity_ += deltaVelocity; }
    // A kinematic body is moved by its owner's code (a walking worker) and only
    // marks its node for contacts; it integrates nothing.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }

    // One fixed step of integration; called by the physics world.
    void Integrate(double dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unregister();

    Vec2 velocity_{};
    Vec2 pendingAcceleration_{};
    float linearDamping_ = 0.0f;
    bool kinematic_ = false;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace mg::engine
