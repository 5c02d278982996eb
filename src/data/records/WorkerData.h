// WorkerData: one market or delivery worker, saved so a crew resumes where it
// was (position, direction, load).
#pragma once

#include "data/records/WorkerDirection.h"
#include "data/records/WorkerType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mg {

struct WorkerData {
    // Workstation the worker is at or heading to; -1 at its home station.
    std::int32_t workstationPositionIndex = 0;
    WorkerDirection direction = WorkerDirection::None;
    // Amount text of what the worker carries.
    std::string amountHold;
    WorkerType workerType = WorkerType::Market;
    bool isWorking = false;

    // A worker standing at its home station with empty hands.
    static std::shared_ptr<WorkerData> CreateNewWorkerData(WorkerType workerType);

    template <class V>
    void Fields(V& v) {
        v("workstationPositionIndex", workstationPositionIndex);
        v("direction", direction);
        v("amountHold", amountHold);
        v("workerType", workerType);
        v("isWorking", isWorking);
    }
};

}  // namespace mg
