// DIR in the executor: one directory listed in a window of its own (or to a file),
// sized to the listing; every way out ends the program.
#pragma once

#include <string_view>

#include "executor/executor_state.h"

// `argument`: "*.*", "*.* > " + an output name, "*.*  " + switches, or the command's
// own argument (at most 79 characters).
[[noreturn]] void ExecutorListDirectory(ExecutorState& state, std::string_view argument);
