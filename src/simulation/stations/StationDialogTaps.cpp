/*
 * Handles taps on a station's level button and chef figure. Each tap function settles its own
 * tutorial flag and then hands its dialog name to Open, which plays the click and opens the
 * dialog. The sound and dialog ports are looked up separately, so a missing one does not hold back
 * the other.
 */
#include "simulation/stations/StationDialogTaps.h"

#include "engine/app/ServiceRegistry.h"
#include "game/analytics/EventLogger.h"
#include "game/ports/DialogPort.h"
#include "game/ports/SoundPort.h"

namespace mg {
namespace {

// Without a registry nothing sounds or opens, though the caller has marked its tutorial step by
// then.
void Open(engine::ServiceRegistry* services, std::string_view dialog,
          const std::shared_ptr<WorkstationData>& station) {
    if (services == nullptr) {
        return;
    }
    if (auto* sounds = services->Find<SoundPort>()) {
        sounds->Play("click");
    }
    if (auto* dialogs = services->Find<DialogPort>()) {
        DialogContext context;
        context.subject = station;
        dialogs->OpenDialog(dialog, std::move(context));
    }
}

}  // namespace

void LevelTap(GameSettings& settings, engine::ServiceRegistry* services,
              const std::shared_ptr<WorkstationData>& station) {
    // The flag lives in the settings, not the station, so tapping a second station reports nothing
    // more.
    if (!settings.WorkstationLevelUpTutorialShown) {
        settings.WorkstationLevelUpTutorialShown = true;
        EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                           "workstationLevelTapFinish");
        EventLogger::LogEvent("Tutorial:Step:WorkstationLevelTapFinish");
    }
    Open(services, "WorkstationLevelDialog", station);
}

void ChefTap(GameSettings& settings, engine::ServiceRegistry* services,
             const std::shared_ptr<WorkstationData>& station) {
    if (!settings.HireChefTutorialShown) {
        settings.HireChefTutorialShown = true;
        EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                           "HireChefTutorialShown");
        EventLogger::LogEvent("Tutorial:Step:HireChefTutorialShown");
    }
    Open(services, "HireChefDialogObject", station);
}

}  // namespace mg
