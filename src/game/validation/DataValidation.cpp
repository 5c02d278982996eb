#include "game/validation/DataValidation.h"

#include "chefs/ChefCatalogue.h"
#include "chefs/SuperChefs.h"
#include "data/amounts/BigDouble.h"
#include "economy/ChefCopies.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorkerSpeeds.h"
#include "engine/system/DeviceLog.h"
#include "game/validation/CopyStaticDataToWorld.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace mg {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Runs after the static copy: the pickup formula reads the station's
// constants, which a save cannot be trusted to hold readable.
void RepairSingleWorldCounts(Economy& economy) {
    auto& market = EnsureRecord(economy.marketStatsData);
    auto& delivery = EnsureRecord(economy.deliveryStatsData);
    economy.marketWorkerAmountToPickup = MarketPickupAmountPerWorker(market);
    market.workerCount = static_cast<std::int32_t>(economy.marketWorkerList.size());
    delivery.workerCount = static_cast<std::int32_t>(economy.deliveryWorkerList.size());
}

void CopyStaticSingleWorldFields(Economy& economy, const Economy& truth) {
    CopyStaticCrewData(economy, truth);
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
    economy.chefDatas.push_back(std::move(chef));
}

void FileChefs(Economy& economy, Workstations& workstations, const StaticData& truth,
               const RandomName& nameGen) {
    for (const auto& chef : economy.chefDatas) {
        if (!chef) {
            continue;
        }
        if (chef->ChefType == ChefType::Super && !HasSuperChef(economy, *chef)) {
            economy.SuperChefs.push_back(chef);
        }
        // An unassigned chef has no station; it must not land on a nameless one.
        if (!chef->AssignedStation.empty()) {
            for (const auto& station : workstations.workstationList) {
                if (station && station->stationName == chef->AssignedStation) {
                    station->chef = chef;
                }
            }
        }
        CheckLegacyChefData(*chef, truth.chefs, nameGen);
    }
}

// An amount text that is not a finite number would poison every sum it
// enters; an unreadable one would stop every formula with an exception.
bool IsBrokenAmount(std::string_view text) {
    const auto value = BigDouble::TryParse(text);
    return !value || !value->IsFinite();
}

const std::string& AmountText(const std::string& text) {
    return text;
}
const std::string& AmountText(const Observable<std::string>& text) {
    return text.Value();
}
void SetAmountText(std::string& text, std::string_view value) {
    text = value;
}
void SetAmountText(Observable<std::string>& text, std::string_view value) {
    text.Set(std::string(value));
}

// Mends one of the player's amount texts, saying what was lost. `unsetAllowed`
// is for the figures the game recomputes, where empty means "not yet".
template <class Text>
void RepairAmount(Text& text, std::string_view what, std::string_view replacement,
                  bool unsetAllowed = false) {
    const std::string& value = AmountText(text);
    if ((unsetAllowed && value.empty()) || !IsBrokenAmount(value)) {
        return;
    }
    engine::LogWarning("(ZORVIKGames) " + std::string(what) + " \"" + value +
                       "\" is not an amount; reset to \"" + std::string(replacement) + "\"");
    SetAmountText(text, replacement);
}

void RepairStations(const std::vector<std::shared_ptr<WorkstationData>>& stations,
                    std::string_view where) {
    for (const auto& station : stations) {
        if (!station) {
            continue;
        }
        const std::string name = std::string(where) + " station " + station->stationName;
        RepairAmount(station->firstGenAmount, name + " ingredients", "0");
        RepairAmount(station->secondGenAmount, name + " food", "0");
    }
}

// The per-trip and idle figures are recomputed from the stations; cleared,
// they read as "not yet worked out".
template <class Holder>
void RepairCrewFigures(Holder& holder, std::string_view where) {
    const std::string prefix(where);
    RepairAmount(holder.marketWorkerAmountToPickup, prefix + " market pickup", "", true);
    RepairAmount(holder.deliveryWorkerMaxPickup, prefix + " delivery pickup", "", true);
    RepairAmount(holder.idleCashRate, prefix + " idle cash rate", "", true);
}

const WorldData* TemplateWorld(const Economy& truth, const std::string& name) {
    for (const auto& world : truth.AllWorlds) {
        if (world && world->WorldName == name) {
            return world.get();
        }
    }
    return nullptr;
}

// Every amount text of the player's progress that formulas read. Static
// amounts are not here: they were just copied from the templates.
void RepairSavedAmounts(Economy& economy, Workstations& workstations, const Economy& truth) {
    if (economy.superCash.Value().empty()) {
        economy.superCash.Set("0");  // a save from before super cash existed
    }
    RepairAmount(economy.superCash, "Super cash", "0");
    RepairAmount(economy.netWorth, "Net worth", "0");
    RepairCrewFigures(economy, "Pre-world");
    RepairStations(workstations.workstationList, "Pre-world");
    for (const auto& world : economy.AllWorlds) {
        if (!world) {
            continue;
        }
        // A broken price falls back to the one a new game would have.
        const WorldData* worldTruth = TemplateWorld(truth, world->WorldName);
        RepairAmount(world->UnlockCost, world->WorldName + " price",
                     worldTruth ? worldTruth->UnlockCost : std::string("0"));
        RepairCrewFigures(*world, world->WorldName);
        RepairStations(world->workstationList, world->WorldName);
    }
}

// The world every template has and a new game starts in.
constexpr std::string_view kFallbackWorld = "New York";

// A selected name that names none of the cities finds no world, so every
// start would show an empty floor and nothing would ever repair it. The
// static copy above has just made sure the save holds every template world,
// so New York is there to fall back to; the player's worlds stay as they are.
// An empty name is a save from before worlds, which migration moves into New
// York.
void RepairSelectedWorld(Economy& economy, const Economy& truth) {
    const std::string name = economy.SelectedWorldName.Value();
    if (name.empty() || TemplateWorld(truth, name) != nullptr) {
        return;
    }
    engine::LogWarning("(ZORVIKGames) Selected world \"" + name +
                       "\" is not a known city; New York is selected instead");
    economy.SelectedWorldName.Set(std::string(kFallbackWorld));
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
    const std::string name = Lower(chef.Name);
    for (const auto& [legacyName, entry] : legacy) {
        if (name == legacyName && *entry) {
            RedoLegacyChefProperties(chef, **entry);
            chef.Name = RandomChefName(nameGen, chef.Sex);
            return;
        }
    }
}

void DataValidation(Economy& economy, Workstations& workstations, const StaticData& truth,
                    const RandomName& nameGen) {
    // Static data first: everything after it computes on these constants.
    CopyStaticSingleWorldFields(economy, truth.economy);
    CopyStaticWorkstationData(workstations.workstationList, truth.workstations.workstationList);
    for (const auto& worldTruth : truth.economy.AllWorlds) {
        if (worldTruth) {
            CopyStaticDataToWorld(economy, *worldTruth);
        }
    }
    RepairSelectedWorld(economy, truth.economy);
    RepairSavedAmounts(economy, workstations, truth.economy);
    RepairSingleWorldCounts(economy);

    if (economy.chefDatas.empty()) {
        GiveFirstChef(economy, workstations, truth, nameGen);
    } else {
        FileChefs(economy, workstations, truth, nameGen);
    }
    // The world index may now miss the worlds just added.
    economy.FormatWorldDictionary();
}

}  // namespace mg
