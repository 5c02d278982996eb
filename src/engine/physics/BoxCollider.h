// An axis-aligned box on a node: a trigger (a station's box, the market) or
// the solid shape of a moving body (a worker). The box is centred on the node's
// world position plus `offset`, both scaled by the node's world scale; rotation
// is ignored. It takes part in contacts while active-and-enabled, and in tap
// hit tests (PhysicsWorld::OverlapPoint) the same way.
#pragma once

#include "engine/physics/Aabb.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace mg::engine {

class PhysicsWorld;

class BoxCollider : public Component {
  public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}, Vec2 offset = {}, bool isTrigger = false)
        : size_(size), offset_(offset), isTrigger_(isTrigger) {}
    ~BoxCollider() override;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    Aabb WorldBounds() const;
    // Registration order; contact order follows it, so runs are repeatable.
    std::uint64_t Id() const { return id_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unregister();

    Vec2 size_;
    Vec2 offset_;
    bool isTrigger_;
    std::uint64_t id_ = 0;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace mg::engine
