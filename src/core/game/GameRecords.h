// GameRecords: the live records of the run, created once and never replaced.
//
// Every component holds references into these (the boot scene to the
// settings, the kitchen to the selected world's nested records), so loading
// and cloud restores overwrite them in place rather than making new ones. The
// app owns the one instance and provides it to the scenes.
#pragma once

#include "core/records/ChefDataTruthList.h"
#include "core/records/Economy.h"
#include "core/records/GameSettings.h"
#include "core/records/Workstations.h"

namespace mg {

struct GameRecords {
    Economy economy;
    Workstations workstations;
    GameSettings gameSettings;
    ChefDataTruthList chefDataTruth;

    GameRecords() = default;
    GameRecords(const GameRecords&) = delete;
    GameRecords& operator=(const GameRecords&) = delete;
};

}  // namespace mg
