/*
 * Answers questions about a workstation column: which station is next to buy, how many are bought,
 * what the staffed ones use and make, and how large one station's share of output is. The paired
 * overloads for WorldData and Workstations hand their lists to the same private helper, so a rule
 * changed there changes for both. The summing helpers take a callable that supplies one station's
 * figure, which lets the same loops serve demand, production and a hypothetical level. List
 * entries must not be null, because the helpers dereference them directly.
 */
#include "economy/WorldFormulas.h"

#include "data/amounts/StringUtils.h"
#include "economy/NumberText.h"
#include "economy/WorkstationFormulas.h"

#include <stdexcept>

namespace mg {
namespace {

constexpr double kSecondsPerMinute = 60.0;

bool IsActive(const WorkstationData& workstation) {
    return workstation.isActive.Value();
}

// Cooks per minute without a chef, as the 32-bit division the dialogs have
// always shown.
BigDouble CooksPerMinute(const WorkstationData& workstation) {
    // A workTime of 4 s gives 15 cooks. The constant is a double, so without the cast the division
    // would run in 64 bits and the low digits could differ.
    return BigDouble(static_cast<float>(kSecondsPerMinute) / workstation.workTime);
}

// The returned pointer shares the list's own record, so a change made through it shows up in the
// column.
std::shared_ptr<WorkstationData> FirstInactive(const WorkstationList& list) {
    for (const auto& workstation : list) {
        if (!IsActive(*workstation)) {
            return workstation;
        }
    }
    return nullptr;
}

bool FirstUnlocked(const WorkstationList& list) {
    // Has to come before front(), which is undefined on an empty vector.
    if (list.empty()) {
        throw std::invalid_argument("World must have at least one worksation");
    }
    return IsActive(*list.front());
}

// Counts past gaps: bought, not bought, bought gives 2.
std::int32_t ActiveCount(const WorkstationList& list) {
    std::int32_t count = 0;
    for (const auto& workstation : list) {
        count += IsActive(*workstation) ? 1 : 0;
    }
    return count;
}

// Calls `amount` only for stations that are both bought and staffed. With bought stations making
// 10, 20 and 30, the middle one unstaffed, the sum is 40.
template <class Amount>
BigDouble StaffedSum(const WorkstationList& list, Amount amount) {
    BigDouble sum;
    for (const auto& workstation : list) {
        if (IsActive(*workstation) && workstation->HasAssignedChef()) {
            sum += amount(*workstation);
        }
    }
    return sum;
}

// Food per minute of every bought station; `production` gives a station's
// food per cook, so the hypothetical share can swap in another level.
template <class Production>
BigDouble ActiveOutputPerMinute(const WorkstationList& list, Production production) {
    BigDouble total;
    for (const auto& workstation : list) {
        if (IsActive(*workstation)) {
            // Weights each station by its own pace: 10 food per cook is 150 a minute at 4 s, but
            // 300 at 2 s.
            total += production(*workstation) * CooksPerMinute(*workstation);
        }
    }
    return total;
}

// The share as a plain fraction; 0 when there is no output to share.
BigDouble ShareOf(const BigDouble& mine, const BigDouble& total) {
    // A zero total is not tested beforehand; the finiteness check on the quotient catches it.
    const BigDouble share = mine / total;
    return share.IsFinite() ? share : BigDouble::Zero();
}

std::string Contribution(const WorkstationList& list, const WorkstationData& workstation) {
    const BigDouble total = ActiveOutputPerMinute(
        list, [](const WorkstationData& w) { return SecondProductionAmount(w); });
    // Computed whether or not the station is bought. An unbought station is missing from `total`,
    // so its share can pass 1: 150 against a total of 100 gives 1.5.
    const BigDouble mine = SecondProductionAmount(workstation) * CooksPerMinute(workstation);
    return PercentText(ShareOf(mine, total).ToDouble(), 1);
}

// Raising one station's level raises the total as well as its own output. With two bought stations
// at 100 a minute each, doubling one gives 200 / 300, so its share goes from 0.5 to about 0.667, a
// gain of about 0.167.
std::string HypotheticalContribution(const WorkstationList& list,
                                     const WorkstationData& workstation,
                                     std::int32_t hypotheticalLevel) {
    const BigDouble hypothetical =
        HypotheticalSecondProductionAmount(workstation, hypotheticalLevel);
    const BigDouble total = ActiveOutputPerMinute(list, [&](const WorkstationData& w) {
        // Matching by name lets the caller pass a copy of the record, but relies on station names
        // being unique within the list.
        return w.stationName == workstation.stationName ? hypothetical : SecondProductionAmount(w);
    });
    const BigDouble mine = hypothetical * CooksPerMinute(workstation);
    // Compared with the share as the dialog shows it, rounded to a tenth of a
    // percent, so the "+" figure adds up with the figure beside it.
    const BigDouble oldShare(StringUtils::FromPercentageString(Contribution(list, workstation)));
    const BigDouble newShare = ShareOf(mine, total);
    return "+" + PercentText((newShare - oldShare).ToDouble(), 2);
}

}  // namespace

std::shared_ptr<WorkstationData> FirstInactiveWorksation(const WorldData& world) {
    return FirstInactive(world.workstationList);
}
std::shared_ptr<WorkstationData> FirstInactiveWorksation(const Workstations& workstations) {
    return FirstInactive(workstations.workstationList);
}

bool FirstWorkstationUnlocked(const WorldData& world) {
    return FirstUnlocked(world.workstationList);
}
bool FirstWorkstationUnlocked(const Workstations& workstations) {
    return FirstUnlocked(workstations.workstationList);
}

std::int32_t HighestWorkstationIndex(const WorldData& world) {
    return ActiveCount(world.workstationList);
}
std::int32_t HighestWorkstationIndex(const Workstations& workstations) {
    return ActiveCount(workstations.workstationList);
}

// Adds amounts per cook without weighting by cook time, unlike the share helpers: 10 from a 2 s
// station and 10 from a 4 s station make 20. The result is therefore not a rate per minute.
BigDouble WorkstationsFirstGenerationDemandSumBigDouble(const WorldData& world) {
    return StaffedSum(world.workstationList,
                      [](const WorkstationData& w) { return FirstProductionAmountDemand(w); });
}
BigDouble WorkstationsFirstGenerationDemandSumBigDouble(const Workstations& workstations) {
    return StaffedSum(workstations.workstationList,
                      [](const WorkstationData& w) { return FirstProductionAmountDemand(w); });
}

BigDouble WorkstationsSecondGenerationDemandSum(const WorldData& world) {
    return StaffedSum(world.workstationList,
                      [](const WorkstationData& w) { return SecondProductionAmount(w); });
}
BigDouble WorkstationsSecondGenerationDemandSum(const Workstations& workstations) {
    return StaffedSum(workstations.workstationList,
                      [](const WorkstationData& w) { return SecondProductionAmount(w); });
}

std::string EconomyContribution(const WorldData& world, const WorkstationData& workstation) {
    return Contribution(world.workstationList, workstation);
}
std::string EconomyContribution(const Workstations& workstations,
                                const WorkstationData& workstation) {
    return Contribution(workstations.workstationList, workstation);
}

std::string HypotheticalEconomyContribution(const WorldData& world,
                                            const WorkstationData& workstation,
                                            std::int32_t hypotheticalLevel) {
    return HypotheticalContribution(world.workstationList, workstation, hypotheticalLevel);
}
std::string HypotheticalEconomyContribution(const Workstations& workstations,
                                            const WorkstationData& workstation,
                                            std::int32_t hypotheticalLevel) {
    return HypotheticalContribution(workstations.workstationList, workstation, hypotheticalLevel);
}

bool IdleManagerEnabled(const WorldData& world) {
    // The pointer tests come first so that a world lacking either stats record gives false instead
    // of dereferencing null.
    return world.deliveryStatsData && world.marketStatsData &&
           world.deliveryStatsData->idleEnabled.Value() &&
           world.marketStatsData->idleEnabled.Value();
}

}  // namespace mg
