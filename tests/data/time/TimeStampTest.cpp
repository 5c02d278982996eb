// Time stamp texts: their encoding, reading them back, and local dates.
#include "TestClock.h"
#include "data/time/TimeStamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>

namespace mg {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Adds the time of day to midnight UTC of the date, so the result is a UTC instant and any local
// offset comes from the clock used later.
TimePoint At(year_month_day date, Ticks time) {
    return TimePoint{sys_days{date}.time_since_epoch() + time};
}

// A tick is 100 ns, so the last term adds 0.1234567 s. With each of the seven decimals in use, a
// conversion that rounds to microseconds or milliseconds loses digits and fails.
const TimePoint kMidDecember = At(2026y / December / 23, 23h + 30min + 15s + 1234567 * Ticks{1});

TEST(TimeStampTest, WritesTicksSinceYearOneWithTheLocalKind) {
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01; kind 10 sets the
    // sign bit, so the number is negative.
    EXPECT_EQ(TimeStamp::Write(TimePoint{}), "-8602016068854775808");
    const std::string text = TimeStamp::Write(kMidDecember);
    EXPECT_EQ(text.front(), '-');
    // The text is parsed as signed because it is negative, then cast to unsigned so that the shift
    // brings in zeros. The top two bits come out as binary 10, which is 2, and the lower 62 bits
    // hold the ticks since year one.
    const auto binary = static_cast<std::uint64_t>(std::stoll(text));
    EXPECT_EQ(binary >> 62, 2u);
    EXPECT_EQ(static_cast<std::int64_t>(binary & TimeStamp::kTicksMask),
              kMidDecember.time_since_epoch().count() + TimeStamp::kTicksTo1970);
}

TEST(TimeStampTest, ReadsBackTheSameTick) {
    // The two ends of the calendar are included with the ordinary instants, since that is where an
    // off-by-one in the range check would show.
    for (const TimePoint instant : {kMidDecember, TimePoint{}, TimeStamp::kEarliest,
                                    At(9999y / December / 31, 23h + 59min + 59s)}) {
        EXPECT_EQ(TimeStamp::Read(TimeStamp::Write(instant)), instant);
    }
}

// "0" is a real date, the first day of year 1, while an empty text gives no value at all. Code
// that reads a stamp has to keep the two apart.
TEST(TimeStampTest, ZeroIsTheEarliestDateAndEmptyIsNone) {
    EXPECT_EQ(TimeStamp::Read("0"), TimeStamp::kEarliest);
    EXPECT_EQ(TimeStamp::Read(TimeStamp::kEarliestText), TimeStamp::kEarliest);
    EXPECT_EQ(year_month_day{floor<days>(TimeStamp::kEarliest)}, 1y / January / 1);
    EXPECT_FALSE(TimeStamp::Read("").has_value());
}

TEST(TimeStampTest, StampsOfOtherKindsReadAsTheirTicks) {
    const std::int64_t ticks = kMidDecember.time_since_epoch().count() + TimeStamp::kTicksTo1970;
    EXPECT_EQ(TimeStamp::Read(std::to_string(ticks)), kMidDecember);  // kind 00
    // Sets bit 62 alone, which is kind 01. Only the low 62 bits decide the instant, so the result
    // equals that of kind 00 above.
    EXPECT_EQ(TimeStamp::Read(std::to_string(ticks | (std::int64_t{1} << 62))), kMidDecember);
}

TEST(TimeStampTest, GarbageRaisesAnErrorNamingTheText) {
    // The whole text must be a number: spaces on either side, a plus sign, a fraction or trailing
    // letters are refused, as is a value too large for 64 bits. The last entry is a well-formed
    // number one tick past the calendar.
    for (const std::string& text : std::initializer_list<std::string>{
             "abc", " 5", "5 ", "12x", "1.5", "+5", "99999999999999999999", "--1",
             // low 62 bits beyond 9999-12-31
             std::to_string(TimeStamp::kMaxTicks + 1)}) {
        try {
            TimeStamp::Read(text);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << text << " was read";
        } catch (const TimeStampFormatError& error) {
            EXPECT_EQ(error.Text(), text);
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos);
        }
    }
}

// Shifting the extreme time points to year one could overflow or leave the calendar. Clamping
// first means whatever Write produces can be read back, here as the first and the last day.
TEST(TimeStampTest, WritingClampsInstantsOutsideTheCalendar) {
    EXPECT_EQ(TimeStamp::Read(TimeStamp::Write(TimePoint::min())), TimeStamp::kEarliest);
    const auto latest = TimeStamp::Read(TimeStamp::Write(TimePoint::max()));
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ(year_month_day{floor<days>(*latest)}, 9999y / December / 31);
}

TEST(TimeStampTest, NowWritesTheClocksInstant) {
    const test::TestClock clock(kMidDecember, 0s);
    EXPECT_EQ(TimeStamp::Now(clock), TimeStamp::Write(kMidDecember));
}

TEST(TimeStampTest, SpanBetweenTwoStamps) {
    const std::string start = TimeStamp::Write(kMidDecember);
    const std::string end = TimeStamp::Write(kMidDecember + 90s);
    // The span is end minus start and keeps its sign, so swapped stamps give -90 s rather than an
    // error. A missing stamp on either side gives no value, while an unreadable one throws.
    EXPECT_EQ(TimeStamp::Between(start, end), Ticks{90s});
    EXPECT_EQ(TimeStamp::Between(end, start), Ticks{-90s});
    EXPECT_FALSE(TimeStamp::Between("", end).has_value());
    EXPECT_FALSE(TimeStamp::Between(start, "").has_value());
    EXPECT_THROW(TimeStamp::Between(start, "later"), TimeStampFormatError);
}

TEST(TimeStampTest, LocalDateFollowsTheClocksOffset) {
    // 23:30 UTC on the 23rd is already the 24th one hour east, still the 23rd west.
    EXPECT_EQ(TimeStamp::LocalDate(kMidDecember, test::TestClock(kMidDecember, 1h)),
              2026y / December / 24);
    EXPECT_EQ(TimeStamp::LocalDate(kMidDecember, test::TestClock(kMidDecember, -5h)),
              2026y / December / 23);
    EXPECT_EQ(TimeStamp::LocalDate(TimeStamp::kEarliest, test::TestClock(kMidDecember, 0s)),
              1y / January / 1);
}

TEST(TimeStampTest, NextDayIsACalendarDayNotTwentyFourHours) {
    const test::TestClock utc(kMidDecember, 0s);
    // The start is 23:30:15, so 31 minutes later it is 00:01:15 on the next day, and 29 minutes
    // later it is still 23:59:15. Going backwards over midnight is not a later day.
    EXPECT_TRUE(TimeStamp::IsLaterLocalDay(kMidDecember, kMidDecember + 31min, utc));
    EXPECT_FALSE(TimeStamp::IsLaterLocalDay(kMidDecember, kMidDecember + 29min, utc));
    EXPECT_FALSE(TimeStamp::IsLaterLocalDay(kMidDecember + 31min, kMidDecember, utc));
    // Five hours west the same instant is 18:30:15. Passing midnight UTC no longer counts: 5 h
    // leads to 23:30:15 on the same local day, and 31 minutes more to 00:01:15 on the next.
    const test::TestClock west(kMidDecember, -5h);
    EXPECT_FALSE(TimeStamp::IsLaterLocalDay(kMidDecember, kMidDecember + 5h, west));
    EXPECT_TRUE(TimeStamp::IsLaterLocalDay(kMidDecember, kMidDecember + 5h + 31min, west));
}

}  // namespace
}  // namespace mg
