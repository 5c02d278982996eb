#include "balance/Simulation.h"

#include "balance/Kitchen.h"
#include "chefs/WorldChefs.h"
#include "data/amounts/CurrencyUtil.h"
#include "data/records/WorldType.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorldFormulas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace mg::balance {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kSecondsPerHour = 3600.0;
// The free boost of New York lasts ten minutes.
constexpr double kFreeBoostSeconds = 10.0 * kSecondsPerMinute;
// A step never buys more than this; more would mean a policy gone round in
// circles, which the tests would rather see as a stall than as a hang.
constexpr int kMaxPurchasesPerStep = 10'000;

// Records each milestone the first time it is reached.
class MilestoneTracker {
  public:
    void Observe(const Kitchen& kitchen, double seconds) {
        const BigDouble income = kitchen.IncomePerMinute();
        const auto& worlds = kitchen.Records().AllWorlds;
        for (std::size_t i = 1; i < worlds.size(); ++i) {
            if (worlds[i]->UnlockedWorld.Value()) {
                Reach(worlds[i]->WorldName + " unlocked", seconds, income);
            }
        }
        // Every world played so far: a timer bought in a world the player has
        // left still ends.
        for (std::size_t w = 0; w < worlds.size(); ++w) {
            const auto& other = worlds[w];
            if (w > 0 && !other->UnlockedWorld.Value()) {
                continue;
            }
            for (std::size_t i = 0; i < other->workstationList.size(); ++i) {
                const WorkstationData& station = *other->workstationList[i];
                if (station.isActive.Value()) {
                    Reach(other->WorldName + " station " + std::to_string(i + 1) + " (" +
                              station.stationName + ")",
                          seconds, income);
                }
            }
        }
        const WorldData& world = kitchen.World();
        if (kitchen.ChefsHired() > 0) {
            Reach("First chef hired", seconds, income);
        }
        if (kitchen.ManagerHired()) {
            Reach(world.WorldName + " manager", seconds, income);
        }
        for (std::int32_t level : {100, 500}) {
            if (kitchen.HighestStationLevel() >= level) {
                Reach("First level " + std::to_string(level), seconds, income);
            }
        }
    }

    std::vector<Milestone> Take() { return std::move(milestones_); }

    std::vector<std::string> Unreached(const Economy& economy) const {
        std::vector<std::string> fixed{"First chef hired"};
        for (std::size_t i = 0; i < economy.AllWorlds.size(); ++i) {
            const std::string& name = economy.AllWorlds[i]->WorldName;
            if (i > 0) {
                fixed.push_back(name + " unlocked");
            }
            fixed.push_back(name + " manager");
        }
        fixed.insert(fixed.end(), {"First level 100", "First level 500"});
        std::vector<std::string> unreached;
        for (const std::string& name : fixed) {
            if (!seen_.contains(name)) {
                unreached.push_back(name);
            }
        }
        return unreached;
    }

  private:
    void Reach(const std::string& name, double seconds, const BigDouble& income) {
        if (seen_.insert(name).second) {
            milestones_.push_back({name, seconds, income});
        }
    }

    std::set<std::string> seen_;
    std::vector<Milestone> milestones_;
};

// With ads, one boost ad per boost window of each world: as soon as a world's
// boost button is there, the player takes a boost (New York's free ten minutes
// first, then Cash2xBoostIncrementHr hours per ad) and the next one
// maxCash2xBoostHrs hours after it. The cash doubles while a boost runs.
class BoostPlan {
  public:
    explicit BoostPlan(bool ads) : ads_(ads) {}

    // The cash multiplier at `seconds`; starts a boost when one is due.
    std::int32_t Multiplier(Kitchen& kitchen, double seconds) {
        if (!ads_ || !kitchen.BoostUnlocked()) {
            return 1;
        }
        Window& window = windows_[kitchen.WorldIndex()];
        if (seconds >= window.nextAd) {
            BoostData& boost = *kitchen.World().boostData;
            double length = boost.Cash2xBoostIncrementHr * kSecondsPerHour;
            if (!boost.FreeBoostUsed && kitchen.World().CurrentWorld() == WorldType::NEW_YORK) {
                boost.FreeBoostUsed = true;
                length = kFreeBoostSeconds;
            }
            window.end = seconds + length;
            window.nextAd =
                seconds + std::max<double>(boost.maxCash2xBoostHrs * kSecondsPerHour, length);
        }
        return seconds < window.end ? 2 : 1;
    }

  private:
    struct Window {
        double end = 0.0;
        double nextAd = 0.0;
    };
    bool ads_;
    std::map<std::int32_t, Window> windows_;
};

// Says what keeps the income of the played world at zero.
std::string DiagnoseBlock(const Kitchen& kitchen) {
    const WorldData& world = kitchen.World();
    const std::string cash = CurrencyUtil::DisplayWithZero(kitchen.Cash().ToString());
    if (HighestWorkstationIndex(world) == 0) {
        const auto first = FirstInactiveWorksation(world);
        return "no workstation is open in " + world.WorldName + ": " + first->stationName +
               " costs " + CurrencyUtil::DisplayWithZero(first->baseCost) + " and the cash is " +
               cash;
    }
    if (kitchen.StationsStaffed() == 0) {
        std::string station;
        for (const auto& candidate : world.workstationList) {
            if (candidate->isActive.Value()) {
                station = candidate->stationName;
                break;
            }
        }
        return "no chef works in " + world.WorldName + ": " + station +
               " needs one, the next hire costs " +
               CurrencyUtil::DisplayWithZero(HireCost(*world.hiringData).ToString()) +
               " and the cash is " + cash;
    }
    if (!(IngredientProductionRate(*world.marketStatsData) > BigDouble::Zero())) {
        return "the market crew of " + world.WorldName + " carries nothing (level " +
               std::to_string(world.marketStatsData->level) + ", " +
               std::to_string(world.marketStatsData->workerCount) + " workers)";
    }
    if (!(DeliveriesAmountRate(*world.deliveryStatsData) > BigDouble::Zero())) {
        return "the delivery crew of " + world.WorldName + " carries nothing (level " +
               std::to_string(world.deliveryStatsData->level) + ", " +
               std::to_string(world.deliveryStatsData->workerCount) + " workers)";
    }
    return "the staffed stations of " + world.WorldName + " make no food";
}

// Step times closer than this are the same instant.
constexpr double kSameInstant = 1e-6;

// The steps after the first that cover `end` seconds: the last may be short.
long long StepsIn(double end, double step) {
    const double exact = end / step;
    const double nearest = std::round(exact);
    return static_cast<long long>(
        std::fabs(exact - nearest) * step < kSameInstant ? nearest : std::ceil(exact));
}

MinuteSample Sample(const Kitchen& kitchen, double seconds, const BigDouble& income) {
    const WorldData& world = kitchen.World();
    MinuteSample sample;
    sample.seconds = seconds;
    sample.cash = kitchen.Cash();
    sample.incomePerMinute = income;
    sample.world = world.WorldName;
    sample.openStations = kitchen.OpenStations();
    for (const auto& station : world.workstationList) {
        sample.stationLevels += station->isActive.Value() ? station->level : 0;
    }
    sample.marketLevel = world.marketStatsData->level;
    sample.deliveryLevel = world.deliveryStatsData->level;
    return sample;
}

class Run {
  public:
    Run(std::shared_ptr<Economy> economy, const SimulationOptions& options)
        : options_(options), kitchen_(std::move(economy), options.income), boosts_(options.ads) {}

    SimulationResult Play() {
        const double end = options_.hours * kSecondsPerHour;
        baseIncome_ = kitchen_.IncomePerMinute();
        tracker_.Observe(kitchen_, 0.0);
        // When income last became zero; negative while it is not.
        double zeroSince = -1.0;
        double nextSample = 0.0;
        double seconds = 0.0;
        // Step times are counted, not summed, so a step like 0.1 s does not
        // drift; the last step lands on the end exactly.
        const long long steps = StepsIn(end, options_.stepSeconds);
        for (long long step = 0; step <= steps; ++step) {
            seconds = std::min(static_cast<double>(step) * options_.stepSeconds, end);
            if (kitchen_.Settle(seconds)) {
                Changed(seconds);
            }
            Shop(seconds);
            const BigDouble income = baseIncome_ * BigDouble(boosts_.Multiplier(kitchen_, seconds));
            // One row for every minute this step reached, however long the step.
            while (nextSample <= seconds + kSameInstant) {
                result_.samples.push_back(Sample(kitchen_, nextSample, income));
                nextSample += kSecondsPerMinute;
            }
            if (income > BigDouble::Zero() || kitchen_.NextUnlockEnd()) {
                zeroSince = -1.0;
            } else if (zeroSince < 0.0) {
                zeroSince = seconds;
            } else if (seconds - zeroSince >= options_.blockedAfterSeconds) {
                result_.blocked = DiagnoseBlock(kitchen_);
                break;
            }
            // The last step ends at the end of the run, not a step past it.
            const double earning = std::min(options_.stepSeconds, end - seconds);
            if (earning > 0.0) {
                kitchen_.Earn(income * BigDouble(earning / kSecondsPerMinute));
            }
        }
        result_.endSeconds = std::min(seconds, end);
        result_.milestones = tracker_.Take();
        result_.unreached = tracker_.Unreached(kitchen_.Records());
        result_.cash = kitchen_.Cash();
        result_.incomePerMinute = baseIncome_;
        result_.world = kitchen_.World().WorldName;
        return std::move(result_);
    }

  private:
    // Buys the target while the cash covers it.
    void Shop(double seconds) {
        for (int bought = 0; bought < kMaxPurchasesPerStep; ++bought) {
            if (!target_) {
                target_ = ChooseTarget(options_.policy, kitchen_);
                chosenAt_ = seconds;
            }
            if (!Ready()) {
                return;
            }
            if (chosenAt_ != seconds) {
                // Ask again with the cash in hand: saving may now beat spending.
                target_ = ChooseTarget(options_.policy, kitchen_);
                chosenAt_ = seconds;
                if (!Ready()) {
                    return;
                }
            }
            const Purchase purchase = target_->purchase;
            const PurchaseRecord record{seconds, purchase, kitchen_.Price(purchase),
                                        kitchen_.Cash()};
            if (!kitchen_.Buy(purchase, seconds)) {
                target_.reset();
                return;
            }
            result_.purchases.push_back(record);
            Changed(seconds);
        }
    }

    bool Ready() const {
        return target_ && kitchen_.Cash() >= target_->reserve &&
               kitchen_.CanAfford(target_->purchase);
    }

    void Changed(double seconds) {
        target_.reset();
        baseIncome_ = kitchen_.IncomePerMinute();
        tracker_.Observe(kitchen_, seconds);
    }

    SimulationOptions options_;
    Kitchen kitchen_;
    BoostPlan boosts_;
    MilestoneTracker tracker_;
    SimulationResult result_;
    std::optional<Target> target_;
    // The step the target was chosen in.
    double chosenAt_ = -1.0;
    BigDouble baseIncome_;
};

}  // namespace

SimulationResult Simulate(std::shared_ptr<Economy> economy, const SimulationOptions& options) {
    Run run(std::move(economy), options);
    return run.Play();
}

}  // namespace mg::balance
