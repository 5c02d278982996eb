/*
 * Builds compact JSON text by appending to one string, out_, as the caller announces containers,
 * keys and values. Separate runs before every key, value and opening bracket and decides whether a
 * comma is due, using hasItem_, a stack with one flag for each open container, and afterKey_,
 * which marks a key still waiting for its value. Nothing here checks the call order: the caller
 * must pair each Begin with its End and give each Key one value. Strings are escaped and repaired
 * to valid UTF-8, and non-finite numbers are replaced, since JSON cannot express them.
 */
#include "data/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace mg {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when
// it is not one (stray continuation, overlong form, surrogate, beyond U+10FFFF
// or cut short).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has special bounds: after E0 or F0 a lower one would be an overlong
        // form, after ED a higher one a surrogate, after F4 a higher one beyond U+10FFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first so that byte(1) is not read past the end of a cut sequence.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendControlEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

void AppendEscaped(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                AppendControlEscape(out, c);
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            out += kReplacementCharacter;
            // Skips a single byte, so reading resumes at the next possible lead byte; a cut E2 82
            // yields two replacement characters.
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

template <class Number>
Number FiniteOrClamped(Number value) {
    if (std::isnan(value)) {
        return Number{0};
    }
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<Number>::max(), value);
    }
    return value;
}

template <class Number>
void AppendShortest(std::string& out, Number value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// The reader parses every number as a double and narrows it to float. The
// shortest float digits almost always survive that; when the double rounding
// would land on a neighbouring float, the float's exact double digits do.
bool ShortestFloatSurvivesDouble(std::string_view digits, float value) {
    double parsed = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    return result.ec == std::errc() && static_cast<float>(parsed) == value;
}

}  // namespace

void JsonWriter::Separate() {
    // The comma was already settled by Key, so the value follows its colon directly.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItem_.empty()) {
        if (hasItem_.back()) {
            out_ += ',';
        }
        hasItem_.back() = true;
    }
}

void JsonWriter::BeginObject() {
    // Must run before the push, because the comma belongs to the enclosing container's flag.
    Separate();
    out_ += '{';
    hasItem_.push_back(false);
}

void JsonWriter::EndObject() {
    // Uncovers the parent's flag, already true since the matching Begin, so the next sibling gets
    // its comma.
    hasItem_.pop_back();
    out_ += '}';
}

void JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    hasItem_.push_back(false);
}

void JsonWriter::EndArray() {
    hasItem_.pop_back();
    out_ += ']';
}

void JsonWriter::Key(std::string_view name) {
    Separate();
    AppendEscaped(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    Separate();
    AppendEscaped(out_, text);
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    AppendShortest(out_, value);
}

void JsonWriter::Float(float value) {
    Separate();
    // Clamped before the round-trip test, which a NaN would fail by never equalling itself.
    value = FiniteOrClamped(value);
    // Marks where this number begins, so that only its digits are tested and, if need be, cut off
    // and rewritten.
    const std::size_t start = out_.size();
    AppendShortest(out_, value);
    if (!ShortestFloatSurvivesDouble(std::string_view(out_).substr(start), value)) {
        out_.resize(start);
        AppendShortest(out_, static_cast<double>(value));
    }
}

void JsonWriter::Double(double value) {
    Separate();
    AppendShortest(out_, FiniteOrClamped(value));
}

}  // namespace mg
