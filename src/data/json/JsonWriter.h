// JsonWriter: a small streaming writer of compact JSON text.
//
// The save files are one line of JSON with members in the records' declaration
// order and numbers in their shortest round-trip form; a general serializer
// would reorder members or choose its own digits, so the records are written
// through this instead. It appends to a caller's string and places commas and
// colons itself; the caller only says what comes next.
//
// Every text written is valid JSON, whatever it is given:
//  - strings are escaped, and bytes that are not UTF-8 become U+FFFD, so a
//    damaged name can never make a save unreadable;
//  - JSON has no NaN or infinity: a non-finite number is written as 0
//    (NaN) or the largest finite value of its type (+-infinity).
// Floats are written in the shortest form that reads back as the same float
// through a double (which is how the reader parses numbers).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The member name of the next value inside an object.
    void Key(std::string_view name);

    void String(std::string_view text);
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Double(double value);

  private:
    // Writes the comma a value or key needs after an earlier sibling.
    void Separate();

    std::string& out_;
    // One entry per open object or array: whether it already holds an item.
    std::vector<bool> hasItem_;
    bool afterKey_ = false;
};

}  // namespace mg
