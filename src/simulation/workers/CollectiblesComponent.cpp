/*
 * Launches one picture after another from two holders taken in turn. Starting a stream sends the
 * first at once and sets the countdown to the next; Update runs it down by the frame time and
 * launches again at zero, for as long as playSequence stays set.
 */
#include "simulation/workers/CollectiblesComponent.h"

namespace mg {

void CollectiblesComponent::StartCollectibles(std::string_view sprite,
                                              CollectibleAnimateCollectDirection direction,
                                              engine::Vec2 targetObjectPosition,
                                              const engine::Node* sendingObject) {
    if (sprite_ != sprite) {
        sprite_ = std::string(sprite);
    }
    collectDirection_ = direction;
    targetObjectPosition_ = targetObjectPosition;
    sendingObject_ = sendingObject;
    playSequence = true;
    Emit();
}

void CollectiblesComponent::EndCollectibles() {
    playSequence = false;
}

void CollectiblesComponent::Update(double dt) {
    if (!playSequence) {
        return;
    }
    untilNext_ -= dt;
    if (untilNext_ <= 0.0) {
        Emit();
    }
}

void CollectiblesComponent::Emit() {
    untilNext_ = Collectible::maxAliveDuration;
    Collectible* holder = holders_[next_];
    // The turn passes even when nothing is launched, so a null holder costs one beat and not the
    // stream.
    next_ = (next_ + 1) % holders_.size();
    if (holder != nullptr && !sprite_.empty()) {
        holder->Start(sprite_, collectDirection_, targetObjectPosition_, sendingObject_);
    }
}

}  // namespace mg
