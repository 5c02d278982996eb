/*
 * Writes one sequence number into three records and reads it back from each. StampSequence and the
 * SequenceOf overloads share the prefixes below, so both sides change together; the economy
 * carries the bare number.
 */
#include "Sequence.h"

#include <charconv>
#include <string>
#include <string_view>

namespace mg::savekill {
namespace {

constexpr std::string_view kStationPrefix = "savekill ";
constexpr std::string_view kPlayerPrefix = "savekill-";

// The rest of the text must be a number that fits 64 bits: "savekill 42" gives 42, while "savekill
// 42x" or a prefix with nothing after it gives none.
std::optional<std::uint64_t> NumberAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    text.remove_prefix(prefix.size());
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void StampSequence(GameRecords& records, std::uint64_t sequence) {
    const std::string number = std::to_string(sequence);
    records.economy.netWorth.Set(number);
    // Needs a list with a non-null first station; nothing here checks for it.
    records.workstations.workstationList.front()->stationName =
        std::string(kStationPrefix) + number;
    records.gameSettings.userId = std::string(kPlayerPrefix) + number;
}

std::optional<std::uint64_t> SequenceOf(const Economy& economy) {
    return NumberAfter(economy.netWorth.Value(), "");
}

std::optional<std::uint64_t> SequenceOf(const Workstations& workstations) {
    // A loaded list may be empty or start with a null entry, and front() on an empty list is
    // undefined, so emptiness is tested first.
    if (workstations.workstationList.empty() || !workstations.workstationList.front()) {
        return std::nullopt;
    }
    return NumberAfter(workstations.workstationList.front()->stationName, kStationPrefix);
}

std::optional<std::uint64_t> SequenceOf(const GameSettings& settings) {
    return NumberAfter(settings.userId, kPlayerPrefix);
}

}  // namespace mg::savekill
