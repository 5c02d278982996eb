// The desktop stand-in of the review prompt: its answers are settings, read
// at the moment each call arrives, and every call is recorded so tests and
// scripts can see that the game asked.
//
//   "review": { "requestErrorCode": 0, "launchErrorCode": 0 }
//
// A code of 0 (or a missing key) succeeds; anything else is the platform's
// error code, handed to the game as it is. Answers come at once: the desktop
// has no prompt to wait for. Each call also writes one log line, the only
// trace a headless run leaves of a prompt nobody sees.
#pragma once

#include "engine/system/Settings.h"
#include "platform/review/ReviewService.h"

#include <string>
#include <vector>

namespace mg::platform {

class DesktopReviewService final : public ReviewService {
  public:
    explicit DesktopReviewService(const engine::Settings& settings) : settings_(settings) {}

    void RequestReviewFlow(std::function<void(ReviewAnswer)> onAnswer) override;
    void LaunchReviewFlow(const ReviewInfo& info,
                          std::function<void(ReviewAnswer)> onDone) override;

    // "request", "launch <handle>", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    const engine::Settings& settings_;
    std::vector<std::string> calls_;
    std::int64_t lastHandle_ = 0;
};

}  // namespace mg::platform
