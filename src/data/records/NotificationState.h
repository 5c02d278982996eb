// Progress of the next-day reward's notification.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class NotificationState : std::int32_t {
    NotShown = 0,
    Shown = 1,
    Received = 2,
};

}  // namespace mg
