// The typed-case companion of the upper-cased command line. Commands work on upper
// case; host programs are case-sensitive and get their arguments as typed.
#pragma once

#include <string>
#include <string_view>

// The rest of the dispatched `line` in the case of the shell's TypedLine when the two
// are the same line; else `rest` unchanged.
std::string TypedRestOf(std::string_view line, std::string_view rest);
