// NUVRUN's dispatcher: the one command of the run, matched against the executor's
// verb table; a verb that matches no row names a program to start.
#pragma once

#include <string_view>

#include "executor/executor_state.h"

// Runs `command` (at most 255 characters, case as the caller gave it). Returns when
// the command is done; several commands end the program themselves.
void ExecuteCommand(ExecutorState& state, std::string_view command);
