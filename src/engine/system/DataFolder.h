// Where the game keeps its files: the per-user data folder SDL chooses
// (XDG_DATA_HOME or ~/.local/share on Linux), unless --data-dir names one.
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace mg::engine {

inline constexpr std::string_view kOrganisationName = "ZorvikGames";
inline constexpr std::string_view kApplicationName = "Marlowgate";

// The folder to use: `override` when given, else the per-user folder. Does
// not create it (Storage::Open does).
Result<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& override);

}  // namespace mg::engine
