// Routines wait in game time, nest, and end with their owner.
#include "engine/app/App.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace mg::engine {
namespace {

using ::testing::ElementsAre;

// Game seconds at each point a routine reached.
using Marks = std::vector<double>;

class Worker : public Component {
  public:
    // The flag lives outside: the frame may end after the worker is freed.
    explicit Worker(bool& frameDestroyed) : frameDestroyed_(frameDestroyed) {}

    Marks marks;

    Routine Work(double wait) {
        // Destroyed with the coroutine frame, whether it finishes or not.
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } guard{&frameDestroyed_};
        marks.push_back(Time().seconds);
        co_await WaitSeconds(wait);
        marks.push_back(Time().seconds);
        co_await WaitSeconds(wait);
        marks.push_back(Time().seconds);
    }

  private:
    bool& frameDestroyed_;
};

class RoutineTest : public ::testing::Test {
  protected:
    bool frameDestroyed = false;
    App app;
    Node& node = app.ActiveScene().CreateNode("Worker");
    Worker& worker = node.AddComponent<Worker>(frameDestroyed);
};

TEST_F(RoutineTest, WaitsGameTimeFromTheFrameItStarted) {
    app.Step(0.1);
    worker.StartRoutine(worker.Work(0.25));
    app.Step(0.1, 8);
    // Started at 0.1; each wait ends on the first frame at least 0.25 later.
    ASSERT_EQ(worker.marks.size(), 3u);
    EXPECT_NEAR(worker.marks[1], 0.4, 1e-9);
    EXPECT_NEAR(worker.marks[2], 0.7, 1e-9);
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ExactWaitsEndOnTheExpectedFrameDespiteRounding) {
    worker.StartRoutine(worker.Work(0.5));
    app.Step(0.02, 24);
    EXPECT_EQ(worker.marks.size(), 1u);
    app.Step(0.02);
    EXPECT_EQ(worker.marks.size(), 2u);
}

TEST_F(RoutineTest, TimeScaleSpeedsUpWaits) {
    app.SetTimeScale(2.0);
    worker.StartRoutine(worker.Work(0.5));
    app.Step(0.125, 2);
    EXPECT_EQ(worker.marks.size(), 2u);
}

TEST_F(RoutineTest, EndsWhenItsNodeIsDestroyed) {
    const RoutineId id = worker.StartRoutine(worker.Work(0.25));
    app.Step(0.1);
    node.Destroy();
    EXPECT_TRUE(app.Routines().IsRunning(id));  // until the frame ends
    app.Step(0.1);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_FALSE(app.Routines().IsRunning(id));
    app.Routines().Advance(10.0);  // nothing left to resume
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsNodeLeavesTheActiveTreeOrIsStopped) {
    const RoutineId first = worker.StartRoutine(worker.Work(0.25));
    node.SetActive(false);
    EXPECT_FALSE(app.Routines().IsRunning(first));
    EXPECT_TRUE(frameDestroyed);
    // And an inactive node cannot start one.
    EXPECT_FALSE(worker.StartRoutine(worker.Work(0.25)));

    node.SetActive(true);
    frameDestroyed = false;
    const RoutineId second = worker.StartRoutine(worker.Work(0.25));
    worker.StopRoutine(second);
    worker.StopRoutine(second);  // a stale id is harmless
    EXPECT_TRUE(frameDestroyed);
    EXPECT_EQ(worker.marks.size(), 2u);  // the first part of each ran
}

TEST_F(RoutineTest, ARoutineThatHidesItsOwnNodeBeforeItsFirstWaitEnds) {
    bool resumed = false;
    auto hideThenWait = [&]() -> Routine {
        node.SetActive(false);
        co_await WaitSeconds(0.1);
        resumed = true;
    };
    const RoutineId id = worker.StartRoutine(hideThenWait());
    EXPECT_FALSE(app.Routines().IsRunning(id));
    node.SetActive(true);
    app.Step(0.1, 3);
    EXPECT_FALSE(resumed);
}

TEST(RoutineSchedulerTest, NestsWaitsForFramesConditionsAndChildRoutines) {
    RoutineScheduler scheduler;
    std::vector<std::string> log;
    bool ready = false;
    auto child = [&]() -> Routine {
        log.push_back("child start");
        co_await WaitFrames(2);
        log.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        log.push_back("after child");
        co_await WaitUntil([&] { return ready; });
        log.push_back("ready");
        co_await NextFrame();
        log.push_back("done");
    };
    Routine routine = parent();
    scheduler.Start(std::move(routine));
    EXPECT_THAT(log, ElementsAre("child start"));
    scheduler.Advance(0.1);
    scheduler.Advance(0.1);
    EXPECT_THAT(log, ElementsAre("child start", "child end", "after child"));
    scheduler.Advance(0.1);
    ready = true;
    scheduler.Advance(0.1);
    scheduler.Advance(0.1);
    EXPECT_THAT(log, ElementsAre("child start", "child end", "after child", "ready", "done"));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// GCC 12 destroys the captures of a lambda written inside a co_await twice: a
// condition holding a shared_ptr by value freed the state under its owner. Such
// a condition no longer compiles, and what the awaited temporaries touch (a
// condition's reference, a child routine's frame and parameter) is released
// exactly once: the use count would drop below its owners otherwise.
TEST(RoutineSchedulerTest, AwaitingTemporariesReleasesWhatTheyHoldOnce) {
    using SharedFlag = std::shared_ptr<bool>;
    static_assert(
        !std::is_constructible_v<WaitUntil, decltype([flag = SharedFlag()] { return *flag; })>);
    static_assert(std::is_constructible_v<WaitUntil, decltype([flag = static_cast<bool*>(nullptr)] {
                                              return *flag;
                                          })>);

    RoutineScheduler scheduler;
    const auto flag = std::make_shared<bool>(false);
    const auto child = [](SharedFlag shared) -> Routine {
        co_await WaitUntil([&shared] { return *shared; });
    };
    const auto parent = [&child](SharedFlag shared) -> Routine {
        co_await child(shared);
        co_await WaitSeconds(0.1);
    };
    scheduler.Start(parent(flag));
    EXPECT_EQ(flag.use_count(), 3);  // here, the parent's frame, the child's
    *flag = true;
    scheduler.Advance(0.1);
    EXPECT_EQ(flag.use_count(), 2);
    scheduler.Advance(0.1);
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_EQ(flag.use_count(), 1);
}

TEST(RoutineSchedulerTest, AnErrorEndsOnlyItsOwnRoutineAndReachesTheAwaitingOne) {
    RoutineScheduler scheduler;
    bool caught = false;
    int siblingSteps = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    auto catching = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    auto sibling = [&]() -> Routine {
        for (;;) {
            ++siblingSteps;
            co_await NextFrame();
        }
    };
    scheduler.Start(failing());
    scheduler.Start(catching());
    scheduler.Start(sibling());
    scheduler.Advance(0.1);
    EXPECT_TRUE(caught);
    EXPECT_EQ(siblingSteps, 2);
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST(RoutineSchedulerTest, RoutinesMayStopThemselvesAndStartOthersWhileTicking) {
    RoutineScheduler scheduler;
    RoutineId self{};
    int laterRuns = 0;
    auto later = [&]() -> Routine {
        ++laterRuns;
        co_await NextFrame();
        ++laterRuns;
    };
    auto stopper = [&]() -> Routine {
        co_await NextFrame();
        scheduler.Start(later());
        scheduler.Stop(self);
        co_await NextFrame();
        ADD_FAILURE() << "resumed after stopping itself";
    };
    self = scheduler.Start(stopper());
    scheduler.Advance(0.1);
    EXPECT_EQ(laterRuns, 1);
    scheduler.Advance(0.1);
    EXPECT_EQ(laterRuns, 2);
    EXPECT_EQ(scheduler.Count(), 0u);
}

}  // namespace
}  // namespace mg::engine
