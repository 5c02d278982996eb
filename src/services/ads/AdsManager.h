// AdsManager: the game's one ad controller, on the "AdsManager" node of the
// main scene. Features reach it through AdPort only.
//
// A rewarded request is a full-screen blocking ad from the exchange; it
// counts as watched at a video's completion or a still's impression, and
// then runs the caller's reward callback. The ad network keeps a rewarded ad
// loaded only to say whether rewarded inventory exists (RewardedIsLoaded),
// and serves the one interstitial. Every step is reported to the event log,
// the analytics service and the app-events service; in a few countries and
// campaigns each impression is also reported as a small purchase.
//
// Sound behaviour where the obvious design stalls: one request at a time
// (CanShowNextAd), and however a request ends (reward, closed early, no bid,
// error, no exchange at all) it re-arms CanShowNextAd and runs the caller's
// close callback once, 0.25 s after the end and after any reward. The
// callbacks of a refused request are not stored, so a second caller cannot
// take over the reward of the ad on screen.
//
// Exchange and network callbacks may come from any thread; everything they
// change runs on the main loop (App::MainLoop), between frames.
//
// Settings read at each use: ads.networkCode (the ad unit paths).
#pragma once

#include "data/observable/Observable.h"
#include "engine/scene/Component.h"
#include "game/ports/AdPort.h"
#include "platform/ads/AdNetwork.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mg {

class AdsManager final : public engine::Component, public AdPort {
  public:
    using RewardedSuccess = std::function<void()>;
    using CloseInterstitialSuccess = std::function<void()>;

    // How long after a rewarded ad ends its close callback runs.
    static constexpr double kClosedCallbackDelaySeconds = 0.25;

    // The live controller, or null outside the main scene.
    static AdsManager* Instance();

    // --- AdPort ---
    void UserChoseToWatchAd(const std::string& placement, std::function<void()> onReward,
                            std::function<void()> onClosed) override;
    void ShowInterstitial(const std::string& entry) override;
    bool RewardedIsLoaded() const override { return rewardedIsLoaded_.Value(); }

    // Asks for a rewarded ad with the callbacks already in CollectRewarded
    // and ClosedInterstitial.
    void UserChoseToWatchAd(const std::string& eventName);
    // A 320×50 exchange banner at the top of the screen; no flow calls it.
    void ShowNimbusBanner();
    // The reward step of a rewarded request.
    void NimbusRewardCollect();
    void FBPurchaseEventForImpression(const std::string& eventName);

    Observable<bool>& RewardedIsLoadedObservable() { return rewardedIsLoaded_; }

    static bool ValidCountry(const std::string& country);
    static bool ValidCampaign(const std::string& campaign);
    static std::string GroupForCampaign(const std::string& campaign);
    static const std::map<std::string, double>& countryToAdImpressionValue();
    static const std::map<std::string, double>& campaignToAdImpressionValue();

    bool CanShowNextAd = false;
    std::string RewardedAdEventName;
    std::string InterstitialEntry;
    RewardedSuccess CollectRewarded;
    CloseInterstitialSuccess ClosedInterstitial;

  protected:
    void Awake() override;
    void Start() override;
    void Update(double dt) override;
    void OnDestroy() override;

  private:
    void CreateRewarded();
    void CreateInterstitial();
    void OnRewardedLoaded();
    void OnRewardedFailedToLoad();
    void OnInterstitialOpened();
    void RequestOver(int request);
    // Runs `step` on the main loop, if this manager still lives then.
    void Post(std::function<void()> step);
    std::string AdUnitPath(const char* kind) const;

    // Hands a step to the main loop; safe from any thread.
    std::function<void(std::function<void()>)> post_;
    std::unique_ptr<platform::RewardedAd> rewarded_;
    std::unique_ptr<platform::InterstitialAd> interstitial_;
    Observable<bool> rewardedIsLoaded_{false};
    // Rewarded requests not over yet, by number, with their close callbacks.
    // Usually one; a second is admitted once the first has paid, while its
    // ad may still be on screen.
    std::map<int, CloseInterstitialSuccess> openRequests_;
    int lastRequest_ = 0;
    struct PendingClose {
        double left = 0.0;
        CloseInterstitialSuccess callback;
    };
    std::vector<PendingClose> pendingCloses_;
};

}  // namespace mg
