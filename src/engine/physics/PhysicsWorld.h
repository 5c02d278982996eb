// The trigger physics of the live scene, run once per fixed step.
//
// Step(dt): bodies integrate, then every active collider on a node with a
// Body (on the node or an ancestor) is tested against every active trigger
// collider of another node. The overlapping pairs, keyed (lower id, higher id),
// are collected and sorted; a pair new since the last step gets
// OnTriggerEnter, and every current pair (the new ones too, after all the
// enters) gets OnTriggerStay: a contact lasts from its first step. Both are
// delivered after the whole step is computed, to the awake components of both
// nodes. A pair that ends gets nothing. Before each call the pair is checked again (both
// colliders registered, both nodes not destroyed), so a callback that
// destroys or disables things is safe; destruction is deferred anyway.
//
// Colliders and bodies register themselves while active-and-enabled. The pair
// test is brute force: the game has tens of colliders, not thousands.
#pragma once

#include "engine/physics/Aabb.h"
#include "engine/scene/Vec2.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mg::engine {

class Body;
class BoxCollider;

class PhysicsWorld {
  public:
    void Step(double dt);

    // Colliders whose box contains the point, topmost (last registered) first.
    std::vector<BoxCollider*> OverlapPoint(Vec2 worldPoint) const;

    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t ContactCount() const { return contacts_.size(); }

    // Registration, used by the components themselves.
    std::uint64_t Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Add(Body& body);
    void Remove(Body& body);

  private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    // One usable collider of a step's pair search.
    struct Candidate {
        std::uint64_t id;
        const BoxCollider* collider;
        Aabb bounds;
        bool moving;
        // The body the collider moves with; none for a still one.
        const Body* body;
    };
    // The overlapping pairs of this step into `pairs` (cleared first).
    void FindOverlaps(std::vector<Pair>& pairs) const;
    void Deliver(const std::vector<Pair>& previous);
    BoxCollider* Lookup(std::uint64_t id) const;
    static bool IsMoving(const BoxCollider& collider);

    std::uint64_t lastId_ = 0;
    // Registration order is id order.
    std::vector<std::pair<std::uint64_t, BoxCollider*>> colliders_;
    std::vector<Body*> bodies_;
    std::vector<Pair> contacts_;
    // Buffers kept from step to step, so a steady step allocates nothing.
    std::vector<Body*> bodiesScratch_;
    std::vector<Pair> previousContacts_;
    mutable std::vector<Candidate> candidates_;
};

}  // namespace mg::engine
