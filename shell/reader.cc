#include "shell/reader.h"

#include <cstdint>
#include <string>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/aliases.h"
#include "shell/batch.h"
#include "shell/dispatcher.h"
#include "shell/history.h"
#include "shell/line_editor.h"
#include "shell/prompt.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"
#include "shell/typed_line.h"

namespace {

// A line on its way through the reader: upper-cased for the commands, and as typed
// for the programs that care about case.
struct ReaderLine {
  std::string line;
  std::string typed;
};

// The history entry `number` (1..20) or "" when the number is out of range.
std::string HistoryEntry(int number) {
  if (number < 1 || number > static_cast<int>(kHistorySize)) return {};
  return Shell().HistoryList[static_cast<size_t>(number - 1)];
}

// The history menu of "!" and "!N": the number typed after the list, or 0.
int AskHistoryNumber() {
  if (!ShowHistory()) return 0;
  ConsoleWrite("History Line Number (0 = Quit): ");
  const std::string answer = ConsoleReadLine(kCommandLineMax + 2);
  uint8_t number = 0;
  int position = 0;
  if (!TextToByte(answer, number, position)) return 0;
  if (number > kHistorySize) return 0;
  return number;
}

// Resolves the recall forms. Returns false when the call ends here.
bool ResolveHistory(ReaderLine& current) {
  ShellState& shell = Shell();
  if (current.line == "*") current.line = "!-1";
  // The history keeps the case in which lines were typed (host programs care) and
  // shows them in upper case, as the commands read them.
  if (current.line != "!!" && current.line.front() != '!') {
    RememberLine(current.typed);
    return true;
  }
  if (current.line == "!!") {
    const std::string& newest = shell.HistoryList[0];
    if (Trim(newest).empty()) return false;
    // Show the recalled command where "!!" was echoed.
    ConsoleGotoXY(1, ConsoleWhereY() - 1);
    ConsoleClearToEol();
    ConsoleWriteLine(UpperCase(newest));
    current.line = UpperCase(Trim(newest));
    current.typed = Trim(newest);
    return true;
  }

  std::string result;
  if (current.line.size() < 3) {
    const int number = AskHistoryNumber();
    if (number == 0) return false;
    result = HistoryEntry(number);
    ConsoleWriteLine(UpperCase(result));
  } else {
    uint8_t number = 0;
    int position = 0;
    if (!TextToByte(current.line.substr(2), number, position)) return false;
    result = HistoryEntry(number);
    if (Trim(result).empty()) return false;
    EditLine(PromptText(), result);
  }
  if (Trim(result).empty()) return false;
  shell.RawLine = result;
  current.line = UpperCase(Trim(result));
  current.typed = Trim(result);
  if (current.line.front() == '!') return false;
  RememberLine(current.typed);
  return true;
}

// Replaces a command alias by its command and shows the expanded line in place of the
// echoed one.
void ExpandAlias(ReaderLine& current, const std::string& directory) {
  std::string verb, rest, typed_verb, typed_rest;
  SplitVerb(current.line, verb, rest);
  const std::string command = LookUpCommandAlias(verb);
  if (Trim(command).empty()) return;
  SplitVerbKeepCase(current.typed, typed_verb, typed_rest);
  current.line = Limit(command + " " + rest, kCommandLineMax);
  current.typed = Limit(command + " " + typed_rest, kCommandLineMax);

  const std::string& prompt = Shell().Prompt;
  const size_t column =
      UpperCase(Trim(prompt)) == "$P$G" ? directory.size() + 2 : prompt.size() + 2;
  ConsoleGotoXY(static_cast<int>(column), ConsoleWhereY() - 1);
  ConsoleWriteLine(current.line);
}

// The batch file that the first word of the line names, or "". A name with wildcards
// ("?", "??") is a command or nothing, never whichever batch file it matches.
std::string FindBatchFile(const std::string& name) {
  if (HasWildcards(name)) return {};
  std::string found;
  const std::string extension = ExtensionPart(name);
  if (extension == "CBF" && FindOnPath(name, found)) return found;
  if (extension.empty() && FindOnPath(name + ".CBF", found)) return found;
  return {};
}

}  // namespace

void ProcessCommandLine(std::string_view given) {
  ShellState& shell = Shell();
  ShowArrowCursor();
  ConsoleWriteLine("");
  shell.RawLine.clear();
  shell.Prompt = Trim(shell.Prompt);
  const std::string directory = Limit(CurrentDirectory(), kCommandLineMax);

  const std::string given_line = Limit(given, kCommandLineMax);
  std::string text;
  if (!Trim(given_line).empty()) {
    text = UpperCase(given_line);
  } else {
    EditLine(PromptText(), text);
  }
  if (text.empty()) return;

  shell.RawLine = text;
  ReaderLine current{UpperCase(Trim(text)),
                     Trim(Trim(given_line).empty() ? text : given_line)};
  if (current.line.empty()) return;  // only control characters
  if (!ResolveHistory(current)) return;

  ExpandAlias(current, directory);

  const WordList words = SplitWords(current.line);
  const WordList typed_words = TypedWords(current.typed, words);
  // An alias used without arguments leaves a blank behind its command.
  std::string name = Trim(current.line);
  bool with_parameters = false;
  BatchParameters parameters;
  if (words.Count() > 1) {
    name = words.Word(1);
    with_parameters = true;
    for (size_t i = 0; i < parameters.values.size(); ++i) {
      parameters.values[i] = Limit(words.Word(i + 2), kBatchParameterMax);
      parameters.typed[i] = Limit(typed_words.Word(i + 2), kBatchParameterMax);
    }
  }
  const std::string batch_file = FindBatchFile(name);
  if (!batch_file.empty()) {
    RunBatchFile(batch_file, with_parameters, parameters);
    return;
  }
  shell.TypedLine = current.typed;
  DispatchCommand(current.line);
}
