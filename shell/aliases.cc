/*
 * Handles the alias commands against the settings file. Command aliases are read from its
 * [COMMANDS] section into the shell's table at load, and DefineCommandAlias adds new ones to both
 * the file and the table. Directory aliases live only in the file, where AliasCommand lists or
 * writes them. SkipToSection leaves a reader just past a section header, so the reads that follow
 * see that section's lines until the caller's own stop rule. AliasCommand re-locates the settings
 * file first, so its writes go to whichever copy exists now.
 */
#include "shell/aliases.h"

#include <optional>

#include "commands/directory_alias.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/windows.h"
#include "shell/alias_expansion.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"
#include "shell/text_file.h"

namespace {

// Reads upper-cased, trimmed lines until one equals `header`; false at the end of the
// file.
bool SkipToSection(TextFileReader& file, std::string_view header, size_t line_max) {
  std::string line;
  while (file.ReadLine(line, line_max)) {
    if (UpperCase(Trim(line)) == header) return true;
  }
  return false;
}

// ALIAS looks for the settings file again: it may have been created since start-up.
void RelocateSettingsFile() {
  ShellState& shell = Shell();
  // Tried in order: the stored name as it stands, the same name under the home directory, then a
  // search of the path. When none exists, SettingsPath keeps its old value.
  std::string name = shell.SettingsPath;
  if (FileExists(name)) {
    shell.SettingsPath = name;
    return;
  }
  std::string beside_program = AddBackslash(shell.HomeDirectory) + shell.SettingsPath;
  if (FileExists(beside_program)) {
    shell.SettingsPath = beside_program;
    return;
  }
  std::string found;
  if (FindOnPath(shell.SettingsPath, found)) shell.SettingsPath = found;
}

void ListDirectoryAliases() {
  TextFileReader file;
  if (!file.Open(Shell().SettingsPath)) {
    MessageBeep(0);
    WriteTwoLines("ERROR", "I cannot open NUV.INI");
    return;
  }
  // A file without a [DIRECTORIES] section lists nothing and gives no message.
  if (!SkipToSection(file, "[DIRECTORIES]", kScratchMax)) return;
  ConsoleWriteLine("");
  ConsoleWriteLine("THE FIRST 20 ALIASES");
  std::string line;
  for (size_t n = 1; n <= kListedAliasCount && file.ReadLine(line, kAliasListLineMax); ++n) {
    // An empty line is taken as the end of the directory aliases.
    if (line.empty()) break;
    ConsoleWriteLine("   " + std::to_string(n) + ". " + line);
  }
  ConsoleWriteLine("");
}

}  // namespace

void LoadCommandAliases() {
  auto& table = Shell().CommandAliasTable;
  // The table is cleared first, so a reload never keeps entries from an earlier load, even when
  // the file cannot be opened.
  table.clear();
  TextFileReader file;
  if (!file.Open(Shell().SettingsPath)) return;
  if (!SkipToSection(file, "[COMMANDS]", kCommandLineMax)) return;
  std::string line;
  // The capacity is checked before each read, so once the table is full no further line is read.
  while (table.size() < kCommandAliasCapacity && file.ReadLine(line, kCommandLineMax)) {
    if (!TakeAliasLine(table, line)) break;
  }
}

void DefineCommandAlias(std::string_view argument) {
  std::string alias, command;
  SplitVerb(UpperCase(Trim(argument)), alias, command);
  if (alias.empty() || command.empty()) {
    WriteTwoLines("\"NewCommand\"",
                  "Syntax = NewCommand <Alias>  <Command>\re.g.     NewCommand CT COPYTREE");
    return;
  }
  const std::string& file = Shell().SettingsPath;
  if (command == "NIL") {
    // The entry in memory stays usable until the next start; nothing is said either way.
    (void)WritePrivateProfileString("commands", alias, std::nullopt, file);
    return;
  }
  // The table is only touched after the file took the entry, so a failed write leaves both
  // unchanged and reports nothing.
  if (!WritePrivateProfileString("commands", alias, command, file)) return;
  WriteTwoLines("New Command Alias:", "\"" + alias + "\" = \"" + command + "\"");
  auto& table = Shell().CommandAliasTable;
  // A full table still gets the file entry, which reaches memory only through a later
  // LoadCommandAliases. An alias already in the table is appended again, and LookUpCommandAlias
  // takes the first match, so the earlier command answers until the table is reloaded.
  if (table.size() < kCommandAliasCapacity) {
    table.push_back(Limit(alias + "=" + command, kCommandLineMax));
  }
}

void ListCommandAliases() {
  const auto& table = Shell().CommandAliasTable;
  if (table.empty()) {
    WriteTwoLines("Attention", "There are no command aliases.");
    return;
  }
  std::string text;
  for (size_t i = 0; i < table.size() && i < kListedAliasCount; ++i) text += table[i] + "\r";
  WriteTwoLines("The First 20 Command Aliases", text);
}

void AliasCommand(std::string_view rest) {
  RelocateSettingsFile();
  if (Trim(rest).empty()) {
    ListDirectoryAliases();
    return;
  }
  std::string name, directory;
  SplitVerb(rest, name, directory);
  if (Trim(directory).empty()) {
    MessageBeep(0);
    WriteTwoLines("Directory Aliases", "Syntax = ALIAS <Title> <Directory Name>");
    return;
  }
  // The alias is written once with the directory as typed and, when DirectoryExists finds it,
  // again with `full` as that call left it.
  bool written = WriteDirectoryAlias(name, directory, Shell().SettingsPath);
  std::string full = directory;
  const bool exists = DirectoryExists(full);
  if (exists) {
    directory = full;
    // The write comes before "&& written", so the second write is attempted even after the first
    // one failed. `written` stays true only if every write succeeded.
    written = WriteDirectoryAlias(name, directory, Shell().SettingsPath) && written;
  }
  // An alias the settings file did not take is never announced as made or deleted.
  if (!written) {
    MessageBeep(0);
    WriteTwoLines("Directory Aliases", "I cannot write NUV.INI!");
    return;
  }
  // NIL goes to WriteDirectoryAlias like any directory, and only the message tells a deletion
  // apart.
  if (Trim(directory) == "NIL") {
    WriteTwoLines("\"" + name + "\"", "This directory alias has been deleted!");
    return;
  }
  std::string message = name + "=" + directory;
  if (!exists) message += "\rThe alias directory does not yet exist!";
  WriteTwoLines("New Directory Alias in NUV.INI", message);
}
