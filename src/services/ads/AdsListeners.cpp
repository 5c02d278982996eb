/*
 * Follows an ad from bid to close and turns the SDK's callbacks into at most one reward and one
 * end per rendered ad. The request listener hears the response and, once the ad is rendered,
 * attaches a controller listener that hears the ad's own events. The rewarded pair passes its
 * hooks along that chain and runs them through post; the banner pair only logs and keeps state.
 */
#include "services/ads/AdsListeners.h"

#include <spdlog/spdlog.h>

namespace mg {
namespace {

void LogResponse(const nimbus::NimbusResponse& response) {
    spdlog::info("OnAdResponse: {} / {} / {}", response.Type(), response.PlacementId(),
                 response.Network());
}

void LogEvent(nimbus::AdEvent event) {
    spdlog::info("OnAdEvent: {}", nimbus::ToString(event));
}

void LogControllerError(const nimbus::NimbusError& error) {
    spdlog::info("OnError: {} / {}", nimbus::ToString(error.ErrorType()), error.GetMessage());
}

}  // namespace

ZORVIKAdLoggingListener::ZORVIKAdLoggingListener(nimbus::AdController controller,
                                                 RewardedRequestHooks hooks, bool isStaticAd)
    : Controller(std::move(controller)), CollectReward(std::move(hooks)), isStatic(isStaticAd) {}

void ZORVIKAdLoggingListener::Post(const std::function<void()>& step) {
    // Calling an empty std::function throws, so a missing hook or a missing post is skipped.
    if (step && CollectReward.post) {
        CollectReward.post(step);
    }
}

void ZORVIKAdLoggingListener::OnAdEvent(nimbus::AdEvent adEvent) {
    LogEvent(adEvent);
    // A video earns its reward on Completed. A static ad has no playback to complete, so its
    // Impression counts instead.
    const bool watched = adEvent == nimbus::AdEvent::Completed ||
                         (adEvent == nimbus::AdEvent::Impression && isStatic);
    // exchange answers the old value, so only the first watched event gets false and posts, even
    // if two threads race. The order of the test matters: an unwatched event must not set the
    // flag. For a static ad, Impression posts the reward and a later Completed does nothing.
    if (watched && !rewarded_.exchange(true)) {
        spdlog::info("$ZORVIK COMPLETED CALLED");
        Post(CollectReward.CollectReward);
    }
    // Shares over_ with OnError, so an error followed by Destroyed ends the ad once.
    if (adEvent == nimbus::AdEvent::Destroyed && !over_.exchange(true)) {
        Post(CollectReward.AdOver);
    }
}

void ZORVIKAdLoggingListener::OnError(nimbus::NimbusError error) {
    LogControllerError(error);
    // An ad that fails on screen is over: the player gets the game back.
    if (!over_.exchange(true)) {
        Post(CollectReward.AdOver);
    }
}

ZORVIKRequestLoggingListener::ZORVIKRequestLoggingListener(RewardedRequestHooks hooks)
    : CollectReward(std::move(hooks)) {}

void ZORVIKRequestLoggingListener::OnAdResponse(nimbus::NimbusResponse nimbusResponse) {
    LogResponse(nimbusResponse);
    // Completed means the request was answered, not that the ad was watched; an error sets it too,
    // along with IsFailed.
    IsCompleted = true;
}

void ZORVIKRequestLoggingListener::OnAdRendered(nimbus::AdController controller) {
    spdlog::info("OnAdRendered");
    Controller = controller;
    // A duration of exactly 0 marks a static ad.
    const bool isStatic = controller.GetDuration() == 0.0f;
    controller.AddListener(
        std::make_shared<ZORVIKAdLoggingListener>(controller, CollectReward, isStatic));
}

void ZORVIKRequestLoggingListener::OnError(nimbus::NimbusError error) {
    spdlog::info("ZORVIK OnError: {} / {} / {} ", nimbus::ToString(error.ErrorType()),
                 error.GetMessage(), error.GetCause());
    IsCompleted = true;
    IsFailed = true;
    // No ad listener exists when the request itself fails, so the end must be reported from here.
    // There is no once-only flag: AdsManager ignores the end of a request that is already closed.
    if (CollectReward.post && CollectReward.AdOver) {
        CollectReward.post(CollectReward.AdOver);
    }
}

void AdLoggingListener::OnAdEvent(nimbus::AdEvent adEvent) {
    LogEvent(adEvent);
}

void AdLoggingListener::OnError(nimbus::NimbusError error) {
    LogControllerError(error);
}

void RequestLoggingListener::OnAdResponse(nimbus::NimbusResponse nimbusResponse) {
    LogResponse(nimbusResponse);
    IsCompleted = true;
}

void RequestLoggingListener::OnAdRendered(nimbus::AdController controller) {
    spdlog::info("OnAdRendered");
    Controller = controller;
    // The banner's listener gets no hooks, so its events cannot reach the game's reward or close
    // steps.
    controller.AddListener(std::make_shared<AdLoggingListener>(controller));
}

void RequestLoggingListener::OnError(nimbus::NimbusError error) {
    spdlog::info("OnError: {} / {}", nimbus::ToString(error.ErrorType()), error.GetMessage());
    IsCompleted = true;
    IsFailed = true;
}

}  // namespace mg
