/*
 * Checks how names are put together from the lists, how empty lists are refused and how the names
 * resource is parsed. Most generator tests script the indices, so the order of draws is part of
 * what they check: first name, middle names, then last name. The independence test uses a seeded
 * source instead, since it needs real variation that still repeats from run to run.
 */
#include "ChefFixtures.h"
#include "base/SeededRandom.h"
#include "chefs/RandomName.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace mg {
namespace {

// The male list is longer than the others, so index 2 is in range only there; the scripted source
// reports it if another list is used.
const NameLists kLists{{"Al", "Bo", "Cal"}, {"Di", "Em"}, {"Fox", "Gray"}};

TEST(RandomNameTest, FirstNameBySexThenALastName) {
    test::ScriptedRandom random;
    // Read in pairs: 2 and 1 give Cal Gray, 1 and 0 give Em Fox.
    random.indices = {2, 1, 1, 0};
    const RandomName names(random, kLists);
    EXPECT_EQ(names.Generate(Sex::Male, 0, false), "Cal Gray");
    EXPECT_EQ(names.Generate(Sex::Female, 0, false), "Em Fox");
}

TEST(RandomNameTest, MiddleNamesComeBetweenWholeOrAsInitials) {
    test::ScriptedRandom random;
    // Read in threes. The middle name comes from the list of the same sex: 1 is Bo for the male
    // and Em, cut to "E.", for the female.
    random.indices = {0, 1, 0, 0, 1, 1};
    const RandomName names(random, kLists);
    EXPECT_EQ(names.Generate(Sex::Male, 1, false), "Al Bo Fox");
    EXPECT_EQ(names.Generate(Sex::Female, 1, true), "Di E. Gray");
}

TEST(RandomNameTest, NamesDrawnTogetherAreIndependent) {
    // One shared source: two chefs hired in the same instant still differ
    // (they would repeat if each draw reseeded from the clock).
    SeededRandom random(7);
    NameLists many;
    for (int i = 0; i < 50; ++i) {
        many.Male.push_back("First" + std::to_string(i));
        many.Last.push_back("Last" + std::to_string(i));
    }
    const RandomName names(random, many);
    std::set<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        seen.insert(names.Generate(Sex::Male, 0, false));
    }
    // A repeated draw would leave one name in the set. The bound stays below ten because chance
    // repeats among the 2500 combinations are allowed.
    EXPECT_GT(seen.size(), 5u);
}

TEST(RandomNameTest, EmptyListsRefuseRatherThanNameNobody) {
    test::ScriptedRandom random;
    const RandomName names(random, NameLists{{"Al"}, {}, {"Fox"}});
    EXPECT_THROW(names.Generate(Sex::Female, 0, false), std::runtime_error);
    const RandomName noLastNames(random, NameLists{{"Al"}, {"Di"}, {}});
    // Covers the first name only; drawing from the empty last-name list would report a failure
    // besides the expected throw.
    random.indices = {0};
    EXPECT_THROW(noLastNames.Generate(Sex::Male, 0, false), std::runtime_error);
}

TEST(RandomNameTest, ParsesTheNamesResource) {
    const NameLists lists =
        ParseNameLists(R"({"boys": ["Al", "Bo"], "girls": ["Di"], "last": ["Fox"], "extra": 1})");
    EXPECT_EQ(lists.Male, (std::vector<std::string>{"Al", "Bo"}));
    EXPECT_EQ(lists.Female, (std::vector<std::string>{"Di"}));
    EXPECT_EQ(lists.Last, (std::vector<std::string>{"Fox"}));

    // In order: empty text, no JSON, an array at the top, a missing "last", a number among the
    // names, and a string in place of a list.
    for (const char* bad : {"", "not json", "[]", R"({"boys": [], "girls": []})",
                            R"({"boys": ["Al", 3], "girls": [], "last": []})",
                            R"({"boys": "Al", "girls": [], "last": []})"}) {
        EXPECT_THROW(ParseNameLists(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace mg
