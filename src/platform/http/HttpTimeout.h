// HttpTimeout: a request time-out from a number of seconds in the settings.
//
// The requests share one worker thread, so a request without a time-out (or
// with one of years) would hold every later request behind a server that never
// answers. Zero, negative or unreadable settings give the default; very long
// ones are cut to the longest wait worth having.
#pragma once

#include <chrono>

namespace mg::platform {

inline constexpr std::chrono::milliseconds kDefaultHttpTimeout{5000};
inline constexpr std::chrono::milliseconds kLongestHttpTimeout{120'000};

std::chrono::milliseconds HttpTimeout(double seconds);
// The time-out a request is really given: its own, made usable as above.
std::chrono::milliseconds UsableHttpTimeout(std::chrono::milliseconds timeout);

}  // namespace mg::platform
