/*
 * Builds one node per workstation whenever the selected world's name is notified, and remembers
 * the name it built for so that repeats cost nothing.
 */
#include "simulation/visuals/WorkstationColumn.h"

#include "economy/KitchenLayout.h"
#include "engine/scene/Scene.h"

namespace mg {

void WorkstationColumn::Start() {
    selectedWorld_ = economy_.SelectedWorldName.Subscribe([this](const std::string&) { Build(); });
}

void WorkstationColumn::Build() {
    const auto world = economy_.SelectedWorld();
    // A missing or not yet loaded world returns before Clear, so the stations already standing
    // stay.
    if (world == nullptr || !world->LoadedWorld() || world->WorldName == builtFor_) {
        return;
    }
    Clear();
    // Set after Clear, which empties the name; the other way round, each repeat would rebuild the
    // column.
    builtFor_ = world->WorldName;
    for (std::size_t i = 0; i < world->workstationList.size(); ++i) {
        // Stations sit at the scene's top level, where their paths are short
        // ("Workstation0/...") for scripts and tests.
        engine::Node& station = GetScene().CreateNode(StationName(i));
        station.SetLocalPosition(0.0f, kitchen::StationY(i));
        if (template_) {
            template_(station, WorkstationSlot{i, world->workstationList[i], world});
        }
        stations_.push_back(station.GetRef());
    }
}

void WorkstationColumn::Clear() {
    for (auto& station : stations_) {
        // The refs don't own the nodes; one that is already gone gives null and is skipped.
        if (engine::Node* node = station.Get()) {
            node->Destroy();
        }
    }
    stations_.clear();
    builtFor_.clear();
}

}  // namespace mg
