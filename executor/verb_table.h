// The executor's verb table: every command with its synonyms, in the order in which
// the dispatcher tests them.
#pragma once

#include <string>
#include <string_view>

#include "executor/executor_state.h"

// The dispatched command.
struct ExecutorCall {
  std::string verb;        // first word, upper case, at most 79
  std::string rest;        // the remainder, upper case, trimmed, at most 79
  std::string typed_rest;  // the remainder in the caller's case (for host programs)
};

using ExecutorHandler = void (*)(ExecutorState&, const ExecutorCall&);

struct ExecutorVerbRow {
  std::string_view verbs;  // blank-separated synonyms
  ExecutorHandler handler;
};

// The handler of the row that has `verb` among its synonyms, or the program start.
ExecutorHandler FindExecutorHandler(std::string_view verb);
// True for a verb of the executor's table and for the shell's verbs it lacks.
bool IsCommandVerb(std::string_view name);
