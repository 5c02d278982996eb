// Percent texts: the digits a chef card, an income share and its gain show.
#include "economy/NumberText.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

struct PercentCase {
    double fraction;
    int decimals;
    const char* text;
};

// A half is rounded away from zero, and a fraction is read to fifteen
// significant digits first, so 1.285 - 1 (stored a hair below 0.285) still
// shows 29%, as a player reading the authored factor expects.
TEST(NumberTextTest, PercentTextRoundsHalvesAwayFromZero) {
    const PercentCase cases[] = {
        {0.1, 0, "10%"},       {0.9, 0, "90%"},       {0.123, 1, "12.3%"}, {1.0, 1, "100.0%"},
        {0.0, 2, "0.00%"},     {0.125, 0, "13%"},     {0.0625, 1, "6.3%"}, {1.285 - 1.0, 0, "29%"},
        {0.00005, 2, "0.01%"}, {0.00004, 2, "0.00%"}, {-0.125, 0, "-13%"}, {-0.0325, 2, "-3.25%"},
        {0.994, 0, "99%"},     {0.995, 0, "100%"},    {12.5, 0, "1250%"},  {1e-20, 1, "0.0%"},
    };
    for (const PercentCase& c : cases) {
        EXPECT_EQ(PercentText(c.fraction, c.decimals), c.text)
            << c.fraction << " with " << c.decimals << " decimals";
    }
}

}  // namespace
}  // namespace mg
