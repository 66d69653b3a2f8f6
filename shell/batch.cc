#include "shell/batch.h"

#include <vector>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/dispatcher.h"
#include "commands/program_launch.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"
#include "shell/text_file.h"
#include "shell/verb_table.h"

namespace {

// BatchRunning is cleared on every way out of a run.
class BatchRunningScope {
 public:
  BatchRunningScope() { Shell().BatchRunning = true; }
  ~BatchRunningScope() { Shell().BatchRunning = false; }
  BatchRunningScope(const BatchRunningScope&) = delete;
  BatchRunningScope& operator=(const BatchRunningScope&) = delete;
};

void Dispatch(const BatchCommand& command) {
  Shell().TypedLine = command.typed;
  DispatchCommand(command.line);
}

// Word 1 of a batch line is a program as the launcher finds one: a host program
// named like a command verb only with its extension or a path.
std::string FindBatchProgram(const std::string& word) {
  return FindProgram(word, IsCommandVerb);
}

}  // namespace

void RunBatchFile(std::string_view file_name, bool with_parameters,
                  const BatchParameters& parameters) {
  BatchRunningScope running;
  TextFileReader file;
  if (!file.Open(file_name)) {
    MessageBeep(0);
    ShowBox("ERROR", "I cannot OPEN the Command Batch File!", kMbIconExclamation);
    return;
  }
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < kBatchLineCount && file.ReadLine(line, kBatchLineMax)) {
    lines.push_back(line);
  }
  if (file.Failed()) {
    MessageBeep(0);
    ShowBox("ERROR", " I cannot READ the Command Batch File! ", kMbIconExclamation);
    return;
  }
  file.Close();

  if (lines.empty() || Trim(lines.front()).empty()) {
    MessageBeep(0);
    ShowBox("ATTENTION", "Seems there is NOTHING in the Batch File!", kMbIconExclamation);
    return;
  }
  for (const std::string& batch_line : lines) {
    if (batch_line.empty()) continue;  // a line of blanks still runs
    Dispatch(SubstituteParameters(batch_line, with_parameters, parameters, FindBatchProgram));
  }
}
