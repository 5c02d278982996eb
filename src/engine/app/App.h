// The running game: the live scene and the services that advance it, driven one
// frame at a time by Frame(realSeconds).
//
// One frame, in order:
//   1. events: SDL's queue (when SDL's event subsystem is up), turned into
//      engine events (Event.h), and injected events; quit, window and app
//      events are handled here (focus, pause, quit), then every event goes to
//      the event sinks; then the work other threads posted to the main-loop
//      queue runs (also while paused);
//   2. Start for components that have not started;
//   3. Update(dt) for every active component, then the per-frame stream;
//   4. fixed steps of 0.02 s, as many as the accumulated game time holds (the
//      accumulator is clamped to a few steps so a slow frame cannot snowball):
//      FixedUpdate, the per-fixed-step stream, then bodies move and trigger
//      contacts are delivered;
//   5. routines, then tweens, advance by dt;
//   6. the render pass draws the live scene;
//   7. destroyed nodes and components are torn down, a queued scene load is
//      applied.
// Passes iterate snapshots, so changes a callback makes take effect without
// invalidating the pass; destroyed objects are skipped at once.
//
// While paused (the way a phone's background pauses an app) Frame only reads
// events: no game time passes and nothing runs.
#pragma once

#include "base/Signal.h"
#include "engine/app/EventSink.h"
#include "engine/app/GameTime.h"
#include "engine/app/MainLoopQueue.h"
#include "engine/app/RenderPass.h"
#include "engine/app/ServiceRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mg::engine {

class Component;
class PhysicsWorld;
class RoutineScheduler;
class Scene;
class SceneManager;
class TweenManager;

struct AppOptions {
    double fixedStepSeconds = 0.02;
    // The accumulator never holds more than this many steps.
    int maxFixedStepsPerFrame = 5;
    // A longer frame counts as this long (game time).
    double maxFrameSeconds = 0.25;
    int targetFrameRate = 60;
    // Read SDL's event queue each frame when SDL's event subsystem is up.
    bool pollSdlEvents = true;
};

class App {
  public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // --- driving the loop ---
    // One frame that took `realSeconds` of real time.
    void Frame(double realSeconds);
    // `frames` frames of `frameSeconds` each: the headless runner's step.
    // Stops early once quit has been requested.
    void Step(double frameSeconds, int frames = 1);
    // The desktop loop: real time, paced to the target frame rate, until quit.
    // Waits for events instead of spinning while paused.
    void RunRealtime();
    bool InFrame() const { return inFrame_; }

    // --- phone-like lifecycle ---
    // Focus lost, then paused: frames stop running game logic.
    void EnterBackground();
    // Unpaused, then focus gained.
    void EnterForeground();
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }
    // OnApplicationQuit reaches components (once), and the loop ends.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }

    // --- input and drawing hooks ---
    // Delivered at the next frame's event phase, through the same path as
    // SDL's own events (the script driver's taps use this).
    void InjectEvent(const Event& event);
    // The number of the frame whose Update sees the input read now. Events
    // are read before a frame's number advances, so during the event phase
    // this is the frame about to run; at any other time, the current frame.
    // Input stamps events with it, which makes its "this frame" polls true in
    // the Update of the frame that delivered the event.
    std::uint64_t InputFrame() const { return time_.frameCount + (readingEvents_ ? 1 : 0); }
    // Sinks are asked highest priority first; equal priorities in the order
    // they were added. The sink stays registered while the Subscription lives.
    [[nodiscard]] Subscription AddEventSink(EventSink& sink, int priority = 0);
    // At most one render pass; null removes it.
    void SetRenderPass(RenderPass* pass) { renderPass_ = pass; }

    // Emitted each frame after every Update, with the frame's game seconds.
    Signal<double>& FrameUpdates() { return frameUpdates_; }
    // Emitted each fixed step after every FixedUpdate, with the step length.
    Signal<double>& FixedSteps() { return fixedSteps_; }

    // --- services ---
    SceneManager& Scenes() { return *scenes_; }
    Scene& ActiveScene();
    RoutineScheduler& Routines() { return *routines_; }
    TweenManager& Tweens() { return *tweens_; }
    PhysicsWorld& Physics() { return *physics_; }
    ServiceRegistry& Services() { return services_; }
    // Work posted from any thread, run on the main loop once per frame.
    MainLoopQueue& MainLoop() { return mainLoop_; }
    const GameTime& Time() const { return time_; }
    const AppOptions& Options() const { return options_; }

    void SetTimeScale(double scale);
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return options_.targetFrameRate; }
    // Keeps the screen from dimming or sleeping (desktop: the screen saver is
    // disabled while the video subsystem runs).
    void SetNeverSleep(bool neverSleep);
    bool NeverSleep() const { return neverSleep_; }

  private:
    struct SinkList;

    void ReadEvents();
    void DrainMainLoop();
    void HandleEvent(const Event& event);
    void DispatchToSinks(const Event& event);
    void StartPending(const std::vector<Component*>& components);
    void RunUpdates(const std::vector<Component*>& components, double dt);
    void RunFixedSteps(double dt);
    void EndFrame();
    std::vector<Component*> LiveComponents() const;
    void CollectLive(std::vector<Component*>& out) const;
    template <class Fn>
    void ForEachAwakeComponent(Fn&& fn);
    void ApplyNeverSleep();

    AppOptions options_;
    MainLoopQueue mainLoop_;
    GameTime time_;
    double accumulator_ = 0.0;
    bool inFrame_ = false;
    bool readingEvents_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool neverSleep_ = false;
    // The snapshots of a frame and of a fixed step, kept so a steady frame
    // does not allocate them again (a frame never runs inside another).
    std::vector<Component*> frameComponents_;
    std::vector<Component*> stepComponents_;

    ServiceRegistry services_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;

    std::vector<Event> injected_;
    std::shared_ptr<SinkList> sinks_;
    RenderPass* renderPass_ = nullptr;
    Signal<double> frameUpdates_;
    Signal<double> fixedSteps_;
};

}  // namespace mg::engine
