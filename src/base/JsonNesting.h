// JsonNesting: how deeply a JSON text nests, found without parsing it.
//
// Texts from disk are checked with this before they reach a parser or a
// printer: both recurse (or hold a frame) per level, so a file of a hundred
// thousand nested arrays would exhaust the stack or the memory long before
// it could be rejected as not being what the file should hold. The scan is
// one loop over the bytes, with no recursion and no allocation; brackets
// inside strings do not count.
#pragma once

#include <cstddef>
#include <string_view>

namespace mg {

// True when no object or array in `text` is nested deeper than `limit`
// levels (the outermost is level 1). Malformed texts are left to the parser.
inline bool JsonNestsWithin(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace mg
