// WorldData: one city's whole state, an element of Economy.AllWorlds.
//
// Nested records and list elements are shared_ptr: views keep references to
// them across a reload (the reader overwrites them in place), and right after
// migration a world and the economy's single-world fields share the same
// objects. A default-made world leaves its nested records null, like a record
// not yet read; CreateEmptyWorldData makes the usable blank world.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/observable/Observable.h"
#include "data/records/BoostData.h"
#include "data/records/ChefData.h"
#include "data/records/ChefHiringData.h"
#include "data/records/DeliveryStatsData.h"
#include "data/records/IdleManagerData.h"
#include "data/records/MarketStatsData.h"
#include "data/records/WorkerData.h"
#include "data/records/WorkerSpeedCurveData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldType.h"

#include <memory>
#include <string>
#include <vector>

namespace mg {

class WorldData {
  public:
    // "New York", "Tokyo" or "Mexico City"; empty in the blank world.
    std::string WorldName;
    Observable<bool> UnlockedWorld;
    // Amount text: the cash price of the world.
    std::string UnlockCost;
    std::vector<std::shared_ptr<WorkerData>> deliveryWorkerList;
    std::vector<std::shared_ptr<WorkerData>> marketWorkerList;
    // Amount texts: what one worker moves per trip.
    std::string marketWorkerAmountToPickup;
    std::string deliveryWorkerMaxPickup;
    std::shared_ptr<MarketStatsData> marketStatsData;
    std::shared_ptr<DeliveryStatsData> deliveryStatsData;
    std::shared_ptr<WorkerSpeedCurveData> workerSpeedCurveData;
    // Amount text: idle cash per minute.
    Observable<std::string> idleCashRate;
    Observable<float> marketWorkerEfficiency;
    Observable<float> deliveryWorkerEfficiency;
    std::shared_ptr<BoostData> boostData;
    std::vector<std::shared_ptr<ChefData>> chefDatas;
    std::shared_ptr<ChefHiringData> hiringData;
    // Top to bottom.
    std::vector<std::shared_ptr<WorkstationData>> workstationList;
    std::shared_ptr<IdleManagerData> idleManagerData;
    // The divisor of the idle cash rate; a constant, never written.
    static inline const BigDouble idleFactor{15};

    // A blank world: one worker per crew, level-1 stations with one worker,
    // fresh boost, idle manager and hiring records, no chefs, no workstations
    // and no name. Static data (price, costs, speed table) is left for the
    // world's template to fill; the speed table is a zeroed record rather
    // than none, so formulas reading it never meet a null.
    static std::shared_ptr<WorldData> CreateEmptyWorldData();

    // True for a world with a name; the blank world is never loaded.
    bool LoadedWorld() const noexcept { return !WorldName.empty(); }
    // The world's city, from its name in any letter case. Throws
    // std::invalid_argument "World: <lower-case name> is invalid" otherwise.
    WorldType CurrentWorld() const;

    template <class V>
    void Fields(V& v) {
        v("WorldName", WorldName);
        v("UnlockedWorld", UnlockedWorld);
        v("UnlockCost", UnlockCost);
        v("deliveryWorkerList", deliveryWorkerList);
        v("marketWorkerList", marketWorkerList);
        v("marketWorkerAmountToPickup", marketWorkerAmountToPickup);
        v("deliveryWorkerMaxPickup", deliveryWorkerMaxPickup);
        v("marketStatsData", marketStatsData);
        v("deliveryStatsData", deliveryStatsData);
        v("workerSpeedCurveData", workerSpeedCurveData);
        v("idleCashRate", idleCashRate);
        v("marketWorkerEfficiency", marketWorkerEfficiency);
        v("deliveryWorkerEfficiency", deliveryWorkerEfficiency);
        v("boostData", boostData);
        v("chefDatas", chefDatas);
        v("hiringData", hiringData);
        v("workstationList", workstationList);
        v("idleManagerData", idleManagerData);
    }
};

}  // namespace mg
