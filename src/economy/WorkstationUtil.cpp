/*
 * Splits a pickup amount evenly over the active workstations: with four stations, one of them
 * inactive, a load of 90 is divided by 3, giving 30.
 */
#include "economy/WorkstationUtil.h"

#include "data/amounts/CurrencyUtil.h"

#include <algorithm>

namespace mg {

std::string WorkstationUtil::MarketWorkerDropoffAmount(
    std::string_view totalPickupAmount,
    const std::vector<std::shared_ptr<WorkstationData>>& workstations) {
    const auto active = std::count_if(workstations.begin(), workstations.end(),
                                      [](const auto& w) { return w->isActive.Value(); });
    return CurrencyUtil::Divide(totalPickupAmount, std::to_string(active));
}

}  // namespace mg
