// Collectible: one small picture of carried goods in flight between a worker
// and a station (or the market, or the delivery door). COLLECT flies from
// the target to the worker, DEPOSIT from the worker to the target; the
// flight takes 0.5 s and follows the worker as it moves, then the picture
// rests 0.15 s and is gone (0.65 s in all).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <string_view>

namespace mg {

namespace engine {
class Sprite;
}

enum class CollectibleAnimateCollectDirection { COLLECT = 0, DEPOSIT = 1 };

class Collectible final : public engine::Component {
  public:
    static constexpr double maxAliveDuration = 0.65;

    explicit Collectible(engine::Sprite& sprite) : sprite_(sprite) {}

    // Shows the picture at its start and begins the flight. A target of
    // (0, 0) means none: the picture stays where it started.
    void Start(std::string_view picture, CollectibleAnimateCollectDirection direction,
               engine::Vec2 target, const engine::Node* sender);
    bool InFlight() const { return alive_ > 0.0; }

  protected:
    void Update(double dt) override;

  private:
    void Place();

    engine::Sprite& sprite_;
    CollectibleAnimateCollectDirection direction_ = CollectibleAnimateCollectDirection::COLLECT;
    engine::Vec2 target_{};
    const engine::Node* sender_ = nullptr;
    float t_ = 0.0f;
    double alive_ = 0.0;
};

}  // namespace mg
