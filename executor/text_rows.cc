// TYPE, MORE and TYPEWRITE in the executor: the shared commands in a window of their
// own, with the executor's pages and closing prompt.
#include <string>

#include "commands/file_commands.h"
#include "commands/text_commands.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

constexpr TextPaging kExecutorTextPaging{20,
                                         "*** Press any key to continue, or ESC to Close ... ",
                                         true, "*** Press any key to Close ... "};

}  // namespace

void PrepareTextWindow(int16_t columns, std::string_view title) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = columns;
  console.rows = 100;
  console.origin_x = console.origin_y = 1;
  ConsoleSetTitle(Limit(title, kCommandLineMax));
}

void TypeRow(ExecutorState& state, const ExecutorCall& call) {
  // The title names the file TYPE will find; a refusal opens no window.
  std::string full_path;
  if (FindOnPath(Limit(Trim(call.rest), kCommandLineMax), full_path)) {
    PrepareTextWindow(kTextWindowColumns, "Display File: " + full_path);
  }
  ExecutorProgram program(state);
  ShowTextFile(program, call.rest, kExecutorTextPaging);
}

void TypeWriterRow(ExecutorState& state, const ExecutorCall&) {
  PrepareTextWindow(78, "NUV Type Writer Mode");
  ExecutorProgram program(state);
  TypeToPrinter(program);
}

// ATTRIB through the shared command: its reports come as boxes.
void AttribRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  ChangeAttributes(program, call.rest);
}
