// The command-line editor of the reader.
#pragma once

#include <string>
#include <string_view>

// Writes `prompt` and then `line` (the initial contents, e.g. a recalled command) and
// lets the user edit until Enter or Escape. The result, also stored in `line`, is the
// typed text; Escape on a non-empty line gives "", on an empty line "ESC" (which the
// dispatcher takes as EXIT). The line never exceeds 79 characters: once it is full,
// further characters are dropped without an echo, while Backspace, Enter and Escape
// keep working.
std::string EditLine(std::string_view prompt, std::string& line);
