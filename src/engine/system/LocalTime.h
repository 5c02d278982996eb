// Local calendar times: parsing the `--now` value and converting between a
// local date and time and a UTC instant with the C library's time zone.
//
// The C library (TZ, /etc/localtime) is the desktop's notion of local time,
// so SystemClock and a VirtualClock started with --now agree on offsets,
// daylight saving included.
#pragma once

#include "base/Result.h"
#include "base/WallClock.h"

#include <chrono>
#include <string>
#include <string_view>

namespace mg::engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", as a local time (no zone
// suffix). The failure message quotes the text and shows the expected form.
Result<LocalDateTime> ParseIsoLocalDateTime(std::string_view text);

// The instant a local date and time stands for here. In the hour a daylight
// saving change skips, the C library moves the time forward.
TimePoint LocalToUtc(const LocalDateTime& local);

// Local time minus UTC at an instant, from the C library's time zone.
std::chrono::seconds LocalUtcOffsetAt(TimePoint utc);

// "2026-12-23T09:30:00" for an instant shown at the given offset.
std::string FormatIsoLocal(TimePoint utc, std::chrono::seconds offset);

}  // namespace mg::engine
