// WorkstationUtil: how a market worker shares its load down the column.
#pragma once

#include "data/records/WorkstationData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

class WorkstationUtil {
  public:
    // The part of one load left at each bought station: the load divided by
    // the number of active stations. With none active the division is by
    // zero and the text is not a finite amount, which no station ever
    // receives since none is active.
    static std::string MarketWorkerDropoffAmount(
        std::string_view totalPickupAmount,
        const std::vector<std::shared_ptr<WorkstationData>>& workstations);
};

}  // namespace mg
