// ChefDetail: one chef's card: face, name, tier, what the chef improves, and
// an Assign / Unassign button. The hire dialog uses one as the card of the
// chef working at its station and one per list row; the shop's super chef
// cards hide the button.
//
// Children: ProfileImageObject, NameText, TierText, ChefPassiveEffects,
// AssignButton (its label "Label").
#pragma once

#include "data/records/ChefData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <functional>
#include <memory>
#include <string>

namespace mg {

class ChefDetail final : public engine::Component {
  public:
    std::shared_ptr<ChefData> chef;
    WorldType worldType = WorldType::NONE;
    std::function<void(std::shared_ptr<ChefData>)> OnAssignButtonTap;

    void SetChef(std::shared_ptr<ChefData> shown);
    // "Unassign" when the card's chef works at `workstation`, else "Assign".
    void UpdateDetailForWorkstation(const WorkstationData& workstation);
    void HideAssignButton();
    void AssignTap();
};

// A card of the given size as a child of `parent`, named `name`.
ChefDetail& BuildChefDetail(engine::Node& parent, std::string name, engine::Vec2 size);

}  // namespace mg
