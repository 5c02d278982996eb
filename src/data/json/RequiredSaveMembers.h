// RequiredSaveMembers: the members every save of a top record has held
// since the first version of the format. A text without them is `{}` or
// another record's JSON, which would read "whole" into any record and, taken
// as the player's save, would be saved over the good backup.
//
// Few members: newer ones are not listed, since a save from before them is
// still a save, and a hand-trimmed file that keeps what the record is for
// still loads. The economy needs its cash and the workstation file its list;
// the settings need none in particular, but the reader also requires every
// save to hold at least one member of its record, which `{}` and another
// record's text (the three share no member names) do not.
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
inline constexpr std::span<const std::string_view> kGameSettings{};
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
