/*
 * Keeps the process-wide map from component type to holder behind the claim, release and find
 * templates.
 */
#include "engine/scene/SceneSingleton.h"

#include <unordered_map>

namespace mg::engine {
namespace {

std::unordered_map<std::type_index, Component*>& Slots() {
    static std::unordered_map<std::type_index, Component*> slots;
    return slots;
}

}  // namespace

Component*& SceneSingletons::Slot(std::type_index type) {
    // Indexing inserts null for a type not seen before, so an unclaimed slot reads as null.
    return Slots()[type];
}

void SceneSingletons::ResetAll() {
    Slots().clear();
}

}  // namespace mg::engine
