// Sequence: the number savekill writes into every record of a save, so the
// files found after a kill can be matched to the save they came from.
//
// The number goes into a member each record is sure to write: the cash of
// the economy, the first station's name of the workstation list and the
// player id of the settings. Reading it back gives none for a record that
// does not carry one, which the check reports as a failure.
#pragma once

#include "game/game/GameRecords.h"

#include <cstdint>
#include <optional>

namespace mg::savekill {

void StampSequence(GameRecords& records, std::uint64_t sequence);

std::optional<std::uint64_t> SequenceOf(const Economy& economy);
std::optional<std::uint64_t> SequenceOf(const Workstations& workstations);
std::optional<std::uint64_t> SequenceOf(const GameSettings& settings);

}  // namespace mg::savekill
