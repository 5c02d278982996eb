// Reading a record's time stamp for a comparison with "now".
//
// The records' timers treat "no time set" (an empty text), "0" and a stamp
// that cannot be read alike: as the earliest date. A damaged stamp in a save
// then ends a timer instead of throwing from inside a notification (and so
// from the middle of a reload).
#pragma once

#include "base/WallClock.h"
#include "data/time/TimeStamp.h"

#include <string_view>

namespace mg::records_detail {

inline TimePoint StampOrEarliest(std::string_view text) noexcept {
    try {
        return TimeStamp::Read(text).value_or(TimeStamp::kEarliest);
    } catch (const TimeStampFormatError&) {
        return TimeStamp::kEarliest;
    }
}

// True for the texts the records store for "never started".
inline bool IsUnsetStamp(std::string_view text) noexcept {
    return text.empty() || text == TimeStamp::kEarliestText;
}

}  // namespace mg::records_detail
