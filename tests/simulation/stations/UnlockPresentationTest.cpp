// The station's side of an opening, in a live scene: the review routine's
// steps against the review stand-in's answers, and the unlock burst showing
// its group and hiding it again when it ends.
#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/LogCapture.h"
#include "engine/system/Settings.h"
#include "platform/review/DesktopReviewService.h"
#include "simulation/stations/PlayReview.h"
#include "simulation/stations/WorkstationUnlockGroupComponent.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mg {
namespace {

// Steps a live app frame by frame to check two separate things a station does on opening. The
// review routine is started on a bare component and judged by its exact log lines and by how many
// calls reached the review service. The unlock burst is judged by whether its node is active
// before, during and after play. The fixture gives each test its own app, scene, station node and
// log.
struct Host final : engine::Component {};

class UnlockPresentationTest : public ::testing::Test {
  protected:
    UnlockPresentationTest() {
        app.Scenes().Register("Kitchen", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Kitchen");
        station = &app.ActiveScene().CreateNode("Workstation4");
        host = &station->AddComponent<Host>();
    }
    // Advances by n steps of a sixtieth of a second, so 60 frames make one second.
    void Frames(int n) { app.Step(1.0 / 60.0, n); }
    bool Logged(const std::string& line) const {
        const auto lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(), [&line](const engine::LogLine& logged) {
            return logged.message == line;
        });
    }

    // Declared before app, so it exists before the app is built and is destroyed after it.
    engine::LogCapture log;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
    engine::Node* station = nullptr;
    Host* host = nullptr;
};

TEST_F(UnlockPresentationTest, TheReviewRoutineLogsEachStepAndStopsAtARefusal) {
    const struct {
        int requestError;
        int launchError;
        std::vector<std::string> logged;
        std::vector<std::string> absent;
        // A refused request stops the routine after one call; a granted one goes on to the launch,
        // which makes two even if the launch then fails.
        std::size_t calls;
    } cases[] = {
        {0,
         0,
         {"(ZORVIK Play Review) 1", "(ZORVIK Play Review) 3"},
         {"(ZORVIK Play Review) 2", "(ZORVIK Play Review) 4"},
         2},
        {-1,
         0,
         {"(ZORVIK Play Review) 1", "(ZORVIK Play Review) 2", "Review error code -1"},
         {"(ZORVIK Play Review) 3"},
         1},
        {0, 9, {"(ZORVIK Play Review) 3", "(ZORVIK Play Review) 4", "Review error code 9"}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requestError * 10 + c.launchError);
        // The log is shared by the cases, so lines from the previous one would upset the absent
        // checks.
        log.Clear();
        engine::Settings settings(nlohmann::json::object());
        settings.Set("review.requestErrorCode", c.requestError);
        settings.Set("review.launchErrorCode", c.launchError);
        platform::DesktopReviewService review(settings);
        host->StartRoutine(PlayReviewSetup(review));
        Frames(3);
        for (const auto& line : c.logged) {
            EXPECT_TRUE(Logged(line)) << line;
        }
        for (const auto& line : c.absent) {
            EXPECT_FALSE(Logged(line)) << line;
        }
        EXPECT_EQ(review.Calls().size(), c.calls);
    }
}

TEST_F(UnlockPresentationTest, TheBurstShowsItsGroupAndHidesItWhenItEnds) {
    auto& group = BuildWorkstationUnlockGroup(*station);
    EXPECT_FALSE(group.GetNode().IsActiveSelf());
    group.PlayUnlock();
    Frames(10);
    EXPECT_TRUE(group.GetNode().IsActiveSelf());
    EXPECT_TRUE(group.IsPlaying());
    // The ten frames before and these sixty come to about 1.17 seconds, past the end of the burst.
    Frames(60);
    EXPECT_FALSE(group.GetNode().IsActiveSelf());
    EXPECT_FALSE(group.IsPlaying());
    group.PlayUnlock();  // and again for the next opening
    // No frame has run since the call, so PlayUnlock itself shows the node.
    EXPECT_TRUE(group.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mg
