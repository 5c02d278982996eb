/*
 * Moves a reusable picture between a worker's node and a fixed target. Start sets the flight up
 * and activates the node; Update counts the lifetime down, advances the progress and lets Place
 * compute the position, then deactivates the node when time runs out.
 */
#include "simulation/workers/Collectible.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mg {

void Collectible::Start(std::string_view picture, CollectibleAnimateCollectDirection direction,
                        engine::Vec2 target, const engine::Node* sender) {
    if (sprite_.Picture() != picture) {
        sprite_.SetPicture(std::string(picture));
    }
    direction_ = direction;
    target_ = target;
    // Not owned, and read on each frame of the flight, so the node must outlive it.
    sender_ = sender;
    t_ = 0.0f;
    alive_ = maxAliveDuration;
    GetNode().SetActive(true);
    // A deposit without a sender has no worker to start from, so it appears at the target.
    GetNode().SetWorldPosition(direction == CollectibleAnimateCollectDirection::DEPOSIT && sender
                                   ? sender->WorldPosition()
                                   : target);
}

void Collectible::Update(double dt) {
    if (alive_ <= 0.0) {
        return;
    }
    alive_ -= dt;
    if (alive_ <= 0.0) {
        // The holder's scheduled removal: this one is parked for reuse.
        t_ = 0.0f;
        target_ = {};
        sender_ = nullptr;
        GetNode().SetActive(false);
        return;
    }
    if (sender_ == nullptr || (target_.x == 0.0f && target_.y == 0.0f)) {
        return;
    }
    // At 0.1 s per frame the progress grows by 0.2 and reaches 1 after five frames; the clamp
    // holds it there.
    t_ = std::clamp(t_ + 2.0f * static_cast<float>(dt), 0.0f, 1.0f);
    Place();
}

void Collectible::Place() {
    // Read anew each frame, so a collected picture stays with a walking worker even while it
    // rests.
    const engine::Vec2 worker = sender_->WorldPosition();
    const bool collect = direction_ == CollectibleAnimateCollectDirection::COLLECT;
    const engine::Vec2 from = collect ? target_ : worker;
    const engine::Vec2 to = collect ? worker : target_;
    engine::Vec2 at{from.x + (to.x - from.x) * t_, from.y + (to.y - from.y) * t_};
    // A small hop over the straight line, so goods are tossed, not slid; the
    // line itself stays the linear one.
    at.y += 0.45f * std::sin(t_ * 3.14159265f);
    // Halfway the hop lifts the picture by its full 0.45; at both ends it adds practically
    // nothing.
    GetNode().SetWorldPosition(at);
    // The scale grows from 0.75 to 1, quickly at first.
    GetNode().SetLocalScale(0.75f + 0.25f * engine::ApplyEase(engine::Ease::OutSine, t_));
}

}  // namespace mg
