// The frame loop. Each pass works on a snapshot of the components of nodes
// active in the hierarchy (taken depth first, skipping inactive subtrees) and
// re-checks each component before calling it, so changes made by callbacks
// apply at once without invalidating the pass. Event sinks live in a list
// shared with their Subscriptions (like Signal), kept sorted by priority.
#include "engine/app/App.h"

#include "engine/app/SdlEvent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace mg::engine {

namespace {

// Fixed steps are counted against this slack so a frame of exactly n steps
// runs n steps despite rounding in the accumulator.
constexpr double kStepSlack = 1e-9;

// Sets a flag (inside a frame, reading events) for as long as it lives. An
// exception out of a callback clears it through the destructor too, so the
// app still runs frames afterwards: the caller can deliver the quit, and the
// game save, instead of every later frame being refused as nested.
class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
};

// Components of the nodes active in the hierarchy, depth first, parents first.
void CollectActive(const Node& node, std::vector<Component*>& out) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf() || child->IsDestroyed()) {
            continue;
        }
        for (const auto& component : child->Components()) {
            out.push_back(component.get());
        }
        CollectActive(*child, out);
    }
}

}  // namespace

// The event sinks, in dispatch order. Shared with the Subscriptions handed
// out, which mark their entry dead; dead entries are swept outside
// dispatches, the rule of every subscriber list (base/SubscriberList.h) with
// two differences a sink needs: the order is by priority, and the first sink
// that takes an event ends its dispatch.
struct App::SinkList final : SubscriberListBase {
    struct Entry {
        std::uint64_t id;
        EventSink* sink;
        int priority;
        bool alive;
    };
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    int dispatching = 0;

    void Unsubscribe(std::uint64_t id) noexcept override {
        for (Entry& entry : entries) {
            if (entry.id == id) {
                entry.alive = false;
            }
        }
        if (dispatching == 0) {
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
        }
    }
};

App::App(AppOptions options)
    : options_(options),
      scenes_(std::make_unique<SceneManager>(this)),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>()),
      sinks_(std::make_shared<SinkList>()) {
    if (!(options_.fixedStepSeconds > 0.0)) {
        options_.fixedStepSeconds = 0.02;
    }
    options_.maxFixedStepsPerFrame = std::max(1, options_.maxFixedStepsPerFrame);
    time_.fixedDeltaSeconds = options_.fixedStepSeconds;
    SetTargetFrameRate(options_.targetFrameRate);
}

App::~App() {
    // Scenes first: their components' OnDestroy may still stop routines, kill
    // tweens and unregister colliders.
    scenes_.reset();
    routines_->StopAll();
    tweens_->KillAll();
}

Scene& App::ActiveScene() {
    return scenes_->Active();
}

void App::Frame(double realSeconds) {
    if (inFrame_) {
        // A callback driving the loop would run passes inside passes.
        spdlog::error("App::Frame called from inside a frame; ignored");
        return;
    }
    if (!std::isfinite(realSeconds) || realSeconds < 0.0) {
        realSeconds = 0.0;
    }
    const ScopedFlag frame(inFrame_);
    ReadEvents();
    DrainMainLoop();
    if (paused_) {
        return;
    }
    const double unscaled = std::min(realSeconds, options_.maxFrameSeconds);
    const double dt = unscaled * time_.timeScale;
    time_.realSeconds += realSeconds;
    time_.unscaledDeltaSeconds = unscaled;
    time_.deltaSeconds = dt;
    time_.seconds += dt;
    ++time_.frameCount;
    routines_->BeginFrame(time_.seconds, time_.frameCount);

    // The frame's snapshot, in a buffer kept from frame to frame.
    CollectLive(frameComponents_);
    const std::vector<Component*>& components = frameComponents_;
    StartPending(components);
    RunUpdates(components, dt);
    frameUpdates_.Emit(dt);
    RunFixedSteps(dt);
    routines_->Tick();
    tweens_->Advance(dt);
    if (renderPass_ != nullptr) {
        renderPass_->Render(ActiveScene());
    }
    EndFrame();
}

void App::Step(double frameSeconds, int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        Frame(frameSeconds);
    }
}

void App::RunRealtime() {
    ApplyNeverSleep();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [frequency] {
        return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    };
    double last = now();
    // Frames are paced against deadlines rather than per-frame sleeps, so the
    // millisecond rounding of SDL_Delay evens out instead of slowing the rate.
    double deadline = last;
    while (!quitRequested_) {
        if (paused_) {
            // Nothing runs in the background; sleep until something happens.
            SDL_WaitEventTimeout(nullptr, 100);
            Frame(0.0);
            last = deadline = now();
            continue;
        }
        const double frameStart = now();
        Frame(frameStart - last);
        last = frameStart;
        if (options_.targetFrameRate <= 0) {
            continue;
        }
        const double budget = 1.0 / options_.targetFrameRate;
        deadline += budget;
        const double wait = deadline - now();
        if (wait > 0.0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        } else if (wait < -budget) {
            deadline = now();  // far behind: do not rush to catch up
        }
    }
}

void App::EnterBackground() {
    SetFocused(false);
    SetPaused(true);
}

void App::EnterForeground() {
    SetPaused(false);
    SetFocused(true);
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    ForEachAwakeComponent([paused](Component& c) { ComponentCalls::ApplicationPause(c, paused); });
}

void App::SetFocused(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    ForEachAwakeComponent(
        [focused](Component& c) { ComponentCalls::ApplicationFocus(c, focused); });
}

void App::RequestQuit() {
    quitRequested_ = true;
    if (quitDelivered_) {
        return;
    }
    quitDelivered_ = true;
    ForEachAwakeComponent([](Component& c) { ComponentCalls::ApplicationQuit(c); });
}

void App::InjectEvent(const Event& event) {
    injected_.push_back(event);
}

Subscription App::AddEventSink(EventSink& sink, int priority) {
    const std::uint64_t id = ++sinks_->lastId;
    auto& entries = sinks_->entries;
    // After every entry of the same or higher priority: stable by arrival.
    const auto at =
        std::find_if(entries.begin(), entries.end(),
                     [priority](const SinkList::Entry& e) { return e.priority < priority; });
    entries.insert(at, SinkList::Entry{id, &sink, priority, true});
    return Subscription(sinks_, id);
}

void App::SetTimeScale(double scale) {
    time_.timeScale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    options_.targetFrameRate = std::clamp(framesPerSecond, 0, 1000);
}

void App::SetNeverSleep(bool neverSleep) {
    neverSleep_ = neverSleep;
    ApplyNeverSleep();
}

void App::ApplyNeverSleep() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (neverSleep_) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void App::DrainMainLoop() {
    // A posted task that throws is logged and the loop goes on, like a routine
    // that throws: one bad answer from a service must not end the game.
    mainLoop_.Drain([](const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            spdlog::error("A task posted to the main loop failed: {}", error.what());
        } catch (...) {
            spdlog::error("A task posted to the main loop failed");
        }
    });
}

void App::ReadEvents() {
    const ScopedFlag reading(readingEvents_);
    SDL_Event event;
    if (options_.pollSdlEvents && SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        while (SDL_PollEvent(&event) != 0) {
            if (const std::optional<Event> translated = FromSdlEvent(event)) {
                HandleEvent(*translated);
            }
        }
    }
    // Events injected while handling these wait for the next frame.
    std::vector<Event> injected = std::exchange(injected_, {});
    for (const Event& e : injected) {
        HandleEvent(e);
    }
}

void App::HandleEvent(const Event& event) {
    switch (event.type) {
        case EventType::Quit:
            RequestQuit();
            break;
        case EventType::EnterBackground:
        // A minimised desktop window is the game in the background.
        case EventType::Minimized:
            EnterBackground();
            break;
        case EventType::EnterForeground:
            EnterForeground();
            break;
        case EventType::Restored:
            if (paused_) {
                EnterForeground();
            }
            break;
        case EventType::FocusGained:
            SetFocused(true);
            break;
        case EventType::FocusLost:
            SetFocused(false);
            break;
        default:
            break;
    }
    DispatchToSinks(event);
}

void App::DispatchToSinks(const Event& event) {
    const std::shared_ptr<SinkList> keep = sinks_;
    ++keep->dispatching;
    // By index over entries alive at the start: sinks added meanwhile are
    // inserted (maybe before the cursor), so walk a copy of the ids.
    std::vector<std::uint64_t> order;
    order.reserve(keep->entries.size());
    for (const auto& entry : keep->entries) {
        order.push_back(entry.id);
    }
    for (const std::uint64_t id : order) {
        const auto it = std::find_if(keep->entries.begin(), keep->entries.end(),
                                     [id](const SinkList::Entry& e) { return e.id == id; });
        if (it != keep->entries.end() && it->alive && it->sink->OnEvent(event)) {
            break;
        }
    }
    if (--keep->dispatching == 0) {
        std::erase_if(keep->entries, [](const SinkList::Entry& e) { return !e.alive; });
    }
}

std::vector<Component*> App::LiveComponents() const {
    std::vector<Component*> components;
    CollectActive(scenes_->Active().Root(), components);
    return components;
}

void App::CollectLive(std::vector<Component*>& out) const {
    out.clear();
    CollectActive(scenes_->Active().Root(), out);
}

void App::StartPending(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!component->IsStarted() && component->IsActiveAndEnabled()) {
            ComponentCalls::Start(*component);
        }
    }
}

void App::RunUpdates(const std::vector<Component*>& components, double dt) {
    for (Component* component : components) {
        if (component->IsStarted() && component->IsActiveAndEnabled()) {
            ComponentCalls::Update(*component, dt);
        }
    }
}

void App::RunFixedSteps(double dt) {
    const double step = options_.fixedStepSeconds;
    accumulator_ = std::min(accumulator_ + dt, step * options_.maxFixedStepsPerFrame);
    while (accumulator_ + kStepSlack >= step) {
        accumulator_ = std::max(0.0, accumulator_ - step);
        // Fresh each step: what a step's triggers created may take part in
        // the next one.
        CollectLive(stepComponents_);
        for (Component* component : stepComponents_) {
            if (component->IsStarted() && component->IsActiveAndEnabled()) {
                ComponentCalls::FixedUpdate(*component, step);
            }
        }
        fixedSteps_.Emit(step);
        physics_->Step(step);
    }
}

void App::EndFrame() {
    ActiveScene().FlushDestroyed();
    scenes_->ApplyPending();
    // A scene that just went live may destroy some of its own at once (a
    // second copy of a survivor removing itself in Awake).
    ActiveScene().FlushDestroyed();
}

template <class Fn>
void App::ForEachAwakeComponent(Fn&& fn) {
    for (Component* component : LiveComponents()) {
        if (component->IsAwake() && !component->IsDestroyed() &&
            !component->GetNode().IsDestroyed()) {
            fn(*component);
        }
    }
}

}  // namespace mg::engine
