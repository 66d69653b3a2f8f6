/*
 * Opens the files given to NOTEPAD or WRITE in an editor on the host. RunStandInEditor builds the
 * command from EditorCommand, which tries $VISUAL, then $EDITOR, then xdg-open, each resolved on
 * the host PATH. It then adds every argument as converted by EditorFileArgument and hands the
 * whole vector to RunWithShowMode. The module name it passes is the upper-cased program word
 * placed under the Windows directory.
 */
#include "platform/program_start_editor.h"

#include <cstdlib>

#include "platform/dos.h"
#include "platform/program_start_args.h"
#include "platform/program_start_host_path.h"
#include "platform/windows.h"

namespace {

std::string UpperFileName(std::string_view word) {
  // Backslash, colon and slash all end a directory part, so "C:notepad" and "C:\WINDOWS\notepad"
  // both leave just "notepad".
  size_t slash = word.find_last_of("\\:/");
  std::string name(slash == std::string_view::npos ? word : word.substr(slash + 1));
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return name;
}

// The editor's command: the first of $VISUAL, $EDITOR, xdg-open that is installed,
// split at blanks (never given to a shell) with its program found on the host PATH.
std::vector<std::string> EditorCommand() {
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = getenv(variable);
    if (!value) continue;
    std::vector<std::string> words = SplitAtBlanks(value);
    if (words.empty()) continue;
    std::string program = FindHostProgram(words[0]);
    // A variable whose program is not installed is skipped, so an unusable $VISUAL still lets
    // $EDITOR be tried.
    if (program.empty()) continue;
    words[0] = program;
    return words;
  }
  std::string opener = FindHostProgram("xdg-open");
  if (opener.empty()) return {};
  return {opener};
}

std::string DirectoryOf(const std::string& dos_path) {
  size_t slash = dos_path.rfind('\\');
  // A path without a backslash gives "", which adds an empty entry to the search list.
  return slash == std::string::npos ? std::string() : dos_path.substr(0, slash);
}

std::string EditorFileArgument(const std::string& word) {
  // Words that begin with '-' or '/' are taken as switches and passed on without a search.
  if (!word.empty() && word[0] != '-' && word[0] != '/') {
    std::string dirs = GetWindowsDirectory() + ";" + GetSystemDirectory() + ";" +
                       DirectoryOf(GetModuleFileName()) + ";" + DosPathList();
    std::string found = DosFileSearch(word, dirs);
    if (!found.empty()) return HostArgument(found);
    // A new file: where DOS would create it, in the current directory.
    std::string host;
    // If the name cannot be converted, the word falls through to HostArgument unchanged.
    if (DosToHostPath(word, host) == kDosOk) return host;
  }
  return HostArgument(word);
}

}  // namespace

bool IsStandInEditorName(std::string_view program_word) {
  std::string name = UpperFileName(program_word);
  return name == "NOTEPAD" || name == "NOTEPAD.EXE" || name == "WRITE" || name == "WRITE.EXE";
}

int RunStandInEditor(std::string_view program_word, const std::vector<std::string>& args,
                     int show_mode) {
  std::vector<std::string> argv = EditorCommand();
  // 2 is the WinExec value for "file not found".
  if (argv.empty()) return 2;
  for (const std::string& word : args) argv.push_back(EditorFileArgument(word));
  std::string module = UpperFileName(program_word);
  // "notepad" gives "NOTEPAD.EXE" while "WRITE.EXE" stays as it is, so the name passed on becomes
  // "C:\WINDOWS\NOTEPAD.EXE".
  if (module.find('.') == std::string::npos) module += ".EXE";
  return RunWithShowMode(argv, show_mode, GetWindowsDirectory() + "\\" + module);
}
