// ChefCopies: the two ways a fresh chef record is made.
//
// A workstation never shares its chef with a world's chef list or the
// catalogue: it holds its own copy, so editing a hired chef later leaves the
// station as it was until the chef is assigned again. These live here, below
// the catalogue, because assigning a chef to a workstation needs them too.
#pragma once

#include "data/records/ChefData.h"

#include <memory>

namespace mg {

// A new record with all eight fields of `chef`.
std::shared_ptr<ChefData> CopyChef(const ChefData& chef);

// "No chef": empty name and station, zero factors and seconds, tier 0,
// kind Unassigned, sex Male.
std::shared_ptr<ChefData> EmptyChef();

}  // namespace mg
