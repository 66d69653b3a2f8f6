// The DIR row of the executor's dispatcher: the "/?" help and the argument the
// listing gets.
#include <string>

#include "commands/dir_arguments.h"
#include "executor/endings.h"
#include "executor/handlers.h"
#include "executor/listing.h"
#include "foundation/console.h"
#include "foundation/words.h"

namespace {

// "DIR /?": the help in a window of the default size, without the wide format.
[[noreturn]] void ShowDirHelp() {
  ConsoleSetTitle("DIR Command ");
  for (std::string_view line : DirHelpLines(/*with_wide=*/false)) ConsoleWriteLine(line);
  ConsoleWriteLine("");
  CloseAfterKey("Press any key to close ... ");
}

}  // namespace

void DirRow(ExecutorState& state, const ExecutorCall& call) {
  const std::string& rest = call.rest;
  if (rest == "/?") ShowDirHelp();
  if (rest.empty()) ExecutorListDirectory(state, "*.*");
  if (rest.front() == '>') {
    // The word that holds ">" is dropped: "> LIST.TXT" lists into LIST.TXT, while
    // ">LIST.TXT" leaves the output name empty.
    std::string redirection, remainder;
    SplitVerb(rest, redirection, remainder);
    ExecutorListDirectory(state, "*.* > " + remainder);
  }
  if (rest.front() == '/') ExecutorListDirectory(state, "*.*  " + rest);
  ExecutorListDirectory(state, rest);
}
