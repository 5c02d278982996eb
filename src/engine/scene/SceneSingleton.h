// The one-instance rule of the few components that live for the whole run
// (the game controller, the boot controller, the attribution listener): the
// first copy claims its slot and survives scene changes; a copy that a later
// scene builds finds the slot taken and removes its own node.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace mg::engine {

// Answers true when `self` holds `slot` afterwards.
template <class T>
bool ClaimSceneSingleton(T*& slot, T& self) {
    if (slot != nullptr && slot != &self) {
        self.GetNode().Destroy();
        return false;
    }
    slot = &self;
    self.GetNode().SetSurvivesSceneChanges(true);
    return true;
}

// Frees the slot if `self` holds it; answers whether it did.
template <class T>
bool ReleaseSceneSingleton(T*& slot, const T& self) {
    if (slot != &self) {
        return false;
    }
    slot = nullptr;
    return true;
}

}  // namespace mg::engine
