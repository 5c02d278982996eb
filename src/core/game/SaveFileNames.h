// The six save files of the data folder: a prefix, the save-format version and
// ".sa". The version is part of every name, so a future format can sit beside
// this one instead of being misread as it.
#pragma once

#include <string_view>

namespace mg {

struct SaveFileNames {
    static constexpr std::string_view version = "100";
    static constexpr std::string_view economyName = "economy.100.sa";
    static constexpr std::string_view workstationName = "workstation.100.sa";
    static constexpr std::string_view gameSettingsName = "gamesettings.100.sa";
    static constexpr std::string_view economyNameBackup = "economyBackup.100.sa";
    static constexpr std::string_view workstationNameBackup = "workstationBackup.100.sa";
    static constexpr std::string_view gameSettingsNameBackup = "gamesettingsBackup.100.sa";
    // Where a file that could not be read is kept before a start replaces it.
    static constexpr std::string_view damagedSuffix = ".damaged";
};

}  // namespace mg
