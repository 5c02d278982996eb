/*
 * Brings a loaded economy and its workstations into line with the static data, changing both in
 * place. Stations and worlds are refreshed first and chefs are handled after them, because chefs
 * are matched to stations by name and a station may only just have been appended. Chefs are shared
 * objects: the economy's lists and the stations point to the same ones, so a change to one shows
 * everywhere.
 */
#include "core/validation/DataValidation.h"

#include "chefs/catalogue/ChefCatalogue.h"
#include "chefs/catalogue/SuperChefs.h"
#include "core/amounts/BigDouble.h"
#include "core/validation/CopyStaticDataToWorld.h"
#include "economy/ChefCopies.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorkerSpeeds.h"
#include "engine/system/DeviceLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace mg {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void RepairSingleWorldCounts(Economy& economy) {
    auto& market = EnsureRecord(economy.marketStatsData);
    auto& delivery = EnsureRecord(economy.deliveryStatsData);
    economy.marketWorkerAmountToPickup = MarketPickupAmountPerWorker(market);
    // The lists decide and the saved counts are overwritten: three workers listed with a count of
    // 5 gives 3.
    market.workerCount = static_cast<std::int32_t>(economy.marketWorkerList.size());
    delivery.workerCount = static_cast<std::int32_t>(economy.deliveryWorkerList.size());
}

void CopyStaticSingleWorldFields(Economy& economy, const Economy& truth) {
    CopyStaticCrewData(economy, truth);
    // Filled only when the save has no end time, so a saved one survives; economy.boostData must
    // exist by now.
    if (truth.boostData && economy.boostData->Cash2xBoostEndDateTime.Value().empty()) {
        economy.boostData->Cash2xBoostEndDateTime.Set(
            truth.boostData->Cash2xBoostEndDateTime.Value());
    }
}

void GiveFirstChef(Economy& economy, Workstations& workstations, const StaticData& truth,
                   const RandomName& nameGen) {
    const auto& entry = truth.chefs.NewYorkBlueMaleTier1CookSpeed;
    if (!entry) {
        engine::LogError("(ZORVIKGames) The chef catalogue lacks NewYorkBlueMaleTier1CookSpeed");
        // The chef list stays empty, so the next validation tries again.
        return;
    }
    auto chef = CopyChef(*entry);
    chef->Name = RandomChefName(nameGen, chef->Sex);
    auto& stations = workstations.workstationList;
    if (!stations.empty() && stations.front()) {
        chef->AssignedStation = stations.front()->stationName;
        // The same object the world's list holds, as a later start's filing
        // would make it; without it the first station cannot cook yet.
        stations.front()->chef = chef;
    }
    // Moved last, because the local pointer is null afterwards.
    economy.chefDatas.push_back(std::move(chef));
}

void FileChefs(Economy& economy, Workstations& workstations, const StaticData& truth,
               const RandomName& nameGen) {
    for (const auto& chef : economy.chefDatas) {
        if (!chef) {
            continue;
        }
        // The membership test keeps repeated starts from listing the same super chef twice.
        if (chef->ChefType == ChefType::Super && !HasSuperChef(economy, *chef)) {
            economy.SuperChefs.push_back(chef);
        }
        // An unassigned chef has no station; it must not land on a nameless one.
        if (!chef->AssignedStation.empty()) {
            // Every station of that name gets the chef, and if two chefs name one station, the
            // later in the list wins.
            for (const auto& station : workstations.workstationList) {
                if (station && station->stationName == chef->AssignedStation) {
                    station->chef = chef;
                }
            }
        }
        // Runs after the filing, which therefore goes by the type and station as saved.
        CheckLegacyChefData(*chef, truth.chefs, nameGen);
    }
}

// An amount text that is not a finite number would poison every sum it
// enters; an unreadable one would stop every formula with an exception.
bool IsBrokenAmount(std::string_view text) {
    // "Infinity" reads but is not finite, so it counts as broken; "1E+400" passes, because
    // BigDouble keeps its exponent apart from the double.
    const auto value = BigDouble::TryParse(text);
    return !value || !value->IsFinite();
}

}  // namespace

void CheckLegacyChefData(ChefData& chef, const ChefDataTruthList& truth,
                         const RandomName& nameGen) {
    const std::array<std::pair<std::string_view, const std::shared_ptr<ChefData>*>, 5> legacy{{
        {"antonio", &truth.NewYorkBlueMaleTier1CookSpeed},
        {"sid", &truth.NewYorkBlueMaleTier1IngredientReduce},
        {"sara", &truth.NewYorkBlueFemaleTier2IngredientReduce},
        {"paula", &truth.NewYorkBlueFemaleTier1ProductionIncrease},
        {"thomas", &truth.NewYorkBlueMaleTier2ProductionIncrease},
    }};
    // The whole name must match, whatever its case: "SID" does, "Sidney" does not.
    const std::string name = Lower(chef.Name);
    for (const auto& [legacyName, entry] : legacy) {
        // With no catalogue entry the chef keeps its old name and properties, so a later start can
        // still convert it.
        if (name == legacyName && *entry) {
            RedoLegacyChefProperties(chef, **entry);
            // Drawn after the properties are redone, so it suits the sex the chef has then. It
            // also stops the next start from matching again, unless the generator returns one of
            // the five names.
            chef.Name = RandomChefName(nameGen, chef.Sex);
            return;
        }
    }
}

void DataValidation(Economy& economy, Workstations& workstations, const StaticData& truth,
                    const RandomName& nameGen) {
    RepairSingleWorldCounts(economy);
    CopyStaticWorkstationData(workstations.workstationList, truth.workstations.workstationList);
    for (const auto& worldTruth : truth.economy.AllWorlds) {
        if (worldTruth) {
            CopyStaticDataToWorld(economy, *worldTruth);
        }
    }
    CopyStaticSingleWorldFields(economy, truth.economy);

    // A save without stations has received the template's by now, so the first chef can be given
    // one.
    if (economy.chefDatas.empty()) {
        GiveFirstChef(economy, workstations, truth, nameGen);
    } else {
        FileChefs(economy, workstations, truth, nameGen);
    }

    if (economy.superCash.Value().empty()) {
        economy.superCash.Set("0");
    }
    if (IsBrokenAmount(economy.netWorth.Value())) {
        engine::LogWarning("(ZORVIKGames) Net worth \"" + economy.netWorth.Value() +
                           "\" is not a number; reset to 0");
        economy.netWorth.Set("0");
    }
    // The world index may now miss the worlds just added.
    economy.FormatWorldDictionary();
}

}  // namespace mg
