// StationDialogs: the factories of the dialogs a workstation opens (its level
// dialog, the hire-chef dialog, the announcement of its opening) and of the
// chef booklet, registered on the main scene's dialog stack. Each dialog reads the station it is
// about from the opener's context, a std::shared_ptr<WorkstationData> as the subject; a context
// without one opens nothing useful, so the factory builds the dialog empty rather than failing the
// opener.
#pragma once

namespace mg {

class DialogStack;

void RegisterStationDialogs(DialogStack& stack);

}  // namespace mg
