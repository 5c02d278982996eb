/*
 * Passes the selected world's city to the derived class on each name notification and remembers
 * it, so that Reapply can repeat the call without asking the economy again.
 */
#include "simulation/visuals/WorldLookComponent.h"

#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string>

namespace mg {

void WorldLookComponent::Start() {
    selectedWorld_ = economy_.SelectedWorldName.Subscribe([this](const std::string&) {
        if (const auto city = SelectedCity()) {
            // Stored before the call, so ShownWorld already answers with the new city inside
            // ApplyWorld.
            world_ = city;
            ApplyWorld(*city);
        }
    });
}

void WorldLookComponent::Reapply() {
    if (world_) {
        ApplyWorld(*world_);
    }
}

std::optional<WorldType> WorldLookComponent::SelectedCity() const {
    const auto world = economy_.SelectedWorld();
    if (world == nullptr || !world->LoadedWorld()) {
        return std::nullopt;
    }
    // Only invalid_argument is caught, and it becomes "no city"; any other exception passes
    // through to the notifier.
    try {
        return world->CurrentWorld();
    } catch (const std::invalid_argument& error) {
        spdlog::warn("(ZORVIKGames) No look for the selected world: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace mg
