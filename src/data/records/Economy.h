// Economy: the top record of the economy file: the player's money, the
// selected world, every world's state and the super chefs.
//
// The single-world fields after SuperChefs are the state of saves from before
// worlds existed. They stay in the record and the file: migration moves them
// into "New York" and validation keeps them repaired.
//
// Money changes only through the add and subtract operations below, which set
// (and so notify) the observable texts; callers test CanPurchase... first, as
// no lower bound is enforced here. Amounts are compared numerically ("9" is
// less than "10").
//
// World look-up goes through an index by WorldName, built on first use. The
// reader keeps list elements in place but may rename, append or drop worlds,
// so a look-up that misses, finds a renamed world, or finds the list shorter
// than the index rebuilds the index once before answering.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/observable/Observable.h"
#include "data/records/BoostData.h"
#include "data/records/ChefData.h"
#include "data/records/ChefHiringData.h"
#include "data/records/DeliveryStatsData.h"
#include "data/records/MarketStatsData.h"
#include "data/records/WorkerData.h"
#include "data/records/WorkerSpeedCurveData.h"
#include "data/records/WorldData.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mg {

class Economy {
  public:
    // Amount texts.
    Observable<std::string> netWorth;
    Observable<std::string> superCash;
    // Empty in saves from before worlds existed.
    Observable<std::string> SelectedWorldName;
    // In the order the worlds were added.
    std::vector<std::shared_ptr<WorldData>> AllWorlds;
    // Shared by all worlds.
    std::vector<std::shared_ptr<ChefData>> SuperChefs;
    // Single-world copies (see above).
    std::vector<std::shared_ptr<WorkerData>> deliveryWorkerList;
    std::vector<std::shared_ptr<WorkerData>> marketWorkerList;
    std::string marketWorkerAmountToPickup;
    std::string deliveryWorkerMaxPickup;
    std::shared_ptr<MarketStatsData> marketStatsData;
    std::shared_ptr<DeliveryStatsData> deliveryStatsData;
    std::shared_ptr<WorkerSpeedCurveData> workerSpeedCurveData;
    Observable<std::string> idleCashRate;
    Observable<float> marketWorkerEfficiency;
    Observable<float> deliveryWorkerEfficiency;
    std::shared_ptr<BoostData> boostData;
    std::vector<std::shared_ptr<ChefData>> chefDatas;
    std::shared_ptr<ChefHiringData> hiringData;

    // The world named exactly so. Validation guarantees the three cities
    // exist; any other name throws std::out_of_range naming it.
    std::shared_ptr<WorldData> World(std::string_view worldName);
    // The world SelectedWorldName names, or a new blank world (not added to
    // AllWorlds, never saved) when none has that name.
    std::shared_ptr<WorldData> SelectedWorld();
    // Rebuilds the index from AllWorlds. With two worlds of one name, the
    // first in the list wins, as everywhere else worlds are matched.
    void FormatWorldDictionary();

    // Amount texts in, text arithmetic inside; each sets netWorth.
    void AddToNetWorth(std::string_view amount);
    void AddToNetWorthBigDouble(const BigDouble& amount);
    void SubtractFromNetWorth(std::string_view amount);
    bool CanPurchaseAmount(std::string_view amount) const;

    void AddToSuperCash(std::string_view amount);
    void AddToSuperCashBigDouble(const BigDouble& amount);
    void SubtractFromSuperCash(std::string_view amount);
    bool CanPurchaseSuperCashAmount(std::string_view amount) const;

    template <class V>
    void Fields(V& v) {
        v("netWorth", netWorth);
        v("superCash", superCash);
        v("SelectedWorldName", SelectedWorldName);
        v("AllWorlds", AllWorlds);
        v("SuperChefs", SuperChefs);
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
    }

  private:
    std::shared_ptr<WorldData> FindIndexed(std::string_view worldName);

    // The WorldsDictionary index over AllWorlds; never written. Empty until
    // first used.
    std::unordered_map<std::string, std::shared_ptr<WorldData>> worldsDictionary_;
    bool worldsDictionaryBuilt_ = false;
};

}  // namespace mg
