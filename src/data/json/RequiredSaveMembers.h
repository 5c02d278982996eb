// RequiredSaveMembers: the members every save of a top record has held
// since the first version of the format. A text without them is `{}` or
// another record's JSON, which would read "whole" into any record and, taken
// as the player's save, would be saved over the good backup.
//
// One member each, the one that holds what the record is for: newer members
// are not listed, since a save from before them is still a save, and a
// hand-trimmed file that keeps the player's cash still loads.
#pragma once

#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/Workstations.h"

#include <span>
#include <string_view>

namespace mg {

namespace required_save_members {
inline constexpr std::string_view kEconomy[] = {"netWorth"};
inline constexpr std::string_view kWorkstations[] = {"workstationList"};
inline constexpr std::string_view kGameSettings[] = {"userId"};
}  // namespace required_save_members

template <class R>
constexpr std::span<const std::string_view> RequiredSaveMembers();

template <>
constexpr std::span<const std::string_view> RequiredSaveMembers<Economy>() {
    return required_save_members::kEconomy;
}

template <>
constexpr std::span<const std::string_view> RequiredSaveMembers<Workstations>() {
    return required_save_members::kWorkstations;
}

template <>
constexpr std::span<const std::string_view> RequiredSaveMembers<GameSettings>() {
    return required_save_members::kGameSettings;
}

}  // namespace mg
