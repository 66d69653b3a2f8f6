// Any verb that is no command of the executor names a program to start, with the
// shell's steps and the executor's boxes. The executor ends after the start, so it
// does not change back to its directory.
#include "commands/program_launch.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"

void ProgramStartRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  LaunchProgram(program, {call.verb, call.rest, call.typed_rest, IsCommandVerb,
                          DirectoryAfterStart::kLeft});
}
