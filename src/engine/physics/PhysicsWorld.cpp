// Brute-force pair search over the registered colliders (kept in id order, so
// pairs come out sorted and binary search finds last step's pairs), then
// delivery with each pair looked up again by id before every call.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentCalls.h"

#include <algorithm>

namespace mg::engine {

namespace {

// Contacts reach every awake component of the node, enabled or not, so a
// disabled behaviour can switch itself on in response.
// By index over the components there were when the call began: a callback
// may add components (which append) but never frees any during the step, and
// a kitchen of forty workers makes hundreds of these calls a step, too many
// to copy the list for each.
template <class Fn>
void ForEachListener(Node& node, Fn&& fn) {
    const std::size_t count = node.Components().size();
    for (std::size_t i = 0; i < count && i < node.Components().size(); ++i) {
        Component* component = node.Components()[i].get();
        if (component->IsAwake() && !component->IsDestroyed()) {
            fn(*component);
        }
    }
}

bool Usable(const BoxCollider* collider) {
    return collider != nullptr && !collider->GetNode().IsDestroyed() &&
           collider->IsActiveAndEnabled();
}

}  // namespace

void PhysicsWorld::Step(double dt) {
    // A copy: a body may be removed while another one moves. The buffer is
    // kept, so a steady step allocates nothing for it.
    bodiesScratch_.assign(bodies_.begin(), bodies_.end());
    for (Body* body : bodiesScratch_) {
        if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end() &&
            !body->IsKinematic()) {
            body->Integrate(dt);
        }
    }
    // Last step's contacts move aside; this step's are found in their place.
    std::swap(previousContacts_, contacts_);
    FindOverlaps(contacts_);
    Deliver(previousContacts_);
}

std::vector<BoxCollider*> PhysicsWorld::OverlapPoint(Vec2 worldPoint) const {
    std::vector<BoxCollider*> hits;
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        if (Usable(it->second) && it->second->WorldBounds().Contains(worldPoint)) {
            hits.push_back(it->second);
        }
    }
    return hits;
}

std::uint64_t PhysicsWorld::Add(BoxCollider& collider) {
    const std::uint64_t id = ++lastId_;
    colliders_.emplace_back(id, &collider);
    return id;
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    std::erase_if(colliders_, [&collider](const auto& entry) { return entry.second == &collider; });
}

void PhysicsWorld::Add(Body& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) {
        bodies_.push_back(&body);
    }
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(bodies_, &body);
}

bool PhysicsWorld::IsMoving(const BoxCollider& collider) {
    const Body* body = collider.GetNode().GetComponentInParent<Body>();
    return body != nullptr && body->IsActiveAndEnabled();
}

void PhysicsWorld::FindOverlaps(std::vector<Pair>& pairs) const {
    std::vector<Candidate>& candidates = candidates_;
    candidates.clear();
    for (const auto& [id, collider] : colliders_) {
        if (Usable(collider)) {
            const Body* body = collider->GetNode().GetComponentInParent<Body>();
            candidates.push_back(
                {id, collider, collider->WorldBounds(), IsMoving(*collider), body});
        }
    }
    // colliders_ is in id order, so pairs come out sorted.
    pairs.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            const Candidate& a = candidates[i];
            const Candidate& b = candidates[j];
            const bool triggerPair = a.collider->IsTrigger() || b.collider->IsTrigger();
            const bool movingPair = a.moving || b.moving;
            // Colliders of one node, or of one body, are one thing: no contact.
            const bool oneThing = &a.collider->GetNode() == &b.collider->GetNode() ||
                                  (a.body != nullptr && a.body == b.body);
            if (triggerPair && movingPair && !oneThing && a.bounds.Overlaps(b.bounds)) {
                pairs.emplace_back(a.id, b.id);
            }
        }
    }
}

BoxCollider* PhysicsWorld::Lookup(std::uint64_t id) const {
    const auto it =
        std::lower_bound(colliders_.begin(), colliders_.end(), id,
                         [](const auto& entry, std::uint64_t key) { return entry.first < key; });
    return it != colliders_.end() && it->first == id ? it->second : nullptr;
}

void PhysicsWorld::Deliver(const std::vector<Pair>& previous) {
    // Re-checked before every call: an earlier callback may have disabled or
    // destroyed either side.
    const auto call = [this](const Pair& pair, bool enter) {
        BoxCollider* a = Lookup(pair.first);
        BoxCollider* b = Lookup(pair.second);
        if (!Usable(a) || !Usable(b)) {
            return;
        }
        ForEachListener(a->GetNode(), [&](Component& c) {
            enter ? ComponentCalls::TriggerEnter(c, *b) : ComponentCalls::TriggerStay(c, *b);
        });
        if (!Usable(a) || !Usable(b)) {
            return;
        }
        ForEachListener(b->GetNode(), [&](Component& c) {
            enter ? ComponentCalls::TriggerEnter(c, *a) : ComponentCalls::TriggerStay(c, *a);
        });
    };
    // contacts_ stays as it is until the next step: callbacks only add and
    // remove colliders, which the look-ups above see.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        if (!std::binary_search(previous.begin(), previous.end(), contacts_[i])) {
            call(contacts_[i], true);
        }
    }
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        call(contacts_[i], false);
    }
}

}  // namespace mg::engine
