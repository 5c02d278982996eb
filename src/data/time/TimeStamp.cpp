// TimeStamp: conversions between time stamp texts and UTC instants.
//
// Writing puts the instant's ticks since 0001-01-01 UTC in the low 62 bits
// and the local kind (binary 10) in the top two. Reading takes the low 62
// bits of any kind, so "0" (kind 00, tick 0) is the earliest date and stamps
// of other kinds still read as instants. The local offset matters only for
// calendar dates, which take it from the injected clock.
#include "data/time/TimeStamp.h"

#include <algorithm>
#include <charconv>

namespace mg {

TimeStampFormatError::TimeStampFormatError(std::string_view text)
    : std::invalid_argument("Not a time stamp: \"" + std::string(text) + "\""), text_(text) {}

std::int64_t TimeStamp::ToBinary(TimePoint instant) noexcept {
    const std::int64_t sinceEpoch = instant.time_since_epoch().count();
    // Clamp before adding so instants far outside the calendar cannot overflow.
    const std::int64_t ticks =
        std::clamp(sinceEpoch, -kTicksTo1970, kMaxTicks - kTicksTo1970) + kTicksTo1970;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind);
}

std::optional<TimePoint> TimeStamp::FromBinary(std::int64_t binary) noexcept {
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
    if (ticks > kMaxTicks) {
        return std::nullopt;
    }
    return TimePoint{Ticks{ticks - kTicksTo1970}};
}

std::string TimeStamp::Write(TimePoint instant) {
    return std::to_string(ToBinary(instant));
}

std::string TimeStamp::Now(const WallClock& clock) {
    return Write(clock.Now());
}

std::optional<TimePoint> TimeStamp::Read(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t binary = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw TimeStampFormatError(text);
    }
    const auto instant = FromBinary(binary);
    if (!instant) {
        throw TimeStampFormatError(text);
    }
    return instant;
}

std::optional<Ticks> TimeStamp::Between(std::string_view earlier, std::string_view later) {
    const auto from = Read(earlier);
    const auto to = Read(later);
    if (!from || !to) {
        return std::nullopt;
    }
    return *to - *from;
}

std::chrono::year_month_day TimeStamp::LocalDate(TimePoint instant, const WallClock& clock) {
    const auto local = instant + clock.UtcOffsetAt(instant);
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(local)};
}

bool TimeStamp::IsLaterLocalDay(TimePoint earlier, TimePoint later, const WallClock& clock) {
    return std::chrono::sys_days{LocalDate(later, clock)} >
           std::chrono::sys_days{LocalDate(earlier, clock)};
}

}  // namespace mg
