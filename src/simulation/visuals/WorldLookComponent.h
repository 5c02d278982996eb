// WorldLookComponent: the base of every view piece that dresses itself in the
// selected world's look (door pictures, station backgrounds, the top map and
// the floor).
//
// It follows Economy.SelectedWorldName from its Start on; each notification,
// repeats included, calls ApplyWorld with the city of the selected world.
// While the selected world is the blank one, or its name is no city, nothing
// is applied: the piece keeps its last look (a damaged name is logged once
// per notification, not shown as some other city).
#pragma once

#include "base/Subscription.h"
#include "data/records/Economy.h"
#include "data/records/WorldType.h"
#include "engine/scene/Component.h"

#include <optional>

namespace mg {

class WorldLookComponent : public engine::Component {
  public:
    explicit WorldLookComponent(Economy& economy) : economy_(economy) {}

    // The city last applied; empty before the first.
    std::optional<WorldType> ShownWorld() const { return world_; }

  protected:
    void Start() override;
    virtual void ApplyWorld(WorldType world) = 0;
    // Applies the current city again, for pieces that also follow their own
    // record.
    void Reapply();
    Economy& GetEconomy() const { return economy_; }

  private:
    std::optional<WorldType> SelectedCity() const;

    Economy& economy_;
    std::optional<WorldType> world_;
    Subscription selectedWorld_;
};

}  // namespace mg
