// The longest stretch of game time one headless run (--seconds) or one script
// `wait` may ask for: about eleven and a half days, sixty million frames. More
// would not finish in any useful time, and its frame count would not fit.
#pragma once

namespace mg {

inline constexpr double kLongestHeadlessSeconds = 1'000'000.0;

}  // namespace mg
