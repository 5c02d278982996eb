// TimeStamp: the text form every timer of the save files uses.
//
// A time stamp text is the decimal text of a signed 64-bit number. Its low 62
// bits count 100-ns ticks since 0001-01-01 00:00:00 UTC; its top two bits hold
// the kind, binary 10 for a local time (so written stamps are negative
// numbers). "0" is the earliest date and an empty text means no time is set.
//
// Everything here is a pure conversion: "now" always comes in as a TimePoint
// or an injected WallClock, never from a global clock. The instant is stored
// in UTC, so a change of time zone or daylight saving never moves a timer;
// only the calendar date (the daily gift) depends on the local offset.
#pragma once

#include "base/WallClock.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mg {

// A non-empty text that is not a time stamp. The message names the text.
class TimeStampFormatError : public std::invalid_argument {
  public:
    explicit TimeStampFormatError(std::string_view text);
    const std::string& Text() const noexcept { return text_; }

  private:
    std::string text_;
};

class TimeStamp {
  public:
    // Ticks from 0001-01-01 to 1970-01-01 (the system clock's epoch).
    static constexpr std::int64_t kTicksTo1970 = 621'355'968'000'000'000;
    // The last tick of 9999-12-31: later instants are not dates.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // Top two bits 10: a local time.
    static constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;
    static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

    // 0001-01-01 00:00:00 UTC, what "0" reads as.
    static constexpr TimePoint kEarliest{Ticks{-kTicksTo1970}};
    // The text of the earliest date.
    static constexpr std::string_view kEarliestText = "0";

    // The signed number of a local-kind stamp; instants outside 0001..9999 are
    // clamped to that range.
    static std::int64_t ToBinary(TimePoint instant) noexcept;
    // The instant of a stamp number of any kind; nullopt when its ticks are
    // beyond 9999-12-31.
    static std::optional<TimePoint> FromBinary(std::int64_t binary) noexcept;

    // The local-kind text of an instant.
    static std::string Write(TimePoint instant);
    // The text of the clock's present instant.
    static std::string Now(const WallClock& clock);

    // nullopt for the empty text, kEarliest for "0", the instant otherwise.
    // Throws TimeStampFormatError for anything else.
    static std::optional<TimePoint> Read(std::string_view text);

    // later - earlier (negative when "later" is earlier); nullopt when either
    // text is empty. Throws TimeStampFormatError like Read.
    static std::optional<Ticks> Between(std::string_view earlier, std::string_view later);

    // The calendar date at the device's location for an instant.
    static std::chrono::year_month_day LocalDate(TimePoint instant, const WallClock& clock);
    // True when `later` falls on a later local calendar date than `earlier`
    // (the daily gift's "is it the next day").
    static bool IsLaterLocalDay(TimePoint earlier, TimePoint later, const WallClock& clock);
};

}  // namespace mg
