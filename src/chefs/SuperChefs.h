// SuperChefs: the chefs bought for super cash, shared by every world.
//
// Super chefs are matched by name: the shop adds the catalogue's own record,
// and a station anywhere holds a copy of it while the chef works there.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/Economy.h"

#include <memory>
#include <string_view>

namespace mg {

void BuySuperChef(Economy& economy, std::shared_ptr<ChefData> chef);
// A super chef of the chef's name has been bought.
bool HasSuperChef(const Economy& economy, const ChefData& chef);
bool HiredSuperChef(const Economy& economy, std::string_view name);
bool HasSuperChefs(const Economy& economy);
// Every bought super chef of that name is free again.
void UnassignSuperChef(Economy& economy, std::string_view name);

}  // namespace mg
