#include "shell/reader.h"

#include <string>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/alias_expansion.h"
#include "shell/batch.h"
#include "shell/dispatcher.h"
#include "shell/history.h"
#include "shell/line_editor.h"
#include "shell/prompt.h"
#include "shell/reader_line.h"
#include "shell/recall_forms.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"

namespace {

// The recall forms' questions and echoes, at the console.
class ConsoleRecallDialogue final : public RecallDialogue {
 public:
  void ShowRepeated(std::string_view entry) override {
    // The recalled command takes the row where "!!" was echoed.
    ConsoleGotoXY(1, ConsoleWhereY() - 1);
    ConsoleClearToEol();
    ConsoleWriteLine(UpperCase(entry));
  }
  std::optional<std::string> AskEntryNumber() override {
    if (!ShowHistory()) return std::nullopt;
    ConsoleWrite("History Line Number (0 = Quit): ");
    return ConsoleReadLine(kCommandLineMax + 2);
  }
  void ShowChosen(std::string_view entry) override { ConsoleWriteLine(UpperCase(entry)); }
  std::string EditEntry(std::string_view entry) override {
    std::string line(entry);
    EditLine(PromptText(), line);
    return line;
  }
};

// Resolves the recall forms. Returns false when the call ends here.
bool ResolveHistory(ReaderLine& current) {
  ShellState& shell = Shell();
  ConsoleRecallDialogue dialogue;
  // The history keeps the case in which lines were typed (host programs care) and
  // shows them in upper case, as the commands read them.
  RecallResult recall = ResolveRecall(current, shell.HistoryList, dialogue);
  if (recall.raw_line) shell.RawLine = *recall.raw_line;
  if (!recall.run) return false;
  current = std::move(recall.current);
  return true;
}

// Replaces a command alias by its command and shows the expanded line in place of the
// echoed one.
void ExpandAlias(ReaderLine& current, const std::string& directory) {
  std::optional<ReaderLine> expanded =
      ExpandCommandAlias(Shell().CommandAliasTable, current);
  if (!expanded) return;
  current = std::move(*expanded);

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
  // An alias used without arguments leaves a blank behind its command.
  std::string name = Trim(current.line);
  bool with_parameters = false;
  BatchParameters parameters;
  if (words.Count() > 1) {
    name = words.Word(1);
    with_parameters = true;
    parameters = BatchParametersOf(words, current.typed);
  }
  const std::string batch_file = FindBatchFile(name);
  if (!batch_file.empty()) {
    RunBatchFile(batch_file, with_parameters, parameters);
    return;
  }
  shell.TypedLine = current.typed;
  DispatchCommand(current.line);
}
