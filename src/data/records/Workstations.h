// Workstations: the top record of the workstation file, the station list from
// before the game had several worlds. Validation and the migration of old
// saves are its only readers.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/WorkstationData.h"

#include <memory>
#include <vector>

namespace mg {

struct Workstations {
    std::vector<std::shared_ptr<WorkstationData>> workstationList;
    // The divisor of the idle cash rate; a constant, never written.
    static inline const BigDouble idleFactor{15};

    template <class V>
    void Fields(V& v) {
        v("workstationList", workstationList);
    }
};

}  // namespace mg
