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
// A text from disk is refused before parsing when it is larger or nests more
// deeply than any save could (kLargestRecordText, kDeepestRecordNesting):
// the parser would otherwise spend the memory and the time a hostile file
// asks for. ReadSaveInto also requires the top object to hold `required`
// members: `{}` or another record's text reads "whole" into any record, yet
// it is not a save of this one.
//
// Both are defined for the game's record types in RecordJson.cpp, which keeps
// the JSON parser out of every file that saves or loads. A new record type is
// added to the list there.
#pragma once

#include "data/json/JsonReadError.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace mg {

template <class R>
std::string ToJson(const R& record);

// A real economy save of three worlds is tens of kilobytes and nests about
// eight levels; these leave room for a long game and refuse only garbage.
inline constexpr std::size_t kLargestRecordText = 16u << 20;
inline constexpr std::size_t kDeepestRecordNesting = 64;

template <class R>
void ReadJsonInto(std::string_view text, R& record);

template <class R>
void ReadSaveInto(std::string_view text, R& record, std::span<const std::string_view> required);

}  // namespace mg
