// The dispatcher's checks of an argument before a command runs: the refusals that the
// executor reports in its own boxes.
#include <string>

#include "commands/text_commands.h"
#include "executor/endings.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/words.h"


void AddRow(ExecutorState& state, const ExecutorCall& call) {
  if (call.rest.empty()) {
    MessageBeep(0);
    ShowBox("ADD/CAT/CONCAT",
            " Syntax = \r  ADD <File to Add> <File to Add To>\r  e.g.  ADD MYFILE1.DOC "
            "MYFILE2.DOC",
            kMbOk);
    return;
  }
  std::string source, target;
  SplitVerb(call.rest, source, target);
  if (source == target) ReportErrorAndQuit("I cannot add a file to itself!");
  ExecutorAppendFile(state, source, target);
}

void ExecutorAppendFile(ExecutorState& state, std::string_view to_add,
                        std::string_view add_to) {
  ShowWaitCursor();
  PrepareProgressWindow(state, "Add " + std::string(to_add) + " to " + std::string(add_to));
  ExecutorProgram program(state);
  // No message pumping while it copies, and an I/O error ends it without a word.
  AppendFile(program, to_add, add_to, AppendPumping::kNone);  // "Working ... " opens the window
}

