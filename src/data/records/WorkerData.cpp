/*
 * Builds a worker whose index and load differ from the struct's own defaults: -1 instead of 0, and
 * a zero amount instead of an empty text.
 */
#include "data/records/WorkerData.h"

#include "data/amounts/CurrencyUtil.h"

namespace mg {

std::shared_ptr<WorkerData> WorkerData::CreateNewWorkerData(WorkerType workerType) {
    auto worker = std::make_shared<WorkerData>();
    worker->workstationPositionIndex = -1;
    worker->direction = WorkerDirection::None;
    worker->amountHold = std::string(CurrencyUtil::Zero);
    worker->workerType = workerType;
    worker->isWorking = false;
    return worker;
}

}  // namespace mg
