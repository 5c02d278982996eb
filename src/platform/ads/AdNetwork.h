// The ad network: a rewarded ad kept loaded (only to know whether rewarded
// inventory exists) and the interstitial shown at one moment of progress.
// Each ad is made for an ad unit path, loaded with an empty request, and
// reports through its callbacks, which may arrive on any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mg::platform {

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;

    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;

    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad full screen; does nothing otherwise.
    virtual void Show() = 0;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitPath) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitPath) = 0;
};

}  // namespace mg::platform
