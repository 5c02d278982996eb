// A 32-bit float as the JSON number a reader expects: its shortest decimal
// form (0.1f is 0.1, not the 0.100000001490116 its widening to double would
// print). nlohmann/json stores doubles, so the float goes through its shortest
// text to the double that text names.
#pragma once

#include <charconv>
#include <cstdlib>
#include <string>

namespace mg::platform {

inline double FloatJson(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace mg::platform
