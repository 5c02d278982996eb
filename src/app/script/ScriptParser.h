// Turns a script's text into commands, or into one message naming the first
// line that is not a command (file, line number, the line, and why).
//
// Lines are split into words at spaces and tabs; a word in double quotes may
// hold spaces, \" and \\. An unquoted word starting with # begins a comment.
#pragma once

#include "app/script/ScriptCommand.h"
#include "base/Result.h"

#include <string_view>
#include <vector>

namespace mg {

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string_view fileName);

}  // namespace mg
