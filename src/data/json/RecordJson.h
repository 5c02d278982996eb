// RecordJson: the save-file text of every record, written and read back.
//
//   std::string text = ToJson(economy);   // compact, one line, UTF-8
//   ReadJsonInto(text, economy);          // in place; throws JsonReadError
//
// ToJson writes the record's fields in declaration order (see
// RecordJsonWriter.h for each field shape). ReadJsonInto checks the whole text
// against the record first and changes nothing when any member has the wrong
// type or the text is not JSON; otherwise it overwrites the live record in
// place (see RecordJsonReader.h), keeping the identity of nested records and
// list elements.
//
// Both are defined for the game's record types in RecordJson.cpp, which keeps
// the JSON parser out of every file that saves or loads. A new record type is
// added to the list there.
#pragma once

#include "data/json/JsonReadError.h"

#include <string>
#include <string_view>

namespace mg {

template <class R>
std::string ToJson(const R& record);

template <class R>
void ReadJsonInto(std::string_view text, R& record);

}  // namespace mg
