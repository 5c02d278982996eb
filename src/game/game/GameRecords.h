// GameRecords: the live records of the run, created once and never replaced.
//
// Every component holds references into these (the boot scene to the
// settings, the kitchen to the selected world's nested records), so loading
// and cloud restores overwrite them in place rather than making new ones. The
// app owns the one instance and provides it to the scenes.
#pragma once

#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/Workstations.h"
#include "game/game/TapGate.h"

namespace mg {

struct GameRecords {
    Economy economy;
    Workstations workstations;
    GameSettings gameSettings;
    ChefDataTruthList chefDataTruth;
    // The one writer of gameSettings.canTapInGame; lives exactly as long as
    // the flag it writes.
    TapGate tapGate{gameSettings.canTapInGame};

    GameRecords() = default;
    GameRecords(const GameRecords&) = delete;
    GameRecords& operator=(const GameRecords&) = delete;
};

}  // namespace mg
