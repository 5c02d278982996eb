// Sanity of the authored balancing data, read as raw JSON: the promises the
// game's code makes about the templates (keys the pictures are found by, the
// single-world copy a new game plays on, rates the level series divide by)
// and the pacing limits docs/BALANCE.md is built on.
#include "data/templates/TemplateFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mg {
namespace {

using Json = nlohmann::ordered_json;

// The keys the dish and ingredient pictures are looked up by; compared exactly.
const std::set<std::string> kDishKeys = {
    "pizza",      "hamburger",         "tacos",        "spaghetti",
    "steak",      "fried chicken",     "french fries", "donut",
    "fried rice", "hot dog",           "macaroni",     "pancake",
    "ramen",      "tomato soup",       "sandwich",     "tuna roll",
    "tempura",    "rice ball",         "takoyaki",     "chicken katsu",
    "dumplings",  "yakitori",          "salmon roll",  "okonomiyaki",
    "tamales",    "chips & guacomole", "carnitas",     "elotes",
    "churros",    "carne asada",       "horchata"};
// Stations may share an ingredient, so these keys are checked for membership only, not for being
// used once as the dishes are.
const std::set<std::string> kIngredientKeys = {
    "flour",  "patty",  "corn",    "potato", "raw steak", "raw chicken", "tomato",
    "sugar",  "cheese", "honey",   "noodle", "sausage",   "eggs",        "fish",
    "shrimp", "rice",   "octopus", "pork",   "avocado"};

// Amounts are stored as JSON strings. std::stod throws on text that does not start with a number,
// which fails the test that asked for it.
double Amount(const Json& text) {
    return std::stod(text.get<std::string>());
}

// Turns a stored mantissa and exponent into a plain double, so 1.5 with exponent 2 gives 150. That
// suits the small rates and factors compared here; an exponent beyond the range of a double would
// become infinity.
double Value(const Json& bigDouble) {
    return bigDouble.at("mantissa").get<double>() *
           std::pow(10.0, bigDouble.at("exponent").get<double>());
}

// Parsed once on first use and shared by the tests, which only read it. If the file is missing,
// ReadTemplateText reports it and hands back an empty object, so the first at() on a member
// throws.
const Json& Economy() {
    static const Json economy = test::ReadTemplate("New Economy Data.json");
    return economy;
}

// The expected station counts add up to 12 + 11 + 8 = 31, the number of dish keys, which leaves no
// room for a repeated or missing dish.
TEST(TemplateDataTest, TheThreeCitiesShareOutEveryDishOnce) {
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"New York", 12}, {"Tokyo", 11}, {"Mexico City", 8}};
    const Json& worlds = Economy().at("AllWorlds");
    // Must stop the test on a mismatch, because the loop indexes the worlds by the length of the
    // expected list.
    ASSERT_EQ(worlds.size(), expected.size());
    std::map<std::string, int> uses;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(worlds[i].at("WorldName"), expected[i].first);
        EXPECT_EQ(worlds[i].at("workstationList").size(), expected[i].second) << expected[i].first;
        for (const Json& station : worlds[i].at("workstationList")) {
            ++uses[station.at("stationName").get<std::string>()];
            EXPECT_TRUE(kIngredientKeys.count(station.at("ingredient").get<std::string>()))
                << station.at("ingredient");
        }
    }
    // Three checks together make the match one to one: each dish used is a known key, it is used
    // once, and there are as many used dishes as keys. Without the last, a dish that no city cooks
    // would go unnoticed.
    for (const auto& [dish, count] : uses) {
        EXPECT_TRUE(kDishKeys.count(dish)) << "no picture for dish " << dish;
        EXPECT_EQ(count, 1) << dish;
    }
    EXPECT_EQ(uses.size(), kDishKeys.size());
}

TEST(TemplateDataTest, CostsGrowGeometricallyAndCarryLoadsGrowWithLevel) {
    // Cost rates stay in the band the pacing was worked out for; a rate of
    // exactly 1 would make the level series divide by zero.
    auto expectCostRate = [](double rate, const std::string& where) {
        // Both ends belong to the band, so 1.07 and 1.15 pass. The label names the world and the
        // station or crew, since one failing rate among many would otherwise be hard to find.
        EXPECT_GE(rate, 1.07) << where;
        EXPECT_LE(rate, 1.15) << where;
    };
    for (const Json& world : Economy().at("AllWorlds")) {
        const std::string name = world.at("WorldName");
        for (const Json& station : world.at("workstationList")) {
            expectCostRate(station.at("levelCostRate").get<double>(),
                           name + " " + station.at("stationName").get<std::string>());
        }
        // Both crews keep their stats under the same member names, so one body checks them. Their
        // growth rate is text and goes through Amount, whereas station rates are JSON numbers and
        // hiring rates are mantissa and exponent pairs that go through Value.
        for (const char* crew : {"marketStatsData", "deliveryStatsData"}) {
            const Json& stats = world.at(crew);
            expectCostRate(Amount(stats.at("growthRate")), name + " " + crew);
            // The load of one trip is multiplied by this factor per level, so a value of 1 would
            // leave it flat and a smaller one would shrink it.
            EXPECT_GT(Amount(stats.at("productionMultiplier")), 1.0) << name << " " << crew;
            const auto curve = stats.at("workersUnlockCurve").get<std::vector<int>>();
            // front() on an empty vector is undefined, so an empty curve has to end the test
            // before the next line.
            ASSERT_FALSE(curve.empty()) << name << " " << crew;
            // A first entry of 1 would already be reached by a crew at level 1, so the extra
            // worker would not have to be earned.
            EXPECT_GT(curve.front(), 1) << name << " " << crew;
            // With greater_equal, adjacent_find stops at the first neighbour pair that fails to
            // rise: {10, 25, 25} is caught at the two 25s. Reaching the end therefore proves the
            // curve strictly increasing, with repeats excluded too.
            EXPECT_TRUE(std::adjacent_find(curve.begin(), curve.end(), std::greater_equal<>()) ==
                        curve.end())
                << name << " " << crew << ": the unlock curve must rise";
        }
        expectCostRate(Value(world.at("hiringData").at("costMultiplier")), name + " hiring");
        expectCostRate(Value(world.at("hiringData").at("costRate")), name + " hiring rate");
    }
}

TEST(TemplateDataTest, ANewGamePlaysNewYorkOnTheSingleWorldCopy) {
    const Json& economy = Economy();
    const Json& newYork = economy.at("AllWorlds").at(0);
    // An empty selection is what makes the first start move the copy into New York.
    EXPECT_EQ(economy.at("SelectedWorldName").at("value"), "");
    // Each field is compared whole with its New York counterpart. An ordered_json object compares
    // its members in sequence, so a different member order fails just as a different value does.
    // Anyone editing one of these fields in New York has to edit the top-level copy as well.
    for (const char* field :
         {"deliveryWorkerList", "marketWorkerList", "marketWorkerAmountToPickup",
          "deliveryWorkerMaxPickup", "marketStatsData", "deliveryStatsData", "workerSpeedCurveData",
          "idleCashRate", "marketWorkerEfficiency", "deliveryWorkerEfficiency", "boostData",
          "chefDatas", "hiringData"}) {
        EXPECT_EQ(economy.at(field), newYork.at(field)) << field;
    }
    // The stations of the single-world copy live in a file of their own, so that file has to
    // follow changes to New York's station list too.
    const Json workstations = test::ReadTemplate("New Workstations Data.json");
    EXPECT_EQ(workstations.at("workstationList"), newYork.at("workstationList"));

    // The starting cash buys the first station, which opens at once and is
    // staffed by New York's first chef, so the opening tutorial can cook.
    const Json& first = newYork.at("workstationList").at(0);
    // Both amounts are text and are compared as numbers; as strings, "9" would rank above "10".
    // Cash equal to the cost is enough.
    EXPECT_GE(Amount(economy.at("netWorth").at("value")), Amount(first.at("baseCost")));
    EXPECT_EQ(first.at("unlockWorkstationMinutes").get<double>(), 0.0);
    // Guards the at(0) on the next line, which would throw on an empty list instead of giving a
    // readable failure.
    ASSERT_FALSE(newYork.at("chefDatas").empty());
    // The chef is stored twice, inside the station and in the world's list, and the two records
    // must match in full. The link back goes by name, so AssignedStation has to repeat the
    // station's exact spelling.
    EXPECT_EQ(first.at("chef"), newYork.at("chefDatas").at(0));
    EXPECT_EQ(first.at("chef").at("AssignedStation"), first.at("stationName"));

    for (const Json& world : economy.at("AllWorlds")) {
        const std::string name = world.at("WorldName");
        if (name != "New York") {
            EXPECT_TRUE(world.at("chefDatas").empty()) << name << " starts without chefs";
        }
        for (const Json& station : world.at("workstationList")) {
            // This holds for New York as well: even the station the starting cash can buy is
            // authored at level 1 and inactive, and becomes active only in play.
            EXPECT_EQ(station.at("level"), 1) << name;
            EXPECT_EQ(station.at("isActive").at("value"), false) << name;
        }
    }
}

TEST(TemplateDataTest, EachFeatureUnlocksOnceOnTheWayThroughNewYork) {
    // Maps each feature key to the world that unlocks it, across all cities, so a key repeated in
    // a later city is caught as well as one repeated in the same city.
    std::map<std::string, std::string> unlockedIn;
    for (const Json& world : Economy().at("AllWorlds")) {
        for (const Json& station : world.at("workstationList")) {
            const std::string key = station.at("Unlockable");
            // An empty key means the station carries no feature. Such stations must be skipped, or
            // the second one would be reported as a duplicate.
            if (!key.empty()) {
                // emplace leaves an existing entry alone and returns false in second, which turns
                // a repeated key into a failure naming that key.
                EXPECT_TRUE(unlockedIn.emplace(key, world.at("WorldName")).second) << key;
            }
        }
    }
    const std::map<std::string, std::string> expected = {
        {"adboosts", "New York"}, {"chefs", "New York"}, {"map", "New York"}};
    // Comparing whole maps also catches a missing feature, an unexpected key such as a
    // misspelling, and a feature moved to another city.
    EXPECT_EQ(unlockedIn, expected);
}

TEST(TemplateDataTest, BoostsStartAtSingleCashAndNoTimerReachesADay) {
    // Remaining-time texts show no days, so a day-long timer would read "0h".
    const Json& economy = Economy();
    // Gathers the top-level boost record and one per world. The pointers stay valid because they
    // refer into the static economy, which is not modified.
    std::vector<const Json*> boosts = {&economy.at("boostData")};
    for (const Json& world : economy.at("AllWorlds")) {
        boosts.push_back(&world.at("boostData"));
        for (const Json& station : world.at("workstationList")) {
            // The limit is in minutes, 24 x 60 = 1440, and is exclusive: 1439 passes and 1440
            // fails. Zero is allowed for a station that opens at once.
            const double minutes = station.at("unlockWorkstationMinutes");
            EXPECT_GE(minutes, 0.0);
            EXPECT_LT(minutes, 24 * 60.0) << station.at("stationName");
        }
    }
    for (const Json* boost : boosts) {
        // The multiplier starts at 1 so that cash is neither doubled nor wiped out before a boost
        // is used.
        EXPECT_EQ(boost->at("CashMultiplier").at("value"), 1);
        EXPECT_GT(boost->at("maxCash2xBoostHrs").get<double>(), 0.0);
        EXPECT_LT(boost->at("maxCash2xBoostHrs").get<double>(), 24.0);
        // An increment of 0 would let a boost be taken without adding any time.
        EXPECT_GT(boost->at("Cash2xBoostIncrementHr").get<double>(), 0.0);
    }
}

TEST(TemplateDataTest, CatalogueEntriesAreWhatTheirNamesSay) {
    const Json catalogue = test::ReadTemplate("ChefDataTruth.json");
    // The keys in file order. They are compared as a list, so adding, removing, renaming or moving
    // a chef in the catalogue needs the same change here.
    const std::vector<std::string> order = {"Gerald",
                                            "Niki",
                                            "Berry",
                                            "NewYorkBlueMaleTier1CookSpeed",
                                            "NewYorkBlueMaleTier1IngredientReduce",
                                            "NewYorkBlueFemaleTier2IngredientReduce",
                                            "NewYorkBlueFemaleTier1ProductionIncrease",
                                            "NewYorkBlueMaleTier2ProductionIncrease",
                                            "TokyoBlueMaleTier1CookSpeed",
                                            "TokyoBlueFemaleTier1CookSpeed",
                                            "TokyoBlueFemaleTier1IngredientReduce",
                                            "TokyoBlueFemaleTier2IngredientReduce",
                                            "TokyoBlueMaleTier1ProductionIncrease",
                                            "MexicoCityBlueMaleTier1CookSpeed",
                                            "MexicoCityBlueMaleTier2CookSpeed",
                                            "MexicoCityBlueFemaleTier1IngredientReduce",
                                            "MexicoCityBlueFemaleTier1ProductionIncrease"};
    std::vector<std::string> keys;
    // ordered_json iterates in the order of the file; the default json type would sort the keys
    // and hide a reordering.
    for (const auto& [key, entry] : catalogue.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, order);

    // The search is case-sensitive, and the checks below rely on the parts of a key being spelled
    // exactly, as in "Tier2" or "CookSpeed".
    auto contains = [](const std::string& text, const char* part) {
        return text.find(part) != std::string::npos;
    };
    for (const std::string& key : order) {
        const Json& chef = catalogue.at(key);
        // Both factors are neutral at 1. The checks below use that to prove a chef of one kind
        // does not also carry the bonus of another.
        const double ingredients = Value(chef.at("FirstGeneratorReduceFactor"));
        const double output = Value(chef.at("SecondGeneratorIncreaseFactor"));
        const double seconds = chef.at("WorkTimeReducer");
        EXPECT_FALSE(chef.at("Name").get<std::string>().empty()) << key;
        // Catalogue chefs are unassigned, unlike the copy of a chef already placed in a New York
        // station.
        EXPECT_EQ(chef.at("AssignedStation"), "") << key;
        // A factor of 0 would make a staffed station take nothing and never cook.
        EXPECT_GT(ingredients, 0.0) << key;
        EXPECT_GT(output, 0.0) << key;
        // Only the three personal names lack a tier. They share tier 99 and type 4, and their keys
        // say nothing about sex or bonus, so the name-based checks are skipped for them.
        if (!contains(key, "Tier")) {
            EXPECT_EQ(chef.at("tier"), 99) << key;
            EXPECT_EQ(chef.at("ChefType"), 4) << key;
            continue;
        }
        // From here the key is the specification. TokyoBlueFemaleTier2IngredientReduce, for
        // instance, must have Sex 1, tier 2, ChefType 2, an ingredient factor between 0 and 1, and
        // an output factor of exactly 1.
        EXPECT_EQ(chef.at("Sex"), contains(key, "Female") ? 1 : 0) << key;
        EXPECT_EQ(chef.at("tier"), contains(key, "Tier2") ? 2 : 1) << key;
        if (contains(key, "CookSpeed")) {
            EXPECT_EQ(chef.at("ChefType"), 1) << key;
            EXPECT_GT(seconds, 0.0) << key;
            EXPECT_EQ(ingredients, 1.0) << key;
            EXPECT_EQ(output, 1.0) << key;
        } else if (contains(key, "IngredientReduce")) {
            EXPECT_EQ(chef.at("ChefType"), 2) << key;
            EXPECT_LT(ingredients, 1.0) << key;
            EXPECT_EQ(output, 1.0) << key;
        } else {
            // A key with a tier but none of the three bonus words ends the test, so a new kind of
            // chef needs its own branch here.
            ASSERT_TRUE(contains(key, "ProductionIncrease")) << key;
            EXPECT_EQ(chef.at("ChefType"), 3) << key;
            EXPECT_EQ(ingredients, 1.0) << key;
            EXPECT_GT(output, 1.0) << key;
        }
    }
    // The chef pictures find Gerald by this exact spelling, lower-cased.
    EXPECT_EQ(catalogue.at("Gerald").at("Name"), "Ge\u0301rald");
    EXPECT_EQ(catalogue.at("Niki").at("Name"), "Niki");
}

TEST(TemplateDataTest, NameListsOfferAFewHundredNames) {
    // Order plays no part in the name lists, so the default json type is used here instead of the
    // order-keeping one.
    const auto lists = nlohmann::json::parse(test::ReadTemplateText("names.json"));
    std::size_t total = 0;
    for (const char* list : {"boys", "girls", "last"}) {
        const auto names = lists.at(list).get<std::vector<std::string>>();
        EXPECT_GE(names.size(), 50u) << list;
        // A set drops exact duplicates, so a smaller set means a repeat. Each list is checked by
        // itself; the same name may stand in two lists.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << list << " repeats a name";
        for (const std::string& name : names) {
            EXPECT_FALSE(name.empty()) << list;
        }
        total += names.size();
    }
    // Three lists at their minimum of 50 give only 150, so at least one has to be longer to reach
    // the total.
    EXPECT_GE(total, 200u);
}

}  // namespace
}  // namespace mg
