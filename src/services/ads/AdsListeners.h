// The exchange listeners of AdsManager: the two that play a rewarded request
// (ZORVIK...), and the two plain ones of the banner.
//
// The SDK calls them on a thread of its choosing. Each logs and attaches the
// next listener where it is called (an ad's events follow its rendering at
// once), and hands everything that touches the game (the reward, the end of
// the request) to `post`, which runs it on the main loop between frames.
#pragma once

#include "services/nimbus/AdController.h"
#include "services/nimbus/NimbusAdManager.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace mg {

using PostToMainLoop = std::function<void(std::function<void()>)>;

// What a rewarded request's listeners report to the game, on the main loop.
struct RewardedRequestHooks {
    PostToMainLoop post;
    // The ad counts as watched.
    std::function<void()> CollectReward;
    // The ad is over, however it ended (closed, no bid, an error).
    std::function<void()> AdOver;
};

class ZORVIKAdLoggingListener final : public nimbus::AdController::Listener {
  public:
    ZORVIKAdLoggingListener(nimbus::AdController controller, RewardedRequestHooks hooks,
                            bool isStatic);

    void OnAdEvent(nimbus::AdEvent adEvent) override;
    void OnError(nimbus::NimbusError error) override;

    nimbus::AdController Controller;
    RewardedRequestHooks CollectReward;
    bool isStatic;

  private:
    void Post(const std::function<void()>& step);
    // One reward and one end per ad, whatever the SDK repeats.
    std::atomic<bool> rewarded_{false};
    std::atomic<bool> over_{false};
};

class ZORVIKRequestLoggingListener final : public nimbus::NimbusAdManager::Listener {
  public:
    explicit ZORVIKRequestLoggingListener(RewardedRequestHooks hooks);

    void OnAdResponse(nimbus::NimbusResponse nimbusResponse) override;
    void OnAdRendered(nimbus::AdController controller) override;
    void OnError(nimbus::NimbusError error) override;

    std::optional<nimbus::AdController> Controller;
    std::atomic<bool> IsCompleted{false};
    std::atomic<bool> IsFailed{false};
    RewardedRequestHooks CollectReward;
};

class AdLoggingListener final : public nimbus::AdController::Listener {
  public:
    explicit AdLoggingListener(nimbus::AdController controller)
        : Controller(std::move(controller)) {}

    void OnAdEvent(nimbus::AdEvent adEvent) override;
    void OnError(nimbus::NimbusError error) override;

    nimbus::AdController Controller;
};

class RequestLoggingListener final : public nimbus::NimbusAdManager::Listener {
  public:
    void OnAdResponse(nimbus::NimbusResponse nimbusResponse) override;
    void OnAdRendered(nimbus::AdController controller) override;
    void OnError(nimbus::NimbusError error) override;

    std::optional<nimbus::AdController> Controller;
    std::atomic<bool> IsCompleted{false};
    std::atomic<bool> IsFailed{false};
};

}  // namespace mg
