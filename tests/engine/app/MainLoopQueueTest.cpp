/*
 * Checks that tasks posted to the main loop wait for the app's next frame and run there in posting
 * order. The tests post from another thread, from inside a task and while the app is paused, then
 * call Frame and look at what ran.
 */
#include "engine/app/App.h"
#include "engine/app/MainLoopQueue.h"
#include "engine/system/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace mg::engine {
namespace {

TEST(MainLoopQueue, PostsFromOtherThreadsRunOnTheNextFrameInOrder) {
    App app(AppOptions{.pollSdlEvents = false});
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            app.MainLoop().Post([&ran, i] { ran.push_back(i); });
        }
    });
    // Joining first means all three posts are done before the frame, and the vector is touched by
    // one thread only.
    worker.join();
    EXPECT_TRUE(ran.empty());
    app.Frame(0.016);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(MainLoopQueue, ATaskPostedByATaskWaitsForTheNextFrame) {
    App app(AppOptions{.pollSdlEvents = false});
    int inner = 0;
    app.MainLoop().Post([&] { app.MainLoop().Post([&] { ++inner; }); });
    app.Frame(0.016);
    EXPECT_EQ(inner, 0);
    app.Frame(0.016);
    EXPECT_EQ(inner, 1);
}

TEST(MainLoopQueue, RunsWhilePausedAndAThrowingTaskNeitherStopsTheOthersNorTheFrame) {
    App app(AppOptions{.pollSdlEvents = false});
    LogCapture log;
    app.SetPaused(true);
    int after = 0;
    app.MainLoop().Post([] { throw std::runtime_error("bad answer"); });
    app.MainLoop().Post([&] { ++after; });
    app.Frame(0.016);
    // The exception is logged and the queue still empties.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("A task posted to the main loop failed: bad answer"));
    EXPECT_EQ(app.MainLoop().Pending(), 0u);
}

}  // namespace
}  // namespace mg::engine
