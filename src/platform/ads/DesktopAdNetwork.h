// The desktop stand-in of the ad network: loads answer after a short delay
// as the settings say, read at each load, and the interstitial plays on the
// AdScreen as "Interstitial" for a few seconds (closed early by its button).
//
//   ads.network.rewardedLoad      loaded | failed   (loaded)
//   ads.network.interstitialLoad  loaded | failed   (loaded)
//
// Time is game time, given to Update each frame. An ad destroyed while
// loading or showing simply stops; nothing calls into it afterwards.
#pragma once

#include "engine/system/Settings.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdScreen.h"

#include <functional>
#include <memory>
#include <vector>

namespace mg::platform {

class DesktopAdNetwork final : public AdNetwork {
  public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kInterstitialSeconds = 6.0;

    struct Config {
        const engine::Settings* settings = nullptr;
        std::function<AdScreen*()> screen;
    };

    explicit DesktopAdNetwork(Config config);
    ~DesktopAdNetwork() override;

    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitPath) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitPath) override;

    void Update(double seconds);

    // The ad unit paths asked for so far, in order.
    const std::vector<std::string>& AdUnitPaths() const { return paths_; }

    // Shared with the ads it made, so an ad outliving the network (or the
    // other way round) is harmless.
    struct Ticker;

  private:
    std::shared_ptr<Ticker> ticker_;
    std::vector<std::string> paths_;
};

}  // namespace mg::platform
