/*
 * Checks how Economy handles its two balances and finds its worlds. Balances are kept as texts in
 * observables, and each operation reads them as numbers, computes, and writes the result back as
 * text, which notifies the watchers. World lookups go by name into AllWorlds, a list that callers
 * change directly, so answers have to follow its present content. An unknown name is an error for
 * World, while SelectedWorld answers it with a throwaway blank record.
 */
#include "data/amounts/BigDouble.h"
#include "data/records/Economy.h"
#include "support/RecordBuilders.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace mg {
namespace {

std::shared_ptr<WorldData> NamedWorld(const std::string& name) {
    return test::BuildWorld(name);
}

// Each row runs against both balances with the same expected answer. The row with 150 on both
// sides fixes that an exact match is enough to buy.
TEST(EconomyTest, CanPurchaseComparesAmountsNumerically) {
    struct Case {
        const char* cash;
        const char* price;
        bool affordable;
    };
    const Case cases[] = {
        {"9", "10", false},      // as texts "9" > "10"
        {"10", "9", true},       // as texts "10" < "9"
        {"0", "0", true},        // a free purchase with no cash
        {"1E+21", "999", true},  // exponent form against fixed form
        {"999", "1E+21", false}, {"150", "150", true}, {"1.5E+25", "1.6E+25", false},
        {"-5", "0", false},
    };
    for (const auto& c : cases) {
        Economy economy;
        economy.netWorth.Set(c.cash);
        economy.superCash.Set(c.cash);
        EXPECT_EQ(economy.CanPurchaseAmount(c.price), c.affordable) << c.cash << " vs " << c.price;
        EXPECT_EQ(economy.CanPurchaseSuperCashAmount(c.price), c.affordable)
            << c.cash << " vs " << c.price;
    }
}

TEST(EconomyTest, AddAndSubtractSetTheTextsAndNotifyEveryTime) {
    Economy economy;
    economy.netWorth.Set("100");
    economy.superCash.Set("0");
    std::vector<std::string> cash;
    std::vector<std::string> premium;
    // Both watchers skip the greeting, so the lists start with the first operation and not with
    // the starting balances.
    auto cashWatch =
        economy.netWorth.SubscribeToChanges([&](const std::string& v) { cash.push_back(v); });
    auto premiumWatch =
        economy.superCash.SubscribeToChanges([&](const std::string& v) { premium.push_back(v); });

    economy.AddToNetWorth("0.5");
    // 100.5 is about 28 orders of magnitude below 1E+30 and is lost in the sum, so the text
    // becomes "1E+30". Taking 1E+30 away again leaves "0" and not "100.5".
    economy.AddToNetWorthBigDouble(BigDouble(1.0, 30));
    economy.SubtractFromNetWorth("1E+30");
    economy.AddToNetWorth("0");  // unchanged, still announced
    economy.AddToSuperCash("1000");
    economy.AddToSuperCashBigDouble(BigDouble(250));
    economy.SubtractFromSuperCash("1250");

    EXPECT_EQ(cash, (std::vector<std::string>{"100.5", "1E+30", "0", "0"}));
    EXPECT_EQ(premium, (std::vector<std::string>{"1000", "1250", "0"}));
}

// Subtraction does not stop at zero: 5 less 8 is stored as "-3". Callers have to ask
// CanPurchaseAmount first.
TEST(EconomyTest, SubtractingBeyondTheCashIsTheCallersCheck) {
    Economy economy;
    economy.netWorth.Set("5");
    economy.SubtractFromNetWorth("8");
    EXPECT_EQ(economy.netWorth.Value(), "-3");
}

TEST(EconomyTest, AnAmountThatIsNotATextOfAnAmountIsAnError) {
    Economy economy;
    economy.netWorth.Set("5");
    EXPECT_THROW(economy.AddToNetWorth("five"), std::invalid_argument);
    EXPECT_THROW(economy.CanPurchaseAmount(""), std::invalid_argument);
    // The exception comes before the balance is written, so a bad amount leaves the old text in
    // place.
    EXPECT_EQ(economy.netWorth.Value(), "5");
}

// The comparison is between pointers, so World must return the listed record itself and not a
// copy. Names are case-sensitive.
TEST(EconomyTest, WorldFindsWorldsByExactNameAndRefusesOthers) {
    Economy economy;
    economy.AllWorlds = {NamedWorld("New York"), NamedWorld("Tokyo")};
    EXPECT_EQ(economy.World("Tokyo"), economy.AllWorlds[1]);
    EXPECT_EQ(economy.World("New York"), economy.AllWorlds[0]);
    EXPECT_THROW(economy.World("tokyo"), std::out_of_range);
}

TEST(EconomyTest, WorldFollowsTheListWhenWorldsAreAddedRenamedOrDropped) {
    Economy economy;
    economy.AllWorlds = {NamedWorld("New York")};
    // This lookup comes before the edits on purpose of the check: an index built now would be
    // outdated by each change below, and an answer taken from it would be wrong.
    ASSERT_EQ(economy.World("New York"), economy.AllWorlds[0]);

    economy.AllWorlds.push_back(NamedWorld("Tokyo"));  // as validation appends
    EXPECT_EQ(economy.World("Tokyo"), economy.AllWorlds[1]);

    // A rename leaves the length of the list unchanged, so comparing sizes would not reveal that
    // an index is stale. The new name must be found and the old one refused.
    economy.AllWorlds[1]->WorldName = "Mexico City";  // as a reload may rename in place
    EXPECT_EQ(economy.World("Mexico City"), economy.AllWorlds[1]);
    EXPECT_THROW(economy.World("Tokyo"), std::out_of_range);

    economy.AllWorlds.pop_back();  // as a shorter list read from a file
    EXPECT_THROW(economy.World("Mexico City"), std::out_of_range);
}

// The names are equal, so comparing pointers is the way to tell which of the two records was kept.
TEST(EconomyTest, FormatWorldDictionaryKeepsTheFirstOfTwoWorldsWithOneName) {
    Economy economy;
    economy.AllWorlds = {NamedWorld("Tokyo"), NamedWorld("Tokyo")};
    economy.FormatWorldDictionary();
    EXPECT_EQ(economy.World("Tokyo"), economy.AllWorlds[0]);
}

// The blank record is not put into AllWorlds, so anything written to it is not part of the
// economy.
TEST(EconomyTest, SelectedWorldFallsBackToANewBlankWorldThatIsNotAdded) {
    Economy economy;
    economy.AllWorlds = {NamedWorld("New York")};
    economy.SelectedWorldName.Set("New York");
    EXPECT_EQ(economy.SelectedWorld(), economy.AllWorlds[0]);

    economy.SelectedWorldName.Set("Atlantis");
    const auto blank = economy.SelectedWorld();
    ASSERT_NE(blank, nullptr);
    EXPECT_FALSE(blank->LoadedWorld());
    EXPECT_TRUE(blank->workstationList.empty());
    EXPECT_EQ(economy.AllWorlds.size(), 1u);
    // The first blank record is still held here, so a second one cannot reuse its address, and
    // different pointers do prove a new record.
    EXPECT_NE(economy.SelectedWorld(), blank);  // a new one each time, never kept
}

}  // namespace
}  // namespace mg
