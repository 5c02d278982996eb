/*
 * Connects a component to the world around it by following node_ to the scene and from there to
 * the app. State changes are passed on: SetEnabled asks the node to deliver callbacks, Destroy
 * queues the component in its scene, and routines go to the app's scheduler with this component as
 * owner. node_ stays null until Node::Attach sets it, so the methods here test it before following
 * it.
 */
#include "engine/scene/Component.h"

#include "engine/app/App.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace mg::engine {

Component::~Component() = default;

Scene& Component::GetScene() const {
    if (node_ == nullptr || node_->GetScene() == nullptr) {
        throw std::logic_error("component is not in a scene");
    }
    return *node_->GetScene();
}

bool Component::HasApp() const {
    return node_ != nullptr && node_->GetScene() != nullptr &&
           node_->GetScene()->GetApp() != nullptr;
}

App& Component::GetApp() const {
    if (!HasApp()) {
        throw std::logic_error("component '" + (node_ ? node_->Path() : std::string()) +
                               "' runs without an app");
    }
    return *node_->GetScene()->GetApp();
}

const GameTime& Component::Time() const {
    return GetApp().Time();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored first, because UpdateEnabledState reads it. Without a node the flag just waits for
    // Attach.
    enabled_ = enabled;
    if (node_ != nullptr) {
        node_->UpdateEnabledState(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awake_ && !destroyPending_ && node_ != nullptr && !node_->IsDestroyed() &&
           node_->IsActiveInHierarchy();
}

void Component::Destroy() {
    if (destroyPending_ || node_ == nullptr) {
        return;
    }
    // Set at once, so look-ups skip the component and a second call queues nothing.
    destroyPending_ = true;
    if (Scene* scene = node_->GetScene()) {
        scene->QueueDestroy(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    // enabled_ is not asked for: a disabled component on an active node can still start routines.
    if (node_ == nullptr || !node_->IsInLiveTree() || !node_->IsActiveInHierarchy() ||
        node_->IsDestroyed() || destroyPending_ || !HasApp()) {
        spdlog::warn("routine not started: '{}' is not active in the running scene",
                     node_ ? node_->Path() : std::string());
        return {};
    }
    return GetApp().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    if (HasApp()) {
        GetApp().Routines().Stop(id);
    }
}

void Component::StopAllRoutines() {
    if (HasApp()) {
        GetApp().Routines().StopOwnedBy(this);
    }
}

}  // namespace mg::engine
