// AdPort: how features ask for ads without naming the ads manager. The
// services layer provides it; with no provider, a request is skipped and the
// caller's button re-arms (nothing is granted).
//
// A rewarded request names its placement ("idleCashBoost",
// "ReduceUnlockWorkstation:Hot Dog", ...). `onReward` runs once when the
// player earned the reward; `onClosed` runs once when the request is over,
// whatever its end (rewarded, closed early, no fill, error), after any
// reward. Both run on the main loop, between frames.
#pragma once

#include <functional>
#include <string>

namespace mg {

class AdPort {
  public:
    virtual ~AdPort() = default;
    virtual void UserChoseToWatchAd(const std::string& placement, std::function<void()> onReward,
                                    std::function<void()> onClosed) = 0;
    virtual void ShowInterstitial(const std::string& entry) = 0;
    virtual bool RewardedIsLoaded() const = 0;
};

}  // namespace mg
