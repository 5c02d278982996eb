// StringUtils: name capitalisation, percent texts and remaining-time texts.
#include "data/amounts/StringUtils.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace mg {
namespace {

// Plain range tests keep the result independent of the C locale, and the bytes of a multi-byte
// UTF-8 character fall outside both ranges.
char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string StringUtils::CapitalizeFirstLetter(std::string_view value) {
    std::string text(value);
    bool startsWord = true;
    for (char& c : text) {
        c = startsWord ? ToUpperAscii(c) : ToLowerAscii(c);
        // Only a space starts a word, so "new-york" becomes "New-york"; after several spaces the
        // flag simply stays true.
        startsWord = c == ' ';
    }
    return text;
}

double StringUtils::FromPercentageString(std::string_view value) {
    std::string number;
    number.reserve(value.size());
    for (const char c : value) {
        if (c != '%') {
            number += c;
        }
    }
    // "12.3 %" and "+3.25%" both occur; blanks around the number are layout.
    std::string_view rest = number;
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && IsBlank(rest.back())) {
        rest.remove_suffix(1);
    }
    // std::from_chars takes a leading minus but not a plus, so the plus has to go first.
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
    }
    double parsed = 0.0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), parsed);
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // caught only by comparing the end pointer.
    if (rest.empty() || result.ec != std::errc() || result.ptr != rest.data() + rest.size()) {
        throw std::invalid_argument("Not a percentage: \"" + std::string(value) + "\"");
    }
    return parsed / 100.0;
}

std::string StringUtils::TimeRemainingHelper(Ticks span) {
    using std::chrono::duration_cast;
    if (span <= Ticks::zero()) {
        return "0s";
    }
    // duration_cast truncates, so 59.9 seconds reads "59s" and a positive span under one second
    // reads "0s".
    const auto totalHours = duration_cast<std::chrono::hours>(span).count();
    const auto totalMinutes = duration_cast<std::chrono::minutes>(span).count();
    const auto totalSeconds = duration_cast<std::chrono::seconds>(span).count();
    // Components as a clock shows them: whole days are not shown.
    const auto hours = std::to_string(totalHours % 24);
    const auto minutes = std::to_string(totalMinutes % 60);
    const auto seconds = std::to_string(totalSeconds % 60);
    // The untruncated totals choose the format while the remainders fill it: 25 h 5 min has 25
    // total hours and reads "1h 5m". From one hour up the seconds are dropped, and zero minutes
    // too.
    if (totalHours >= 1) {
        return totalMinutes % 60 == 0 ? hours + "h" : hours + "h " + minutes + "m";
    }
    if (totalMinutes >= 1) {
        return minutes + "m " + seconds + "s";
    }
    return seconds + "s";
}

}  // namespace mg
