// ChefBookletDetail: one entry of the chef booklet: a station, its level, its
// share of the world's income, and the chef cooking there (or that nobody
// does). Children: ProfileImageObject, StationText, ChefNameText, TierText,
// ContributionText, ChefPassiveEffects.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <string>

namespace mg {

class ChefBookletDetail final : public engine::Component {
  public:
    void SetDetails(const ChefData* chef, const WorkstationData& station,
                    const std::string& contribution, WorldType worldType);
};

ChefBookletDetail& BuildChefBookletDetail(engine::Node& parent, std::string name,
                                          engine::Vec2 size);

}  // namespace mg
