// The platform's in-app review prompt, in two asynchronous steps: ask for a
// review flow (the platform answers with a handle, or an error code), then
// launch the flow with that handle (the platform answers when it is over).
// Whether a prompt is really shown is the platform's decision: a successful
// launch says nothing about what the player saw, so the game never grants or
// waits on anything because of it.
//
// Answers may come later, on the main thread; a caller that may be gone by
// then holds its state in something the callback owns.
#pragma once

#include <cstdint>
#include <functional>

namespace mg::platform {

// What the platform hands back for a granted request; only good for one launch.
struct ReviewInfo {
    std::int64_t handle = 0;
};

struct ReviewAnswer {
    // 0 when the step succeeded.
    int errorCode = 0;
    ReviewInfo info;

    bool Ok() const noexcept { return errorCode == 0; }
};

class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewAnswer)> onAnswer) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info,
                                  std::function<void(ReviewAnswer)> onDone) = 0;
};

}  // namespace mg::platform
