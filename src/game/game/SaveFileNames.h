// The six save files of the data folder: a prefix, the save-format version and
// ".sa". The version is part of every name, so a future format can sit beside
// this one instead of being misread as it; the names are spelled out from the
// one version at compile time, so changing it moves all six together.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mg {
namespace save_file_names {

inline constexpr std::string_view kVersion = "100";
inline constexpr std::string_view kExtension = ".sa";

// `prefix` + kVersion + kExtension, without a terminator.
template <std::size_t N>
consteval auto Spell(const char (&prefix)[N]) {
    std::array<char, N - 1 + kVersion.size() + kExtension.size()> name{};
    std::size_t at = 0;
    for (const std::string_view part : {std::string_view(prefix, N - 1), kVersion, kExtension}) {
        for (const char c : part) {
            name[at++] = c;
        }
    }
    return name;
}

inline constexpr auto kEconomy = Spell("economy.");
inline constexpr auto kWorkstation = Spell("workstation.");
inline constexpr auto kGameSettings = Spell("gamesettings.");
inline constexpr auto kEconomyBackup = Spell("economyBackup.");
inline constexpr auto kWorkstationBackup = Spell("workstationBackup.");
inline constexpr auto kGameSettingsBackup = Spell("gamesettingsBackup.");

template <std::size_t N>
constexpr std::string_view View(const std::array<char, N>& name) {
    return {name.data(), name.size()};
}

}  // namespace save_file_names

struct SaveFileNames {
    static constexpr std::string_view version = save_file_names::kVersion;
    static constexpr std::string_view economyName =
        save_file_names::View(save_file_names::kEconomy);
    static constexpr std::string_view workstationName =
        save_file_names::View(save_file_names::kWorkstation);
    static constexpr std::string_view gameSettingsName =
        save_file_names::View(save_file_names::kGameSettings);
    static constexpr std::string_view economyNameBackup =
        save_file_names::View(save_file_names::kEconomyBackup);
    static constexpr std::string_view workstationNameBackup =
        save_file_names::View(save_file_names::kWorkstationBackup);
    static constexpr std::string_view gameSettingsNameBackup =
        save_file_names::View(save_file_names::kGameSettingsBackup);
};

}  // namespace mg
