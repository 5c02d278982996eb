// The frame loop: phase order, the clamped fixed-step accumulator, the phone
// lifecycle, event sinks, the per-frame and per-step streams, and frames
// going on after one was ended by an exception.
#include "engine/app/App.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/LifecycleRecorder.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mg::engine {
namespace {

using test::CallLog;
using test::LifecycleRecorder;
using ::testing::ElementsAre;

class StepCounter : public Component {
  public:
    int steps = 0;

  protected:
    void FixedUpdate(double) override { ++steps; }
};

// A fixed step is 0.02 s. A frame of 0.2 s holds ten of them, but only five run. After the 10 s
// stall the next 0.02 s frame adds just one step, 5 + 1 = 6, so the time beyond the clamp is
// dropped and not owed.
TEST(AppTest, FixedStepsFollowAccumulatedTimeAndAreClamped) {
    struct Case {
        std::vector<double> frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {{0.02}, 1},
        {{0.01, 0.01}, 1},  // leftover carried to the next frame
        {{0.05, 0.05}, 5},  // 2 steps, then 0.01 + 0.05 holds 3
        {{1.0 / 60, 1.0 / 60, 1.0 / 60}, 2},
        {{0.2}, 5},         // clamped to five steps
        {{10.0, 0.02}, 6},  // a stall never snowballs
    };
    for (const Case& c : cases) {
        // A new app for each case starts with an empty accumulator, so no leftover time leaks from
        // one case into the next.
        App app{test::kInjectedEventsOnly};
        auto& counter = app.ActiveScene().CreateNode("Counter").AddComponent<StepCounter>();
        for (double frame : c.frames) {
            app.Frame(frame);
        }
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frames: " << c.frames.size();
    }
}

TEST(AppTest, FrameRunsUpdatesThenStepsThenRoutinesTweensAndRender) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    auto& recorder = app.ActiveScene().CreateNode("A").AddComponent<LifecycleRecorder>(log, "a");
    // This frame gets the recorder's first-time calls out of the way. At 0.005 s it is too short
    // for a fixed step, and with the 0.02 s frame below the accumulator reaches 0.025 s, which is
    // exactly one step.
    app.Step(0.005);
    Subscription perFrame = app.FrameUpdates().Connect([&](double) { log.push_back("frame"); });
    Subscription perStep = app.FixedSteps().Connect([&](double) { log.push_back("step"); });
    struct Pass : RenderPass {
        // A local struct cannot use the function's local variables, so the log is handed over
        // through a pointer.
        CallLog* log;
        void Render(Scene& scene) override { log->push_back("render:" + scene.Name()); }
    } pass;
    pass.log = &log;
    app.SetRenderPass(&pass);
    // The log is a parameter and not a capture: the lambda object is destroyed at the end of this
    // statement, while the coroutine keeps its parameters until it ends.
    recorder.StartRoutine([](CallLog& l) -> Routine {
        co_await NextFrame();
        l.push_back("routine");
    }(log));
    app.Tweens().Value(0.0f, 1.0f, 1.0, [&](float) { log.push_back("tween"); });
    // Whatever the setup itself logged is dropped, so the next step shows one whole frame and
    // nothing else.
    log.clear();

    app.Step(0.02);
    EXPECT_THAT(log, ElementsAre("a.Update", "frame", "a.FixedUpdate", "step", "routine", "tween",
                                 "render:Untitled"));
}

TEST(AppTest, PausesAndResumesTheWayAPhoneDoes) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    app.ActiveScene().CreateNode("A").AddComponent<LifecycleRecorder>(log, "a");
    app.Step(0.005);
    const double gameTime = app.Time().seconds;
    log.clear();

    app.EnterBackground();
    // Ten frames of half a second pass in the background, yet game time stands still and no Update
    // is logged.
    app.Step(0.5, 10);
    EXPECT_EQ(app.Time().seconds, gameTime);
    app.EnterForeground();
    app.RequestQuit();
    // The second request must not produce a second Quit call.
    app.RequestQuit();
    EXPECT_TRUE(app.QuitRequested());
    // Going to the background blurs before it pauses, and coming back undoes this in reverse
    // order.
    EXPECT_THAT(log, ElementsAre("a.Blur", "a.Pause", "a.Unpause", "a.Focus", "a.Quit"));
}

TEST(AppTest, WindowAndAppEventsBecomeLifecycleCalls) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    app.ActiveScene().CreateNode("A").AddComponent<LifecycleRecorder>(log, "a");
    const auto event = [](EventType type) {
        Event e;
        e.type = type;
        return e;
    };
    app.InjectEvent(event(EventType::FocusLost));
    app.InjectEvent(event(EventType::Minimized));
    app.Step(0.005);
    EXPECT_TRUE(app.IsPaused());
    app.InjectEvent(event(EventType::Restored));
    app.InjectEvent(event(EventType::Quit));
    app.Step(0.005);
    // Start and Update come last because the first frame was already paused when it reached its
    // updates. Awake and OnEnable do not wait for a frame that runs. The second frame handles its
    // events first, so even Quit comes before Start.
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.Blur", "a.Pause", "a.Unpause",
                                 "a.Focus", "a.Quit", "a.Start", "a.Update"));
}

TEST(AppTest, EventSinksAreAskedByPriorityUntilOneConsumes) {
    struct Sink : EventSink {
        std::string name;
        bool consume;
        std::vector<std::string>* seen;
        Sink(std::string n, bool c, std::vector<std::string>* s)
            : name(std::move(n)), consume(c), seen(s) {}
        bool OnEvent(const Event&) override {
            seen->push_back(name);
            return consume;
        }
    };
    App app{test::kInjectedEventsOnly};
    std::vector<std::string> seen;
    Sink world("world", true, &seen);
    Sink ui("ui", false, &seen);
    Sink dialog("dialog", true, &seen);
    // The sinks are added from lowest to highest priority, so being asked in the order of adding
    // would fail the test. Between ui and dialog, which share priority 10, the one added first is
    // asked first.
    Subscription w = app.AddEventSink(world, 0);
    Subscription u = app.AddEventSink(ui, 10);
    Subscription d = app.AddEventSink(dialog, 10);
    Event tap;
    tap.type = EventType::MouseDown;

    app.InjectEvent(tap);
    EXPECT_TRUE(seen.empty());  // delivered in the next frame's event phase
    app.Step(0.005);
    // Dialog consumes the tap, so world is not asked.
    EXPECT_THAT(seen, ElementsAre("ui", "dialog"));

    seen.clear();
    // With dialog disconnected, the tap passes ui, which does not consume, and reaches world.
    d.Reset();
    app.InjectEvent(tap);
    app.Step(0.005);
    EXPECT_THAT(seen, ElementsAre("ui", "world"));
}

TEST(AppTest, StreamsStopWithTheirConnection) {
    App app{test::kInjectedEventsOnly};
    int frames = 0;
    int steps = 0;
    {
        Subscription f = app.FrameUpdates().Connect([&](double) { ++frames; });
        Subscription s = app.FixedSteps().Connect([&](double) { ++steps; });
        // Two frames of 0.04 s hold two fixed steps each, hence 2 frames and 4 steps.
        app.Step(0.04, 2);
    }
    // Both subscriptions ended with the block above, so these frames must leave the counters as
    // they are.
    app.Step(0.04, 2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(steps, 4);
}

TEST(AppTest, RealtimeLoopRunsPacedFramesUntilQuit) {
    class QuitAfter : public Component {
      public:
        int frames = 0;

      protected:
        void Update(double dt) override {
            EXPECT_GE(dt, 0.0);
            // The request comes from inside the third frame, and the loop must end without
            // starting a fourth.
            if (++frames == 3) {
                GetApp().RequestQuit();
            }
        }
    };
    App app{test::kInjectedEventsOnly};
    // At 200 frames a second a frame is paced to 5 ms, which keeps this real-time test short.
    app.SetTargetFrameRate(200);
    app.SetNeverSleep(true);
    auto& quitter = app.ActiveScene().CreateNode("Quitter").AddComponent<QuitAfter>();
    app.RunRealtime();
    EXPECT_EQ(quitter.frames, 3);
    EXPECT_TRUE(app.NeverSleep());
}

TEST(AppTest, AFrameEndedByAnExceptionDoesNotStopTheFramesAfterIt) {
    CallLog log;
    App app{test::kInjectedEventsOnly};
    auto& recorder = app.ActiveScene().CreateNode("A").AddComponent<LifecycleRecorder>(log, "a");
    app.Step(0.01);
    recorder.onUpdate = [&recorder] {
        // The hook clears itself before throwing, so only one frame fails and the next one can
        // show recovery.
        recorder.onUpdate = nullptr;
        throw std::runtime_error("a bug in an update");
    };

    EXPECT_THROW(app.Frame(0.01), std::runtime_error);
    // The in-frame mark must be cleared even when an exception leaves the frame.
    EXPECT_FALSE(app.InFrame());
    // The count is read after the failed frame, so the check holds whether or not that frame was
    // counted.
    const auto framesBefore = app.Time().frameCount;
    log.clear();
    app.Frame(0.01);
    EXPECT_EQ(app.Time().frameCount, framesBefore + 1);
    EXPECT_THAT(log, ::testing::Contains("a.Update"));
    // The quit still reaches the game, which saves on it.
    app.RequestQuit();
    EXPECT_THAT(log, ::testing::Contains("a.Quit"));
}

TEST(AppTest, GameTimeIsScaledAndClamped) {
    App app{test::kInjectedEventsOnly};
    app.SetTimeScale(2.0);
    app.Frame(0.1);
    // 0.1 s at time scale 2 gives 0.2 s of game time.
    EXPECT_DOUBLE_EQ(app.Time().deltaSeconds, 0.2);
    app.SetTimeScale(1.0);
    app.Frame(30.0);  // back from a long stall
    EXPECT_DOUBLE_EQ(app.Time().deltaSeconds, app.Options().maxFrameSeconds);
    // A negative frame time becomes a zero delta, but the frame itself still counts, which makes
    // three.
    app.Frame(-1.0);
    EXPECT_DOUBLE_EQ(app.Time().deltaSeconds, 0.0);
    EXPECT_EQ(app.Time().frameCount, 3u);
}

}  // namespace
}  // namespace mg::engine
