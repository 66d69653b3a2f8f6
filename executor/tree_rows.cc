// SEEK, LOCATE, DELTREE, NUKE and COPYTREE in the executor: the shared commands with a
// window of their own, opened once the questions are answered, and a closing prompt
// unless the walk was stopped.
#include <string>

#include "commands/file_commands.h"
#include "commands/tree_engine.h"
#include "executor/endings.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "platform/dos.h"

namespace {

constexpr int16_t kTreeColumns = 70;
constexpr int16_t kTreeRows = 800;
constexpr int16_t kTreeY = 15;

// The tree window, placed by the display word, opened at once with an empty line.
void OpenTreeWindow(const ExecutorState& state, std::string_view title) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = kTreeColumns;
  console.rows = kTreeRows;
  console.origin_y = kTreeY;
  switch (KindOfDisplay(state)) {
    case DisplayKind::kSsvga:
      console.origin_x = 230;
      break;
    case DisplayKind::kSvga:
      console.origin_x = 140;
      break;
    case DisplayKind::kStandard:
      console.origin_x = 90;
      break;
  }
  ConsoleSetTitle(Limit(title, kCommandLineMax));
  ConsoleOpen();
  ConsoleWriteLine("");
}

// After the walk: ESC at its paging prompt (or a failed deletion) ends at once.
[[noreturn]] void EndTreeCommand(bool stopped, std::string_view prompt) {
  if (stopped) ConsoleDone();
  CloseAfterKey(prompt);
}

}  // namespace

void TreeRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  const std::optional<TreePlan> plan = PlanTreeCommand(program, call.verb, call.rest);
  if (!plan) return;
  OpenTreeWindow(state, "SEEK filespec : " + plan->pattern);
  EndTreeCommand(RunTreePlan(program, *plan), "Press ENTER to close ...");
}

void CopyTreeRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  const std::optional<CopyTreePlan> plan = PlanCopyTree(program, call.rest);
  if (!plan) ConsoleDone();
  OpenTreeWindow(state, "COPYTREE " + call.rest);
  static_cast<void>(DosChDir("\\"));  // not changed back: the program ends
  EndTreeCommand(TreeOperation(program, plan->pattern, "COPY", plan->target + " /S"),
                 "Press ENTER to close ... ");
}
