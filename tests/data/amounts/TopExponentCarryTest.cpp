// An amount just below ten at the largest finite exponent: rounding its
// mantissa to 15 digits carries it to 10, and a text that raises the
// exponent past the largest reads back as Infinity, which validation then
// zeroes, so a save would lose the player's cash: the carried text must
// read back as the same amount.
#include "data/amounts/BigDouble.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(TopExponentCarryTest, TheCarriedTextReadsBackAsTheSameAmount) {
    const BigDouble value = BigDouble::Parse("9.999999999999999E9223372036854775806");
    ASSERT_TRUE(value.IsFinite());
    const std::string text = value.ToString();
    const BigDouble read = BigDouble::Parse(text);
    EXPECT_TRUE(read.IsFinite()) << text;
    EXPECT_EQ(read.ToString(), text);
}

}  // namespace
}  // namespace mg
