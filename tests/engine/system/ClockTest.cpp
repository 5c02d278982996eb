// Clocks and local times: --now parsing, local-to-UTC conversion in a fixed
// zone, and a virtual clock that advances by frame steps without drift.
#include "engine/system/LocalTime.h"
#include "engine/system/SystemClock.h"
#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace mg::engine {
namespace {

using namespace std::chrono;

// Pins the C library's zone for one test, then puts the old one back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> previous_;
};

TimePoint Utc(int y, unsigned m, unsigned d, int h, int min, int s) {
    return TimePoint{duration_cast<Ticks>(
        (sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s})
            .time_since_epoch())};
}

TEST(LocalTime, ParsesIsoLocalTimes) {
    EXPECT_EQ(ParseIsoLocalDateTime("2026-12-23T09:30:00").Value(),
              (LocalDateTime{2026, 12, 23, 9, 30, 0}));
    EXPECT_EQ(ParseIsoLocalDateTime("2028-02-29T23:59").Value(),
              (LocalDateTime{2028, 2, 29, 23, 59, 0}));
}

TEST(LocalTime, RefusesBadTimesWithTheExpectedForm) {
    for (const char* bad :
         {"", "tomorrow", "2026-12-23", "2026-12-23 09:30:00", "2026-13-01T00:00:00",
          "2027-02-29T00:00:00", "2026-12-23T24:00:00", "2026-12-23T09:60:00",
          "2026-12-23T09:30:00Z", "2026-1-23T09:30:00", "+026-12-23T09:30:00"}) {
        SCOPED_TRACE(bad);
        const auto parsed = ParseIsoLocalDateTime(bad);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Message().find("expected YYYY-MM-DDTHH:MM:SS"), std::string::npos);
        EXPECT_NE(parsed.Message().find(std::string("'") + bad + "'"), std::string::npos);
    }
}

TEST(LocalTime, ConvertsWithTheMachineZone) {
    // A POSIX rule, so the test needs no zone database.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    // Winter: UTC-5; summer: UTC-4.
    EXPECT_EQ(LocalToUtc({2026, 12, 23, 9, 30, 0}), Utc(2026, 12, 23, 14, 30, 0));
    EXPECT_EQ(LocalUtcOffsetAt(Utc(2026, 12, 23, 14, 30, 0)), hours{-5});
    EXPECT_EQ(LocalUtcOffsetAt(Utc(2026, 7, 1, 12, 0, 0)), hours{-4});
    EXPECT_EQ(SystemClock{}.UtcOffsetAt(Utc(2026, 7, 1, 12, 0, 0)), hours{-4});
    EXPECT_EQ(FormatIsoLocal(Utc(2026, 12, 23, 14, 30, 0), hours{-5}), "2026-12-23T09:30:00");
}

TEST(VirtualClock, AdvancesBySixtiethsWithoutDrift) {
    const TimePoint start = Utc(2026, 12, 23, 9, 30, 0);
    VirtualClock clock(start, hours{9});
    for (int frame = 0; frame < 600; ++frame) {
        clock.AdvanceSeconds(1.0 / 60.0);
    }
    EXPECT_EQ(clock.Now(), start + seconds{10});
    clock.AdvanceSeconds(-3600);
    EXPECT_EQ(clock.Now(), start + seconds{10} - hours{1}) << "a negative amount sets it back";
    EXPECT_EQ(clock.UtcOffsetAt(clock.Now()), hours{9});
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
}

TEST(SystemClock, ReadsTheRealTime) {
    // Bracketed by two readings of the system clock, so the check holds on a
    // machine of any speed; a clock that read a fixed or made-up time falls
    // outside. (Truncating to ticks cannot move `before` past `now`.)
    const auto before = time_point_cast<Ticks>(system_clock::now());
    const auto now = SystemClock{}.Now();
    const auto after = system_clock::now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace mg::engine
