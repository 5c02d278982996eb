// StationDialogTaps: what a station's level button and chef figure do when
// tapped: complete their tutorial step the first time (with its events) and
// open their dialog for the station through the dialog port.
#pragma once

#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"

#include <memory>

namespace mg {

namespace engine {
class ServiceRegistry;
}

// The level button: "workstationLevelTapFinish" the first time, then the
// level dialog.
void LevelTap(GameSettings& settings, engine::ServiceRegistry* services,
              const std::shared_ptr<WorkstationData>& station);

// The chef figure: "HireChefTutorialShown" the first time, then the hire
// dialog.
void ChefTap(GameSettings& settings, engine::ServiceRegistry* services,
             const std::shared_ptr<WorkstationData>& station);

}  // namespace mg
