// TutorialProgress: the report of one completed tutorial step, the same for
// every component that completes one: a progression event ("tutorial",
// step) and the logged event "Tutorial:" + step.
#pragma once

#include <string_view>

namespace mg {

void ReportTutorialStep(std::string_view step);
// The steps after the opening log as "Tutorial:Step:" + logged name.
void ReportTutorialHint(std::string_view progression, std::string_view logged);

}  // namespace mg
