// StaticData: the authored templates a start validates the saved records
// against: the economy with the three worlds' balancing data, the pre-world
// workstation list and the chef catalogue. Read-only for validation; the
// saved records never share objects with them (see CopyStaticDataToWorld.h).
#pragma once

#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/Workstations.h"

namespace mg {

struct StaticData {
    const Economy& economy;
    const Workstations& workstations;
    const ChefDataTruthList& chefs;
};

}  // namespace mg
