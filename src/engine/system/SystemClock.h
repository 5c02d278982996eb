// SystemClock: the real wall clock of the desktop build. The offset to UTC
// comes from the C library's time zone, daylight saving included.
#pragma once

#include "base/WallClock.h"

namespace mg::engine {

class SystemClock final : public WallClock {
  public:
    TimePoint Now() const override;
    std::chrono::seconds UtcOffsetAt(TimePoint utc) const override;
};

}  // namespace mg::engine
