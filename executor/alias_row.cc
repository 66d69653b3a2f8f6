// ALIAS in the executor: the directory aliases of the settings file listed, defined
// or deleted, each answered in one box.
#include <string>

#include "commands/directory_alias.h"
#include "commands/text_commands.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"

namespace {

constexpr size_t kListedAliases = 20;
constexpr size_t kAliasEntryMax = 80;

// The first 20 lines after the [DIRECTORIES] header, as stored; an empty line ends
// the list and counts as one. A settings file without the section shows nothing.
void ListAliases(const std::string& settings_path) {
  DosFile file;
  if (file.OpenMode(settings_path, 0) != kDosOk) {
    MessageBeep(0);
    ShowBox("ERROR", "I cannot open NUV.INI", kMbIconExclamation);
    return;
  }
  TextLineReader reader(file, kScratchMax);
  for (;;) {
    if (reader.AtEnd()) return;
    if (UpperCase(Trim(reader.ReadLine())) == "[DIRECTORIES]") break;
  }
  std::string text;
  for (size_t n = 0; n < kListedAliases && !reader.AtEnd(); ++n) {
    const std::string entry = Limit(reader.ReadLine(), kAliasEntryMax);
    text += entry + "\r";
    if (entry.empty()) break;
  }
  WarningBox("The first 20 ALIASES", text);
}

}  // namespace

void AliasRow(ExecutorState& state, const ExecutorCall& call) {
  LocateExecutorSettings(state);
  if (Trim(call.rest).empty()) {
    ListAliases(state.SettingsPath);
    return;
  }
  std::string title, directory;
  SplitVerb(call.rest, title, directory);
  if (Trim(directory).empty()) {
    MessageBeep(0);
    ShowBox("Directory Aliases", "Syntax = \rALIAS <Title> <Directory Name>", kMbOk);
    return;
  }
  const bool exists = DirectoryExists(directory);  // a full path when it exists
  // An alias the settings file did not take is never announced as made or deleted.
  if (!WriteDirectoryAlias(title, directory, state.SettingsPath)) {
    MessageBeep(0);
    ShowBox("Directory Aliases", "I cannot write NUV.INI!", kMbIconExclamation);
    return;
  }
  if (Trim(directory) == "NIL") {
    ShowBox("\"" + title + "\"", "This directory alias has been deleted!", kMbIconExclamation);
    return;
  }
  std::string message = title + "=" + directory;
  if (!exists) message += "\rThe alias directory does not yet exist!";
  ShowBox("New Directory Alias in NUV.INI", message, kMbIconAsterisk);
}
