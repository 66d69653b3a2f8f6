// COPY, CP, MOVE and PRINT in the executor: the shared copy command and driver with
// the executor's single-file copy, a small progress window placed by the display word,
// and no count at the end.
#include <string>

#include "commands/copy_command.h"
#include "commands/copy_files.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/words.h"

namespace {

constexpr int16_t kProgressColumns = 50;
constexpr int16_t kProgressRows = 5;

}  // namespace

void PrepareProgressWindow(const ExecutorState& state, std::string_view title) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = kProgressColumns;
  console.rows = kProgressRows;
  const ProgressOrigin origin = ProgressOriginOf(KindOfDisplay(state));
  console.origin_x = origin.x;
  console.origin_y = origin.y;
  ConsoleSetTitle(Limit(title, kCommandLineMax));
}

ProgressOrigin ProgressOriginOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::kSsvga:
      return {250, 290};
    case DisplayKind::kSvga:
      return {170, 230};
    case DisplayKind::kStandard:
      break;
  }
  return {93, 170};
}

// The copy driver sets the progress window up (its report kCopyWindow) with the
// names it copies; COPY CON sets up its own text window.
void CopyRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  RunCopyCommand(program, call.rest, call.verb == "MOVE");
  ConsoleDone();
}

void PrintRow(ExecutorState& state, const ExecutorCall& call) {
  if (call.rest.empty()) {
    MessageBeep(0);
    ShowBox("ERROR", "File to PRINT is not specified!", kMbIconExclamation);
    ConsoleDone();
  }
  ExecutorProgram program(state);
  static_cast<void>(CopyFiles(program, call.rest, "LPT1", false));  // no count is shown
  ConsoleDone();
}
