// A component that writes every callback it receives to a shared log as
// "<label>.<Callback>", so tests can assert the order of calls across nodes.
#pragma once

#include "engine/app/App.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace mg::engine::test {

using CallLog = std::vector<std::string>;

// Tests inject their events by hand: SDL's own queue may still hold events of
// windows other tests opened in this process.
inline constexpr AppOptions kInjectedEventsOnly{.pollSdlEvents = false};

class LifecycleRecorder : public Component {
  public:
    LifecycleRecorder(CallLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    // Runs inside Update, after it is logged.
    std::function<void()> onUpdate;
    std::function<void(BoxCollider&)> onTriggerEnter;

  protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update(double) override {
        Write("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void FixedUpdate(double) override { Write("FixedUpdate"); }
    void OnTriggerEnter(BoxCollider& other) override {
        Write("Enter:" + other.GetNode().Name());
        if (onTriggerEnter) {
            onTriggerEnter(other);
        }
    }
    void OnTriggerStay(BoxCollider& other) override { Write("Stay:" + other.GetNode().Name()); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Unpause"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Write("Quit"); }

  private:
    void Write(const std::string& what) { log_.push_back(label_ + "." + what); }

    CallLog& log_;
    std::string label_;
};

}  // namespace mg::engine::test
