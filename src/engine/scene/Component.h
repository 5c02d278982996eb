// The base of every behaviour attached to a node.
//
// Lifecycle, driven by the node and the app (never called by game code):
//   Awake       once, when the component is first on a node that is active in
//               the hierarchy of the live scene: at once when added to such a
//               node, else when its scene goes live or its node is activated
//               (a dialog built hidden wakes when first shown);
//   OnEnable    each time it becomes active-and-enabled (after Awake);
//   Start       once, before its first Update (at the start of the next frame);
//   Update / FixedUpdate / trigger calls while active-and-enabled and started;
//   OnDisable   each time it stops being active-and-enabled;
//   OnDestroy   once, at the end of the frame its node or itself was destroyed.
// Pause, focus and quit reach every awake component whose node is active.
//
// A component starts and owns routines; they end when it is destroyed or its
// node leaves the active hierarchy.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineId.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>

namespace mg::engine {

class App;
class BoxCollider;
class Node;
class Scene;
struct GameTime;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    Scene& GetScene() const;
    // The running app. Throws std::logic_error when the scene belongs to no app
    // (a bare scene in a test): a component that needs services needs an app.
    App& GetApp() const;
    bool HasApp() const;
    const GameTime& Time() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, on a node active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awake_; }
    bool IsStarted() const { return started_; }
    bool IsDestroyed() const { return destroyPending_; }

    // Removes this component at the end of the frame.
    void Destroy();

    // Same-node look-ups, for brevity in components.
    template <class T>
    T* GetComponent() const;

    // Starts `routine` at once (it runs up to its first wait) and keeps it
    // until it finishes, is stopped, or this component ends. Returns an id
    // that stays safe to stop after the routine is gone. A routine started on
    // an inactive node is not run (logged) and the id is empty.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    Ref<Component> GetRef() { return Ref<Component>(this, life_); }
    // A weak reference typed as the component's own class.
    template <class T>
    static Ref<T> RefTo(T& component) {
        const Component& base = component;
        return Ref<T>(&component, base.life_);
    }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(double /*dt*/) {}
    virtual void FixedUpdate(double /*dt*/) {}
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerStay(BoxCollider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Node;
    friend class Scene;
    friend class ComponentCalls;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    // Whether OnEnable has been delivered without a matching OnDisable.
    bool enabledDelivered_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace mg::engine

// Node.h defines Component::GetComponent; including it here lets a component
// header include only this file.
#include "engine/scene/Node.h"
