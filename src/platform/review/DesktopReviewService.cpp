/*
 * Answers both review steps straight from the settings, noting each call in calls_ before
 * answering. Callbacks run before the method returns, so a request's callback may launch the flow
 * from inside it.
 */
#include "platform/review/DesktopReviewService.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace mg::platform {

void DesktopReviewService::RequestReviewFlow(std::function<void(ReviewAnswer)> onAnswer) {
    calls_.emplace_back("request");
    ReviewAnswer answer;
    answer.errorCode = settings_.GetInt("review.requestErrorCode", 0);
    if (answer.Ok()) {
        // Handles count up from 1 and only for granted requests; a failed answer keeps handle 0.
        answer.info.handle = ++lastHandle_;
    }
    spdlog::info("Review stand-in: flow requested, error code {}", answer.errorCode);
    if (onAnswer) {
        onAnswer(answer);
    }
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo& info,
                                            std::function<void(ReviewAnswer)> onDone) {
    calls_.push_back("launch " + std::to_string(info.handle));
    ReviewAnswer answer;
    answer.errorCode = settings_.GetInt("review.launchErrorCode", 0);
    answer.info = info;
    spdlog::info("Review stand-in: flow launched, error code {}", answer.errorCode);
    if (onDone) {
        onDone(answer);
    }
}

}  // namespace mg::platform
