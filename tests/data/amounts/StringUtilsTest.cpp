// Name capitalisation, percent texts, remaining-time texts and colour alpha.
#include "data/amounts/ColorUtils.h"
#include "data/amounts/StringUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace mg {
namespace {

using namespace std::chrono_literals;

TEST(StringUtilsTest, CapitalizesEveryWord) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // Only the first letter of a word ends up in capitals and the rest is lowered, so "tOKYO"
    // gives "Tokyo". Runs of spaces are kept as they are. Bytes outside ASCII pass through
    // unchanged: in the last case the L is lowered but the two bytes of the accented capital stay.
    for (const auto& [input, expected] :
         {Case{"NEW YORK", "New York"}, Case{"mexico city", "Mexico City"}, Case{"tOKYO", "Tokyo"},
          Case{"", ""}, Case{"a", "A"}, Case{"  two  spaces", "  Two  Spaces"},
          Case{"chips & guacomole", "Chips & Guacomole"},
          Case{"caf\xc3\xa9 OL\xc3\x89", "Caf\xc3\xa9 Ol\xc3\x89"}}) {
        EXPECT_EQ(StringUtils::CapitalizeFirstLetter(input), expected) << input;
    }
}

TEST(StringUtilsTest, ReadsPercentTexts) {
    EXPECT_DOUBLE_EQ(StringUtils::FromPercentageString("12.3%"), 0.123);
    EXPECT_DOUBLE_EQ(StringUtils::FromPercentageString("+3.25%"), 0.0325);
    EXPECT_DOUBLE_EQ(StringUtils::FromPercentageString("100%"), 1.0);
    // A space before the percent sign is accepted.
    EXPECT_DOUBLE_EQ(StringUtils::FromPercentageString("12.3 %"), 0.123);
    EXPECT_DOUBLE_EQ(StringUtils::FromPercentageString("-0.5%"), -0.005);
    // The sign needs a number before it and nothing after it, and a decimal comma is refused
    // instead of being read as 1 or 15.
    for (const char* bad : {"", "%", "abc%", "12.3%x", "1,5%"}) {
        EXPECT_THROW(StringUtils::FromPercentageString(bad), std::invalid_argument) << bad;
    }
}

TEST(StringUtilsTest, RemainingTimeTexts) {
    struct Case {
        std::chrono::seconds span;
        const char* text;
    };
    // Hours wrap at 24, so 25h shows as 1h and 24h as 0h. Once hours are shown the seconds are
    // dropped, and zero minutes with them, while the minutes form keeps its zero seconds ("1m
    // 0s"). Negative spans show as 0s.
    for (const auto& [span, text] : {Case{2h, "2h"}, Case{1h + 5min, "1h 5m"}, Case{1h + 59s, "1h"},
                                     Case{25h, "1h"},  // whole days are not shown
                                     Case{24h, "0h"}, Case{3min + 7s, "3m 7s"}, Case{90s, "1m 30s"},
                                     Case{59min + 59s, "59m 59s"}, Case{1min, "1m 0s"},
                                     Case{59s, "59s"}, Case{0s, "0s"}, Case{-5s, "0s"}}) {
        EXPECT_EQ(StringUtils::TimeRemainingHelper(span), text) << span.count() << " s";
    }
    // Spans finer than a second are accepted too, and half a second is not rounded up.
    EXPECT_EQ(StringUtils::TimeRemainingHelper(500ms), "0s");
    EXPECT_EQ(StringUtils::TimeRemainingHelper(Ticks{1}), "0s");
}

TEST(ColorUtilsTest, WithAlphaKeepsTheColour) {
    // The expected colour reuses the channels of tint, so the test does not depend on how FromHex
    // converts the digits.
    const Color tint = Color::FromHex(0x336699, 1.0f);
    const Color faded = ColorUtils::WithAlpha(tint, 0.25f);
    EXPECT_EQ(faded, (Color{tint.r, tint.g, tint.b, 0.25f}));
}

}  // namespace
}  // namespace mg
