/*
 * Checks the JSON text that the writer appends to a caller's string, both against exact expected
 * texts and by parsing it back with nlohmann::json. Calls on one writer build one document in
 * order, with the writer placing the separators itself. The awkward inputs are covered as well:
 * control characters, broken UTF-8, NaN and infinities must all still give text that a parser
 * accepts. A seeded random sample finally checks that floats survive being written, parsed as
 * doubles and narrowed again.
 */
#include "data/json/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace mg {
namespace {

// The temporary writer appends to out, which outlives it, so the text can be returned once the
// statement ends. A lone string is a complete JSON document, which lets the tests parse the result
// directly.
std::string WriteString(std::string_view text) {
    std::string out;
    JsonWriter(out).String(text);
    return out;
}

std::string WriteFloat(float value) {
    std::string out;
    JsonWriter(out).Float(value);
    return out;
}

TEST(JsonWriterTest, PlacesCommasAndColonsForNestedContainers) {
    std::string out;
    JsonWriter writer(out);
    // No call here asks for a comma or colon. The two empty containers check that closing an inner
    // one resumes the outer array's comma state, and "b" that the object's state is resumed after
    // the array.
    writer.BeginObject();
    writer.Key("a");
    writer.BeginArray();
    writer.Integer(1);
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.EndArray();
    writer.Key("b");
    writer.Bool(false);
    writer.EndObject();
    EXPECT_EQ(out, R"({"a":[1,{},[]],"b":false})");
}

TEST(JsonWriterTest, EscapesStringsAndKeepsUtf8) {
    struct Case {
        std::string input;
        std::string written;
    };
    // The explicit length 9 is needed because building the string from the literal alone would
    // stop at the embedded zero byte.
    const Case cases[] = {
        {"chips & guacomole", R"("chips & guacomole")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"tab\tline\nfeed\r\b\f", R"("tab\tline\nfeed\r\b\f")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"Crème brûlée 🍔", "\"Crème brûlée 🍔\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteString(c.input), c.written) << c.input;
        // Parsing the expected text guards the table itself: a wrongly escaped literal would not
        // give the input back.
        EXPECT_EQ(nlohmann::json::parse(c.written).get<std::string>(), c.input);
    }
}

TEST(JsonWriterTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string input;
        std::string text;
    };
    // Each refused byte gets its own replacement character: two for the overlong slash, three for
    // the surrogate, four for the value past the Unicode range. The first literal is split because
    // "\xFFb" would be read as one longer hex escape.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + kReplacement + "b"},                                    // never valid
        {"cut \xC3", "cut " + kReplacement},                           // sequence cut short
        {"\xC0\xAF", kReplacement + kReplacement},                     // overlong slash
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate
        {"\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},  // > U+10FFFF
    };
    for (const auto& c : cases) {
        // Parsing proves the text valid; the value shows what replaced what.
        EXPECT_EQ(nlohmann::json::parse(WriteString(c.input)).get<std::string>(), c.text);
    }
}

TEST(JsonWriterTest, WritesNumbersInTheirShortestForm) {
    struct Case {
        float value;
        const char* written;
    };
    // Shortest means the fewest digits that still identify the float, so 0.1f is "0.1" and not the
    // longer decimal expansion of its stored value. Whole values have no decimal point.
    const Case cases[] = {
        {0.0f, "0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {1.3333334f, "1.3333334"},
        {1.0e-7f, "1e-07"},
        {-2.5f, "-2.5"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteFloat(c.value), c.written);
    }
    std::string out;
    JsonWriter writer(out);
    writer.BeginArray();
    writer.Double(0.1);
    writer.Double(9.87654321012345);
    // This value needs more than the 53 bits of a double's mantissa; a detour through double would
    // end in 808 instead of 807.
    writer.Integer(std::numeric_limits<std::int64_t>::max());
    writer.Integer(-1);
    writer.EndArray();
    EXPECT_EQ(out, "[0.1,9.87654321012345,9223372036854775807,-1]");
}

TEST(JsonWriterTest, NonFiniteNumbersStillMakeValidJson) {
    // JSON has no spelling for these values. NaN becomes 0, and an infinity becomes the largest
    // finite number of its own type with the sign kept.
    EXPECT_EQ(WriteFloat(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(WriteFloat(std::numeric_limits<float>::infinity()), "3.4028235e+38");
    EXPECT_EQ(WriteFloat(-std::numeric_limits<float>::infinity()), "-3.4028235e+38");
    std::string out;
    JsonWriter(out).Double(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(out).get<double>(), std::numeric_limits<double>::max());
}

// The reader parses numbers as doubles and narrows them: every finite float
// must come back bit for bit through that path.
TEST(JsonWriterTest, EveryFloatSurvivesTheReadersDoublePath) {
    // The fixed seed gives the same sample on every run, so a failure can be repeated.
    std::mt19937 bits(20261223);
    int checked = 0;
    while (checked < 200000) {
        // Random bit patterns spread the sample over all exponents and both signs, which evenly
        // drawn values would not. Patterns that are NaN or infinite are skipped without being
        // counted.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string written = WriteFloat(value);
        const auto back = static_cast<float>(nlohmann::json::parse(written).get<double>());
        // Comparing bits is stricter than ==, which treats 0 and -0 as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value))
            << written;
        ++checked;
    }
}

}  // namespace
}  // namespace mg
