#include "simulation/stations/PlayReview.h"

#include "engine/system/DeviceLog.h"

#include <memory>
#include <optional>
#include <string>

namespace mg {
namespace {

// The answer slot the service writes into. Shared with the callback, so an
// answer arriving after the routine ended writes into a slot nobody reads.
struct Pending {
    std::optional<platform::ReviewAnswer> answer;
};

// The step's own line stays as it is; the platform's code follows it.
void LogErrorCode(int errorCode) {
    engine::LogInfo("Review error code " + std::to_string(errorCode));
}

}  // namespace

engine::Routine PlayReviewSetup(platform::ReviewService& review) {
    auto request = std::make_shared<Pending>();
    review.RequestReviewFlow(
        [request](platform::ReviewAnswer answer) { request->answer = answer; });
    const Pending* requested = request.get();
    co_await engine::WaitUntil([requested] { return requested->answer.has_value(); });
    engine::LogInfo("(ZORVIK Play Review) 1");
    if (!request->answer->Ok()) {
        engine::LogInfo("(ZORVIK Play Review) 2");
        LogErrorCode(request->answer->errorCode);
        co_return;
    }
    engine::LogInfo("(ZORVIK Play Review) 3");
    auto launch = std::make_shared<Pending>();
    review.LaunchReviewFlow(request->answer->info,
                            [launch](platform::ReviewAnswer answer) { launch->answer = answer; });
    const Pending* launched = launch.get();
    co_await engine::WaitUntil([launched] { return launched->answer.has_value(); });
    if (!launch->answer->Ok()) {
        engine::LogInfo("(ZORVIK Play Review) 4");
        LogErrorCode(launch->answer->errorCode);
    }
}

}  // namespace mg
