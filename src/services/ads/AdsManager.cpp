/*
 * Runs the game's ads from two sources: rewarded requests and banners go to the Nimbus exchange,
 * interstitials to the ad network. A rewarded request takes a number, and its listeners report the
 * reward and the end back through post_ on the main loop. The end moves the request's close
 * callback into a waiting list that Update counts down. CanShowNextAd holds back a second request
 * until the first is rewarded or over. Awake must run before anything is posted, since it creates
 * post_.
 */
#include "services/ads/AdsManager.h"

#include "engine/app/App.h"
#include "engine/system/Settings.h"
#include "game/analytics/EventLogger.h"
#include "game/game/CoreServices.h"
#include "platform/analytics/AppEventsService.h"
#include "services/ads/AdsListeners.h"
#include "services/nimbus/Format.h"
#include "services/nimbus/NimbusAdManager.h"
#include "services/nimbus/NimbusRequest.h"

#include <spdlog/spdlog.h>

namespace mg {
namespace {

using platform::AdAction;
using platform::AdType;

// The manager that woke last. A scene change can wake the next one before the old one is
// destroyed.
AdsManager* live = nullptr;

// The GameAnalytics durations, in seconds, the reports carry.
constexpr std::int64_t kRewardedSeconds = 15;
constexpr std::int64_t kInterstitialSeconds = 6;

}  // namespace

AdsManager* AdsManager::Instance() {
    return live;
}

void AdsManager::Awake() {
    live = this;
    GetApp().Services().Provide<AdPort>(*this);
    // Made here, on the main thread, and only copied by the SDK's threads:
    // it holds the queue, which lives as long as the app, and a weak ref, so
    // a callback after a scene change finds this manager gone and does nothing.
    post_ = [self = GetRef(), loop = &GetApp().MainLoop()](std::function<void()> step) {
        // The weak reference is tested when the step runs, not when it is posted, so a step
        // already queued when the manager goes is dropped too.
        loop->Post([self, step = std::move(step)] {
            if (self.Get() != nullptr && step) {
                step();
            }
        });
    };
}

void AdsManager::OnDestroy() {
    // Both checks keep an old manager from clearing the instance or the service that a newer one
    // has already taken over.
    if (live == this) {
        live = nullptr;
    }
    auto& services = GetApp().Services();
    if (services.Find<AdPort>() == this) {
        services.Withdraw<AdPort>();
    }
}

// With a network code of "123" and kind "app-rewarded" the path is "/123/app-rewarded".
std::string AdsManager::AdUnitPath(const char* kind) const {
    const auto* core = GetApp().Services().Find<CoreServices>();
    const std::string code = core ? core->settings.GetString("ads.networkCode") : std::string();
    return "/" + code + "/" + kind;
}

void AdsManager::Post(std::function<void()> step) {
    post_(std::move(step));
}

// --- start-up ---

void AdsManager::Start() {
    CreateRewarded();
    CreateInterstitial();
    rewardedIsLoaded_.Set(false);
    RewardedAdEventName.clear();
    InterstitialEntry.clear();
    CanShowNextAd = true;
}

void AdsManager::CreateRewarded() {
    auto* network = GetApp().Services().Find<platform::AdNetwork>();
    if (network != nullptr) {
        rewarded_ = network->CreateRewardedAd(AdUnitPath("app-rewarded"));
        // The handlers are set before LoadAd so that an answer arriving during the call is not
        // missed.
        rewarded_->OnAdLoaded = [this] { Post([this] { OnRewardedLoaded(); }); };
        rewarded_->OnAdFailedToLoad = [this](const std::string&) {
            Post([this] { OnRewardedFailedToLoad(); });
        };
        rewarded_->LoadAd();
    }
    RewardedAdEventName.clear();
    CanShowNextAd = true;
}

void AdsManager::CreateInterstitial() {
    auto* network = GetApp().Services().Find<platform::AdNetwork>();
    if (network != nullptr) {
        // OnAdClosed reaches this assignment through Post, so interstitial_ is not replaced while
        // the old ad is still inside its own callback. The new ad needs its handlers set again, as
        // they belong to the ad object.
        interstitial_ = network->CreateInterstitialAd(AdUnitPath("app-interstitial"));
        interstitial_->OnAdLoaded = [this] {
            Post([] {
                EventLogger::LogEvent("InterstitialLoaded");
                EventLogger::GANewAdEvent(AdAction::Loaded, AdType::Interstitial, "admob",
                                          "InterstitialLoad", kInterstitialSeconds);
            });
        };
        interstitial_->OnAdFailedToLoad = [this](const std::string&) {
            Post([this] {
                EventLogger::LogEvent("InterstitialFailedShow:" + InterstitialEntry);
                EventLogger::GANewAdEvent(AdAction::FailedShow, AdType::Interstitial, "admob",
                                          "InterstitialLoad", kInterstitialSeconds);
            });
        };
        interstitial_->OnAdOpening = [this] { Post([this] { OnInterstitialOpened(); }); };
        // The closed ad is replaced by a fresh one, loading for next time.
        interstitial_->OnAdClosed = [this] { Post([this] { CreateInterstitial(); }); };
        interstitial_->OnAdLeavingApplication = [] {
            spdlog::info("Interstitial: the player left the application");
        };
        interstitial_->LoadAd();
    }
    // The entry names the last show; a fresh ad has not been shown from anywhere yet.
    InterstitialEntry.clear();
}

// --- the network's rewarded ad ---

void AdsManager::OnRewardedLoaded() {
    EventLogger::LogEvent("RewardLoaded");
    EventLogger::GANewAdEvent(AdAction::Loaded, AdType::RewardedVideo, "admob", "RewardLoad",
                              kRewardedSeconds);
    rewardedIsLoaded_.Set(true);
}

void AdsManager::OnRewardedFailedToLoad() {
    EventLogger::GANewAdEvent(AdAction::Undefined, AdType::RewardedVideo, "admob", "RewardFailLoad",
                              0);
    EventLogger::LogEvent("RewardFailedLoad");
    // No retry: the flag stays false until the next start.
    rewardedIsLoaded_.Set(false);
}

// --- rewarded requests ---

void AdsManager::UserChoseToWatchAd(const std::string& placement, std::function<void()> onReward,
                                    std::function<void()> onClosed) {
    // Tested here as well as in the overload below: a refused tap must not replace the callbacks
    // of the request still running.
    if (!CanShowNextAd) {
        return;
    }
    CollectRewarded = std::move(onReward);
    ClosedInterstitial = std::move(onClosed);
    UserChoseToWatchAd(placement);
}

void AdsManager::UserChoseToWatchAd(const std::string& eventName) {
    if (!CanShowNextAd) {
        return;
    }
    RewardedAdEventName = eventName;
    spdlog::info("USER TAPPED REWARDED: {}", eventName);
    EventLogger::LogEvent("RewardTapped-Nimbus:" + eventName);
    CanShowNextAd = false;
    // The number ties late SDK callbacks to their own request. Because a reward already frees
    // CanShowNextAd, a second request can start before the first ad closes, and both can then be
    // in openRequests_.
    const int request = ++lastRequest_;
    // Its close callback is the one registered now, whoever asks next.
    openRequests_[request] = ClosedInterstitial;

    auto request_ad = nimbus::NimbusRequest::ForInterstitialAd("interstitial_id");
    if (!request_ad) {
        // No exchange to ask: the request is over before it began.
        RequestOver(request);
        return;
    }
    // Must happen before the request is shown. Only the first impression is changed; with no bid
    // request or no impressions, the request goes out as it was.
    if (auto bid = request_ad->Request()) {
        if (auto impressions = bid->Imp(); !impressions.empty()) {
            impressions[0].SetBanner(std::nullopt);  // video only
        }
    }
    RewardedRequestHooks hooks;
    hooks.post = post_;
    // A reward counts only while its request is open; one that runs after RequestOver is ignored.
    // Capturing this is sound because post_ checks that the manager still exists before it runs
    // the step.
    hooks.CollectReward = [this, request] {
        if (openRequests_.contains(request)) {
            NimbusRewardCollect();
        }
    };
    hooks.AdOver = [this, request] { RequestOver(request); };
    nimbus::NimbusAdManager::ShowBlockingAdForCurrentActivity(
        *request_ad, std::make_shared<ZORVIKRequestLoggingListener>(std::move(hooks)));
}

void AdsManager::NimbusRewardCollect() {
    // Set before the callback runs, so the reward code may ask for another ad.
    CanShowNextAd = true;
    if (CollectRewarded) {
        CollectRewarded();
    } else {
        // A missing callback is only logged; the reports below still go out.
        spdlog::error("Rewarded Collected should not be null");
    }
    if (const auto* core = GetApp().Services().Find<CoreServices>()) {
        core->appEvents.LogAppEvent("AdImpression", 0.0, {{"ad_type", "reward_video"}});
    }
    FBPurchaseEventForImpression(RewardedAdEventName);
    EventLogger::GANewAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "nimbus",
                              RewardedAdEventName, kRewardedSeconds);
    EventLogger::LogEvent("NimbusRewardCollected:" + RewardedAdEventName);
}

// May be called several times for one request, for instance by a failed request and again by its
// ad. The first call finds the entry and later ones do nothing, so the close callback is queued
// once.
void AdsManager::RequestOver(int request) {
    const auto open = openRequests_.find(request);
    if (open == openRequests_.end()) {
        return;  // already over
    }
    // The callback waits kClosedCallbackDelaySeconds, but the next ad may be requested straight
    // away.
    pendingCloses_.push_back({kClosedCallbackDelaySeconds, std::move(open->second)});
    openRequests_.erase(open);
    CanShowNextAd = true;
}

void AdsManager::Update(double dt) {
    if (pendingCloses_.empty()) {
        return;
    }
    // Callbacks are moved out and called only after the list is cleaned up. One of them may ask
    // for a new ad, and with no exchange that adds to pendingCloses_ at once, which would break a
    // loop still walking it.
    std::vector<CloseInterstitialSuccess> due;
    for (auto& pending : pendingCloses_) {
        pending.left -= dt;
        // The small margin absorbs rounding: in doubles, 1.0 less ten steps of 0.1 leaves about
        // 1.4e-16 rather than 0, which would cost an extra frame.
        if (pending.left <= 1e-9) {
            due.push_back(std::move(pending.callback));
        }
    }
    // Uses the same limit as the loop above, so exactly the entries whose callbacks were moved out
    // are erased.
    std::erase_if(pendingCloses_, [](const PendingClose& p) { return p.left <= 1e-9; });
    for (auto& callback : due) {
        if (callback) {
            callback();
        }
    }
}

// --- interstitial ---

void AdsManager::ShowInterstitial(const std::string& entry) {
    // With no ad ready the call does nothing, reports nothing and leaves the previous entry in
    // place.
    if (!interstitial_ || !interstitial_->IsLoaded()) {
        return;
    }
    // Stored before Show because OnInterstitialOpened reads it later for its reports.
    InterstitialEntry = entry;
    spdlog::info("Show Interstitial: {}", entry);
    EventLogger::GANewAdEvent(AdAction::Clicked, AdType::Interstitial, "admob", entry,
                              kInterstitialSeconds);
    EventLogger::LogEvent("InterstitialView:" + entry);
    interstitial_->Show();
}

// Reports the impression when the ad has really opened; ShowInterstitial has only reported the
// request to show it.
void AdsManager::OnInterstitialOpened() {
    if (const auto* core = GetApp().Services().Find<CoreServices>()) {
        core->appEvents.LogAppEvent("AdImpression", 0.0, {{"ad_type", "interstitial"}});
    }
    FBPurchaseEventForImpression(InterstitialEntry);
    EventLogger::LogEvent("InterstitialShow:" + InterstitialEntry);
    EventLogger::GANewAdEvent(AdAction::Show, AdType::Interstitial, "admob", InterstitialEntry,
                              kInterstitialSeconds);
}

// --- banner ---

void AdsManager::ShowNimbusBanner() {
    const auto format = nimbus::Format::Banner320x50();
    // Without a format no banner is requested and nothing is logged.
    if (!format) {
        return;
    }
    const auto request = nimbus::NimbusRequest::ForBannerAd("banner_placement_id", *format,
                                                            nimbus::Position::Header());
    if (request) {
        // The banner neither checks nor changes CanShowNextAd, so it can be requested while a
        // rewarded ad is running.
        nimbus::NimbusAdManager::ShowAd(*request, std::make_shared<RequestLoggingListener>());
    }
}

}  // namespace mg
