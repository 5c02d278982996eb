/*
 * Turns time-outs from settings or requests into positive, bounded milliseconds.
 */
#include "platform/http/HttpTimeout.h"

#include <algorithm>
#include <cmath>

namespace mg::platform {

std::chrono::milliseconds HttpTimeout(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return kDefaultHttpTimeout;
    }
    const double longest = std::chrono::duration<double>(kLongestHttpTimeout).count();
    // Compared before the cast, so a huge number such as 1e300 never reaches the integer
    // conversion, where it would not fit.
    if (seconds >= longest) {
        return kLongestHttpTimeout;
    }
    // At least a millisecond: a 0 would mean "no time-out" to the transfer.
    const auto milliseconds = static_cast<long long>(std::ceil(seconds * 1000.0));
    return std::chrono::milliseconds(milliseconds);
}

// For example, -1 ms becomes 5000 ms and 200000 ms becomes 120000 ms.
std::chrono::milliseconds UsableHttpTimeout(std::chrono::milliseconds timeout) {
    if (timeout <= std::chrono::milliseconds::zero()) {
        return kDefaultHttpTimeout;
    }
    return std::min(timeout, kLongestHttpTimeout);
}

}  // namespace mg::platform
