/*
 * Reads a text as seconds in two stages: ReadNumber takes the whole text as one finite number or
 * refuses it, then ReadSeconds applies the range of the given use and words the refusal.
 */
#include "app/headless/SecondsArgument.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace mg {
namespace {

// The cast drops the decimals, so messages say 1000000 and not 1000000.000000.
const std::string kBoundText = std::to_string(static_cast<long>(kLongestHeadlessSeconds));

// A finite decimal number, read strictly: "2.5" or "-3600", not "2.5s" or "inf".
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops without an error at the first character it cannot use, so the end must be
    // compared too; it also accepts "inf" and "nan", which only isfinite turns away.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Result<double> ReadSeconds(std::string_view text, SecondsUse use) {
    const std::optional<double> value = ReadNumber(text);
    const std::string quoted = "'" + std::string(text) + "'";
    switch (use) {
        case SecondsUse::RunFor:
            if (!value || *value < 0.0 || *value > kLongestHeadlessSeconds) {
                return Status::Failure(quoted + " is not a number of seconds from 0 to " +
                                       kBoundText);
            }
            break;
        case SecondsUse::Wait:
            if (!value) {
                return Status::Failure(quoted + " is not a number of seconds");
            }
            if (*value < 0.0) {
                return Status::Failure("cannot wait a negative time");
            }
            if (*value > kLongestHeadlessSeconds) {
                return Status::Failure("cannot wait more than " + kBoundText + " seconds");
            }
            break;
        case SecondsUse::MoveClock:
            if (!value) {
                return Status::Failure(quoted + " is not a number of seconds");
            }
            // The sign is free here: -3600 moves the clock back an hour, while -1000001 is
            // refused.
            if (std::abs(*value) > kLongestHeadlessSeconds) {
                return Status::Failure("cannot move the clock by more than " + kBoundText +
                                       " seconds at a time");
            }
            break;
    }
    // Each case has already returned if there was no number, so the value exists here.
    return *value;
}

}  // namespace mg
