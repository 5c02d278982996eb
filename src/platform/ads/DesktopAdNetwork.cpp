/*
 * Simulates rewarded and interstitial ads on a frame clock. Each ad enters itself in the shared
 * Ticker when built and removes itself when destroyed, and Update passes the elapsed seconds to
 * the registered ads. A tick either advances a pending load, whose outcome is read from the
 * settings when it falls due, or counts down an interstitial that is showing. Loads and countdowns
 * therefore stand still unless Update is called.
 */
#include "platform/ads/DesktopAdNetwork.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace mg::platform {

// One ad's clock: a pending load, or a showing interstitial.
class TimedAd {
  public:
    virtual ~TimedAd() = default;
    virtual void Tick(double seconds) = 0;
};

struct DesktopAdNetwork::Ticker {
    DesktopAdNetwork::Config config;
    // Not owning: the pointers stay valid because each ad removes itself in its destructor.
    std::vector<TimedAd*> ads;
    std::vector<TimedAd*> snapshot;  // Update's, kept between frames

    bool Loads(const char* key) const {
        // Without settings every load succeeds. A value other than the two known words is logged
        // and counts as a failure.
        const std::string outcome =
            config.settings ? config.settings->GetString(key, "loaded") : "loaded";
        if (outcome != "loaded" && outcome != "failed") {
            spdlog::warn("Unknown {} \"{}\"; the desktop ad network fails the load", key, outcome);
        }
        return outcome == "loaded";
    }
    // Asked for again at each use, as the screen may have come or gone since; callers must handle
    // null.
    AdScreen* Screen() const { return config.screen ? config.screen() : nullptr; }
    void Remove(TimedAd* ad) { std::erase(ads, ad); }
};

namespace {

using Ticker = DesktopAdNetwork::Ticker;

// The load both kinds share: an answer kLoadSeconds after LoadAd.
class PendingLoad {
  public:
    // Calling this during a load restarts the delay, and an ad that was already loaded stops being
    // so until the new answer comes.
    void Begin() {
        waiting_ = true;
        waited_ = 0.0;
        loaded_ = false;
    }
    // True once, when the answer is due.
    bool Due(double seconds) {
        if (!waiting_) {
            return false;
        }
        // With frames of 0.2 s the sum runs 0.2, 0.4, 0.6, so the answer falls due on the third
        // tick.
        waited_ += seconds;
        if (waited_ < DesktopAdNetwork::kLoadSeconds) {
            return false;
        }
        waiting_ = false;
        return true;
    }
    // Set by the owning ad once Due has returned true; this class only clears it.
    bool loaded_ = false;

  private:
    bool waiting_ = false;
    double waited_ = 0.0;
};

class DesktopRewardedAd final : public RewardedAd, public TimedAd {
  public:
    explicit DesktopRewardedAd(std::shared_ptr<Ticker> ticker) : ticker_(std::move(ticker)) {
        ticker_->ads.push_back(this);
    }
    ~DesktopRewardedAd() override { ticker_->Remove(this); }

    void LoadAd() override { load_.Begin(); }
    bool IsLoaded() const override { return load_.loaded_; }

    void Tick(double seconds) override {
        if (!load_.Due(seconds)) {
            return;
        }
        // Stored before the callback runs, so IsLoaded already gives the new answer inside it.
        load_.loaded_ = ticker_->Loads("ads.network.rewardedLoad");
        if (load_.loaded_ && OnAdLoaded) {
            OnAdLoaded();
        } else if (!load_.loaded_ && OnAdFailedToLoad) {
            OnAdFailedToLoad("No fill");
        }
    }

  private:
    std::shared_ptr<Ticker> ticker_;
    PendingLoad load_;
};

class DesktopInterstitialAd final : public InterstitialAd, public TimedAd {
  public:
    explicit DesktopInterstitialAd(std::shared_ptr<Ticker> ticker) : ticker_(std::move(ticker)) {
        ticker_->ads.push_back(this);
    }
    // Leaves the screen alone: an ad goes with its scene, as the screen does.
    ~DesktopInterstitialAd() override {
        ticker_->Remove(this);
        *alive_ = false;
    }

    void LoadAd() override { load_.Begin(); }
    // shown_ is never cleared, so one object plays at most once, even if it is loaded again.
    // Another showing needs a new ad.
    bool IsLoaded() const override { return load_.loaded_ && !shown_; }

    void Show() override {
        if (!IsLoaded()) {
            return;
        }
        // Both flags are set before the screen or a callback is called, so a nested Show returns
        // at the check above.
        shown_ = true;
        showing_ = true;
        left_ = DesktopAdNetwork::kInterstitialSeconds;
        if (auto* screen = ticker_->Screen()) {
            // The screen may still hold the handler after the ad is destroyed. The copied pointer
            // keeps the flag itself alive, so it can be read before `this` is touched.
            auto alive = alive_;
            screen->Show("Interstitial", static_cast<int>(left_), [this, alive] {
                if (*alive) {
                    Close();
                }
            });
        }
        if (OnAdOpening) {
            OnAdOpening();
        }
    }

    void Tick(double seconds) override {
        // The countdown takes the whole tick, so a load begun while the ad is showing does not
        // advance until it has closed.
        if (showing_) {
            left_ -= seconds;
            if (left_ <= 0.0) {
                Close();
            } else if (auto* screen = ticker_->Screen()) {
                // Rounded up so that the display does not reach 0 while the ad still plays: 5.2 s
                // left reads 6 and 0.3 s reads 1.
                screen->SetSecondsLeft(static_cast<int>(std::ceil(left_)));
            }
            return;
        }
        if (!load_.Due(seconds)) {
            return;
        }
        load_.loaded_ = ticker_->Loads("ads.network.interstitialLoad");
        if (load_.loaded_ && OnAdLoaded) {
            OnAdLoaded();
        } else if (!load_.loaded_ && OnAdFailedToLoad) {
            OnAdFailedToLoad("No fill");
        }
    }

  private:
    void Close() {
        // The close button and the countdown both end here. Whichever comes second finds showing_
        // false, so OnAdClosed runs at most once.
        if (!showing_) {
            return;
        }
        showing_ = false;
        if (auto* screen = ticker_->Screen()) {
            screen->Hide();
        }
        if (OnAdClosed) {
            OnAdClosed();
        }
    }

    std::shared_ptr<Ticker> ticker_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    PendingLoad load_;
    bool shown_ = false;
    bool showing_ = false;
    double left_ = 0.0;
};

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(Config config)
    : ticker_(std::make_shared<Ticker>(Ticker{std::move(config), {}})) {}

DesktopAdNetwork::~DesktopAdNetwork() = default;

std::unique_ptr<RewardedAd> DesktopAdNetwork::CreateRewardedAd(const std::string& adUnitPath) {
    paths_.push_back(adUnitPath);
    return std::make_unique<DesktopRewardedAd>(ticker_);
}

std::unique_ptr<InterstitialAd> DesktopAdNetwork::CreateInterstitialAd(
    const std::string& adUnitPath) {
    paths_.push_back(adUnitPath);
    return std::make_unique<DesktopInterstitialAd>(ticker_);
}

void DesktopAdNetwork::Update(double seconds) {
    // A callback may make or drop ads: tick those alive at the start that are
    // still alive when their turn comes.
    // The snapshot reuses one buffer: a copy a frame would allocate every frame.
    std::vector<TimedAd*>& snapshot = ticker_->snapshot;
    snapshot.assign(ticker_->ads.begin(), ticker_->ads.end());
    for (TimedAd* ad : snapshot) {
        // Compares addresses only, since an entry of the snapshot may point to an ad that an
        // earlier callback destroyed.
        if (std::find(ticker_->ads.begin(), ticker_->ads.end(), ad) != ticker_->ads.end()) {
            ad->Tick(seconds);
        }
    }
}

}  // namespace mg::platform
