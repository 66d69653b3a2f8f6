#include "shell/batch.h"

#include <vector>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/dispatcher.h"
#include "commands/program_launch.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"
#include "shell/text_file.h"
#include "shell/typed_line.h"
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

struct BatchCommand {
  std::string line;
  std::string typed;
};

void Dispatch(const BatchCommand& command) {
  Shell().TypedLine = command.typed;
  DispatchCommand(command.line);
}

// Substituted command lines are cut like every command line.
BatchCommand Substituted(BatchCommand command) {
  LimitInPlace(command.line, kCommandLineMax);
  LimitInPlace(command.typed, kCommandLineMax);
  return command;
}

void Append(BatchCommand& command, std::string_view upper, std::string_view typed) {
  command.line += " ";
  command.line += upper;
  command.typed += " ";
  command.typed += typed;
}

// The command a batch line gives, parameters substituted. %1 counts only as the second
// word, %2 only as the third, %3 only as the fourth.
BatchCommand ExpandLine(const std::string& line, bool with_parameters,
                        const BatchParameters& parameters) {
  const WordList words = SplitWords(line);
  if (words.Count() < 2) return {line, line};
  const WordList typed = TypedWords(line, words);

  if (!with_parameters) {
    BatchCommand command{words.Word(1), typed.Word(1)};
    for (size_t i = 2; i <= words.Count(); ++i) {
      if (words.Word(i).front() != '%') Append(command, words.Word(i), typed.Word(i));
    }
    return Substituted(command);
  }

  const std::string program = FindProgram(words.Word(1), IsCommandVerb);
  if (program.empty() && words.Word(2) != "%1") return {line, line};
  BatchCommand command = program.empty() ? BatchCommand{words.Word(1), typed.Word(1)}
                                         : BatchCommand{program, program};
  const char* const markers[] = {"%1", "%2", "%3"};
  for (size_t i = 0; i < 3; ++i) {
    if (words.Word(i + 2) == markers[i]) {
      Append(command, parameters.values[i], parameters.typed[i]);
    }
  }
  return Substituted(command);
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
    Dispatch(ExpandLine(batch_line, with_parameters, parameters));
  }
}
