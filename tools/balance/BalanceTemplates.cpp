/*
 * Turns the text of an economy template into a new game's Economy. ReadEconomyTemplate parses the
 * text, hands the result to TemplateChecker and only then lets PrepareNewGame fill in the
 * first-start values. That order matters: PrepareNewGame follows nested pointers and takes the
 * first world without testing them, relying on the checks before it. LoadEconomyTemplate only adds
 * the file access. Read errors, failed checks and rejected world names all leave as a
 * TemplateError, and the first one ends the work.
 */
#include "balance/BalanceTemplates.h"

#include "data/amounts/BigDouble.h"
#include "data/json/RecordJson.h"
#include "data/records/WorkerType.h"
#include "data/records/WorldType.h"
#include "economy/ChefCopies.h"
#include "economy/WorkerSpeeds.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace mg::balance {
namespace {

// An empty member stands for the whole file, so an unreadable "a.json" gives "a.json: (document):
// cannot be read".
std::string Describe(const std::string& file, const std::string& member,
                     const std::string& problem) {
    return file + ": " + (member.empty() ? std::string("(document)") : member) + ": " + problem;
}

// Walks the template and names the first member play cannot use.
class TemplateChecker {
  public:
    explicit TemplateChecker(std::string file) : file_(std::move(file)) {}

    void Check(const Economy& economy) {
        Amount("netWorth", economy.netWorth.Value());
        // PrepareNewGame unlocks and selects the front world, so an empty list has to stop here.
        if (economy.AllWorlds.empty()) {
            Fail("AllWorlds", "no world to play");
        }
        for (std::size_t i = 0; i < economy.AllWorlds.size(); ++i) {
            World("AllWorlds[" + std::to_string(i) + "]", economy.AllWorlds[i].get());
        }
    }

  private:
    void World(const std::string& at, const WorldData* world) {
        // Present throws on null, so each record is tested before the first line that reads
        // through it. Keep these pairs in order.
        Present(at, world);
        if (world->WorldName.empty()) {
            Fail(at + ".WorldName", "a world needs its name");
        }
        // Called only to see whether the name maps to a known world; the result is dropped.
        // PrepareNewGame makes the same call later, when the member path is no longer at hand.
        try {
            (void)world->CurrentWorld();
        } catch (const std::invalid_argument& error) {
            Fail(at + ".WorldName", error.what());
        }
        Amount(at + ".UnlockCost", world->UnlockCost);
        Present(at + ".marketStatsData", world->marketStatsData.get());
        Crew(at + ".marketStatsData", *world->marketStatsData);
        Present(at + ".deliveryStatsData", world->deliveryStatsData.get());
        Crew(at + ".deliveryStatsData", *world->deliveryStatsData);
        Present(at + ".workerSpeedCurveData", world->workerSpeedCurveData.get());
        Present(at + ".boostData", world->boostData.get());
        Present(at + ".hiringData", world->hiringData.get());
        // These members are already BigDouble, so they skip the text parsing in Amount and go
        // straight to the range check.
        Count(at + ".hiringData.baseCost", world->hiringData->baseCost);
        Count(at + ".hiringData.costMultiplier", world->hiringData->costMultiplier);
        Present(at + ".idleManagerData", world->idleManagerData.get());
        Count(at + ".idleManagerData.ManagerCost", world->idleManagerData->ManagerCost);
        if (world->workstationList.empty()) {
            Fail(at + ".workstationList", "a world needs at least one workstation");
        }
        for (std::size_t i = 0; i < world->workstationList.size(); ++i) {
            Station(at + ".workstationList[" + std::to_string(i) + "]",
                    world->workstationList[i].get());
        }
    }

    template <class Stats>
    void Crew(const std::string& at, const Stats& stats) {
        Amount(at + ".baseCost", stats.baseCost);
        // The inner Amount runs first and throws on unreadable text, so Parse sees only text that
        // has passed. "abc" is reported as not an amount, "-2" as below zero, and "1" reaches Rate
        // and fails there.
        Rate(at + ".growthRate", BigDouble::Parse(Amount(at + ".growthRate", stats.growthRate)));
        Amount(at + ".baseProductionValue", stats.baseProductionValue);
        Amount(at + ".productionMultiplier", stats.productionMultiplier);
    }

    void Station(const std::string& at, const WorkstationData* station) {
        Present(at, station);
        Amount(at + ".baseCost", station->baseCost);
        Amount(at + ".firstGenCostBaseRate", station->firstGenCostBaseRate);
        Amount(at + ".firstGenCostMultiplier", station->firstGenCostMultiplier);
        Amount(at + ".secondGenProductionRateBase", station->secondGenProductionRateBase);
        Amount(at + ".secondGenProductionMultiplier", station->secondGenProductionMultiplier);
        Rate(at + ".levelCostRate", BigDouble(station->levelCostRate));
    }

    // Hands back the caller's own string so that a check can be nested in a further parse; the
    // reference lives only as long as that string.
    const std::string& Amount(const std::string& at, const std::string& text) {
        const auto value = BigDouble::TryParse(text);
        if (!value || !value->IsFinite()) {
            Fail(at, "not an amount: '" + text + "'");
        }
        Count(at, *value);
        return text;
    }

    // Prices, outputs and rates are counts of something: never below zero.
    void Count(const std::string& at, const BigDouble& value) {
        // Amount has already tested finiteness for text members; the test here covers those that
        // arrive as numbers. 0 passes, so a free item is valid.
        if (!value.IsFinite() || value.IsNegative()) {
            Fail(at, "must be a finite amount of 0 or more, found " + value.ToString());
        }
    }

    // Level prices must climb: at 1 every level costs the same (and the
    // ten-level price divides by zero), below 1 they fall.
    void Rate(const std::string& at, const BigDouble& rate) {
        if (!(rate > BigDouble::One())) {
            Fail(at, "a growth rate must be above 1, found " + rate.ToString());
        }
    }

    // Takes an untyped pointer so that one check serves all the record types.
    void Present(const std::string& at, const void* record) {
        if (record == nullptr) {
            Fail(at, "missing");
        }
    }

    [[noreturn]] void Fail(const std::string& at, const std::string& problem) {
        throw TemplateError(file_, at, problem);
    }

    std::string file_;
};

// What a first start gives each world of the template.
void PrepareNewGame(Economy& economy) {
    for (const auto& world : economy.AllWorlds) {
        // Only a level of exactly zero is raised; a level the template sets is kept.
        if (world->hiringData->level.IsZero()) {
            world->hiringData->level = BigDouble::One();
        }
        if (world->CurrentWorld() != WorldType::NEW_YORK) {
            world->boostData->BoostButtonEnabled.Set(true);
            world->boostData->FreeBoostUsed = true;
        }
        // The crews' speed figures follow their levels, as validation sets them.
        UpdateWorkerSpeeds(*world, world->deliveryStatsData->level, WorkerType::Delivery);
        UpdateWorkerSpeeds(*world, world->marketStatsData->level, WorkerType::Market);
        for (const auto& station : world->workstationList) {
            // Gives stations without a chef record the empty placeholder, so later code can read
            // the pointer. A chef from the template stays.
            if (!station->chef) {
                station->chef = EmptyChef();
            }
        }
    }
    economy.AllWorlds.front()->UnlockedWorld.Set(true);
    // A selection written in the template wins over the first world.
    if (economy.SelectedWorldName.Value().empty()) {
        economy.SelectedWorldName.Set(economy.AllWorlds.front()->WorldName);
    }
}

}  // namespace

// The base class is initialised before the members, so Describe reads both strings before they are
// moved from.
TemplateError::TemplateError(std::string file, std::string member, const std::string& problem)
    : std::runtime_error(Describe(file, member, problem)),
      file_(std::move(file)),
      member_(std::move(member)) {}

std::shared_ptr<Economy> ReadEconomyTemplate(std::string_view text, const std::string& fileName) {
    auto economy = std::make_shared<Economy>();
    try {
        ReadJsonInto(text, *economy);
    } catch (const JsonReadError& error) {
        // The reader's message is "<member>: <problem>"; keep the problem.
        const std::string what = error.what();
        // 10 is the length of "(document)", which the reader prints for an empty path, and 2
        // covers ": ". For the path "AllWorlds" the cut is 9 + 2 = 11. The min below keeps substr
        // from throwing when the message is shorter than that.
        const std::size_t prefix = (error.Path().empty() ? 10 : error.Path().size()) + 2;
        throw TemplateError(fileName, error.Path(), what.substr(std::min(prefix, what.size())));
    }
    TemplateChecker(fileName).Check(*economy);
    try {
        PrepareNewGame(*economy);
    } catch (const std::invalid_argument& error) {
        // The exception carries no member path, so the error can name only the list.
        throw TemplateError(fileName, "AllWorlds", error.what());
    }
    return economy;
}

std::shared_ptr<Economy> LoadEconomyTemplate(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / kEconomyTemplateFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TemplateError(path.string(), "", "cannot be read");
    }
    std::ostringstream text;
    // An empty file leaves the string empty, and the JSON reader then judges it like any other
    // text.
    text << in.rdbuf();
    return ReadEconomyTemplate(text.str(), path.string());
}

}  // namespace mg::balance
