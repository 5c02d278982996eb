// The review stand-in answers each step from the settings as they are when the
// call arrives, hands a launch the handle its request granted, and keeps a
// record of every call.
#include "engine/system/Settings.h"
#include "platform/review/DesktopReviewService.h"

#include <gtest/gtest.h>

#include <optional>

namespace mg::platform {
namespace {

TEST(ReviewStandInTest, AnswersFromTheSettingsAtEachCallAndRecordsThem) {
    engine::Settings settings(nlohmann::json::object());
    DesktopReviewService review(settings);

    std::optional<ReviewAnswer> request;
    review.RequestReviewFlow([&](ReviewAnswer answer) { request = answer; });
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->Ok());

    settings.Set("review.launchErrorCode", 7);
    std::optional<ReviewAnswer> launch;
    review.LaunchReviewFlow(request->info, [&](ReviewAnswer answer) { launch = answer; });
    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(launch->errorCode, 7);

    settings.Set("review.requestErrorCode", -3);
    std::optional<ReviewAnswer> refused;
    review.RequestReviewFlow([&](ReviewAnswer answer) { refused = answer; });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->errorCode, -3);
    EXPECT_EQ(refused->info.handle, 0);  // no handle to launch with

    const std::vector<std::string> expected{
        "request", "launch " + std::to_string(request->info.handle), "request"};
    EXPECT_EQ(review.Calls(), expected);
}

}  // namespace
}  // namespace mg::platform
