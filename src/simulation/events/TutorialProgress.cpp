/*
 * Sends a completed tutorial step to both reports, the progression event and the event log.
 */
#include "simulation/events/TutorialProgress.h"

#include "game/analytics/EventLogger.h"

#include <string>

namespace mg {

void ReportTutorialStep(std::string_view step) {
    EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                       std::string(step));
    EventLogger::LogEvent("Tutorial:" + std::string(step));
}

// Takes two names so the reports can spell one step differently: "a" and "B" give the progression
// step "a" and the log "Tutorial:Step:B".
void ReportTutorialHint(std::string_view progression, std::string_view logged) {
    EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                       std::string(progression));
    EventLogger::LogEvent("Tutorial:Step:" + std::string(logged));
}

}  // namespace mg
