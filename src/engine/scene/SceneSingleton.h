// SceneSingletons: the one-instance rule of the few components that live for
// the whole run (the game controller, the boot controller, the attribution
// listener, and the managers still to come), kept in one registry.
//
// The first copy of a type claims its slot and survives scene changes; a copy
// that a later scene builds finds the slot taken and removes its own node.
// The holder releases the slot when it is destroyed. Instance() accessors read
// the registry, so there is no static slot per class to forget.
//
// The registry is process-wide, as the accessors are static. A test that ends
// with its app gone mid-run (an exception, a harness torn down in another
// order) could leave a claim behind pointing at a freed component: test
// harnesses call ResetAll() before they build their app, one call for every
// kind of singleton there is.
#pragma once

#include "engine/scene/Component.h"

#include <typeindex>
#include <typeinfo>

namespace mg::engine {

class SceneSingletons {
  public:
    // Answers true when `self` holds the slot of T afterwards; otherwise
    // `self`'s node is destroyed.
    template <class T>
    static bool Claim(T& self) {
        Component*& slot = Slot(typeid(T));
        if (slot != nullptr && slot != &self) {
            self.GetNode().Destroy();
            return false;
        }
        slot = &self;
        self.GetNode().SetSurvivesSceneChanges(true);
        return true;
    }

    // Frees T's slot if `self` holds it; answers whether it did.
    template <class T>
    static bool Release(const T& self) {
        Component*& slot = Slot(typeid(T));
        if (slot != &self) {
            return false;
        }
        slot = nullptr;
        return true;
    }

    // The holder of T's slot, or null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Slot(typeid(T)));
    }
    template <class T>
    static bool Holds(const T& self) {
        return Find<T>() == &self;
    }

    // Forgets every claim (tests, before building an app).
    static void ResetAll();

  private:
    static Component*& Slot(std::type_index type);
};

}  // namespace mg::engine
