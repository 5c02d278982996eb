// The engine's one door to the protected lifecycle methods of components: the
// node, the scene manager, the app and the physics world call through here, so
// Component needs a single friend and game code cannot call them by mistake.
// Each call also records the lifecycle step on the component (awake, started,
// OnEnable delivered, destroyed), so the flags and the calls never disagree.
#pragma once

namespace mg::engine {

class BoxCollider;
class Component;

class ComponentCalls {
  public:
    static void Awake(Component& c);
    static void OnEnable(Component& c);
    static void OnDisable(Component& c);
    static void Start(Component& c);
    static void Update(Component& c, double dt);
    static void FixedUpdate(Component& c, double dt);
    static void TriggerEnter(Component& c, BoxCollider& other);
    static void TriggerStay(Component& c, BoxCollider& other);
    // OnDestroy.
    static void Destroy(Component& c);
    static void ApplicationPause(Component& c, bool paused);
    static void ApplicationFocus(Component& c, bool focused);
    static void ApplicationQuit(Component& c);
};

}  // namespace mg::engine
