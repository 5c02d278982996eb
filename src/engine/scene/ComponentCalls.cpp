/*
 * Forwards lifecycle calls to a component's protected virtuals. Methods that mark a lifecycle step
 * write the flag before the callback runs; the rest only forward. Nothing is checked here, so
 * callers such as Node test the flags first.
 */
#include "engine/scene/ComponentCalls.h"

#include "engine/scene/Component.h"

namespace mg::engine {

void ComponentCalls::Awake(Component& c) {
    // Set before the callback: an Awake that toggles its own node re-enters Node::Wake, which must
    // not wake it twice.
    c.awake_ = true;
    c.Awake();
}
void ComponentCalls::OnEnable(Component& c) {
    c.enabledDelivered_ = true;
    c.OnEnable();
}
void ComponentCalls::OnDisable(Component& c) {
    c.enabledDelivered_ = false;
    c.OnDisable();
}
void ComponentCalls::Start(Component& c) {
    c.started_ = true;
    c.Start();
}
void ComponentCalls::Update(Component& c, double dt) {
    c.Update(dt);
}
void ComponentCalls::FixedUpdate(Component& c, double dt) {
    c.FixedUpdate(dt);
}
void ComponentCalls::TriggerEnter(Component& c, BoxCollider& other) {
    c.OnTriggerEnter(other);
}
void ComponentCalls::TriggerStay(Component& c, BoxCollider& other) {
    c.OnTriggerStay(other);
}
void ComponentCalls::Destroy(Component& c) {
    c.destroyed_ = true;
    c.OnDestroy();
}
void ComponentCalls::ApplicationPause(Component& c, bool paused) {
    c.OnApplicationPause(paused);
}
void ComponentCalls::ApplicationFocus(Component& c, bool focused) {
    c.OnApplicationFocus(focused);
}
void ComponentCalls::ApplicationQuit(Component& c) {
    c.OnApplicationQuit();
}

}  // namespace mg::engine
