// CollectiblesComponent: the stream of goods a worker sends or receives while
// it works at a stop: one picture every 0.65 s while the stream plays, each
// flying for 0.5 s (Collectible). EndCollectibles() lets the one in flight
// finish and starts no more.
//
// The holders are a pool of two made with the worker (a flight never
// overlaps more than one other), so a kitchen at work creates no nodes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "simulation/workers/Collectible.h"

#include <array>
#include <string>
#include <string_view>

namespace mg {

class CollectiblesComponent final : public engine::Component {
  public:
    void SetHolders(std::array<Collectible*, 2> holders) { holders_ = holders; }

    void StartCollectibles(std::string_view sprite, CollectibleAnimateCollectDirection direction,
                           engine::Vec2 targetObjectPosition, const engine::Node* sendingObject);
    void EndCollectibles();

    bool playSequence = false;

  protected:
    void Update(double dt) override;

  private:
    void Emit();

    std::array<Collectible*, 2> holders_{};
    std::string sprite_;
    CollectibleAnimateCollectDirection collectDirection_ =
        CollectibleAnimateCollectDirection::COLLECT;
    engine::Vec2 targetObjectPosition_{};
    const engine::Node* sendingObject_ = nullptr;
    double untilNext_ = 0.0;
    std::size_t next_ = 0;
};

}  // namespace mg
