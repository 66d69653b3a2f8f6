// Finding a host program along the host's PATH (not the DOS one), as execvp would.
#pragma once

#include <string>
#include <string_view>

// The full host path of the first executable regular file `name` in $PATH; `name`
// itself when it holds a slash and is executable; "" when there is none.
std::string FindHostProgram(std::string_view name);
