/*
 * Turns ISO-style text into calendar fields, those fields into a UTC instant, and an instant back
 * into text. Parsing checks the fixed layout, then the digits, then the calendar ranges, and stops
 * at the first check that fails. LocalToUtc and LocalUtcOffsetAt ask the C library's time zone,
 * while FormatIsoLocal does plain arithmetic with the offset it is given, so a caller showing
 * local time gets that from LocalUtcOffsetAt first.
 */
#include "engine/system/LocalTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace mg::engine {
namespace {

// Reads exactly `width` digits at `pos`; false when any is not a digit.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
    if (pos + width > text.size()) {
        return false;
    }
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

Status Invalid(std::string_view text, std::string_view why) {
    return Status::Failure("'" + std::string(text) + "' is not a local time (" + std::string(why) +
                           "); expected YYYY-MM-DDTHH:MM:SS such as " + "2026-12-23T09:30:00");
}

}  // namespace

Result<LocalDateTime> ParseIsoLocalDateTime(std::string_view text) {
    LocalDateTime t;
    // The length is tested first, so the indexes after it stay inside the text. A 16-character
    // text leaves `t.second` at 0.
    const bool shapeOk = (text.size() == 16 || text.size() == 19) && text[4] == '-' &&
                         text[7] == '-' && (text[10] == 'T' || text[10] == 't') &&
                         text[13] == ':' && (text.size() == 16 || text[16] == ':');
    if (!shapeOk || !ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) ||
        !ReadDigits(text, 8, 2, t.day) || !ReadDigits(text, 11, 2, t.hour) ||
        !ReadDigits(text, 14, 2, t.minute) ||
        (text.size() == 19 && !ReadDigits(text, 17, 2, t.second))) {
        return Invalid(text, "wrong form");
    }
    // The month is tested before DaysInMonth uses it as a table index. 2026-02-29 is refused here,
    // 2028-02-29 passes.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month)) {
        return Invalid(text, "no such date");
    }
    // ReadDigits accepts no sign, so the lower bounds hold already.
    if (t.hour > 23 || t.minute > 59 || t.second > 59) {
        return Invalid(text, "no such time of day");
    }
    return t;
}

TimePoint LocalToUtc(const LocalDateTime& local) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: December 2026 is 126 and 11.
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;  // let the zone rules decide
    const std::time_t seconds = std::mktime(&tm);
    return TimePoint{std::chrono::duration_cast<Ticks>(std::chrono::seconds{seconds})};
}

std::chrono::seconds LocalUtcOffsetAt(TimePoint utc) {
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(utc.time_since_epoch()).count();
    std::tm tm{};
    if (::localtime_r(&seconds, &tm) == nullptr) {
        return std::chrono::seconds{0};
    }
    return std::chrono::seconds{tm.tm_gmtoff};
}

std::string FormatIsoLocal(TimePoint utc, std::chrono::seconds offset) {
    using namespace std::chrono;
    // The offset is added before the split into days, so the date can change with it: 00:30 on
    // 1970-01-01 at -3600 s is -1800 s, which floors to day -1 and leaves 84600 s, giving
    // 1969-12-31T23:30:00.
    const auto local = floor<seconds>(utc.time_since_epoch()) + offset;
    const auto days = floor<std::chrono::days>(local);
    const year_month_day date{sys_days{days}};
    const hh_mm_ss time{local - days};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02ld:%02ld:%02ld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return buffer;
}

}  // namespace mg::engine
