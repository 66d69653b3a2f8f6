/*
 * Splits a DOS command line, turns its words into host arguments, reads PATH from the DOS
 * environment, and starts an argument vector as a WinExec show mode asks. Visible modes run in the
 * foreground, while hidden, minimised and no-activate modes start in the background and are
 * recorded as session programs; a failed spawn on either path becomes a WinExec error code.
 */
#include "platform/program_start_args.h"

#include <sys/stat.h>

#include "platform/dos.h"
#include "platform/program_start_session.h"
#include "platform/program_start_spawn.h"
#include "platform/windows.h"

namespace {

constexpr int kSwShowNoActivate = 4;
constexpr int kSwShowMinNoActive = 7;
constexpr int kStarted = 33;

}  // namespace

// Runs of spaces count as one separator and tabs stay inside words, so "a  b\tc" gives "a" and
// "b\tc".
std::vector<std::string> SplitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ') {
      ++pos;
      continue;
    }
    size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    words.emplace_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

std::string HostArgument(std::string_view word) {
  std::string host;
  struct stat st;
  // lstat, not stat, so a dangling symbolic link still passes as an existing host path.
  if (DosToHostPath(word, host) == kDosOk && lstat(host.c_str(), &st) == 0) return host;
  return AnsiToUtf8(word);
}

std::string DosPathList() {
  for (const std::string& entry : GetDOSEnvironment()) {
    // OR-ing 0x20 folds ASCII case, so "Path=" also matches; the first such entry wins.
    if (entry.size() >= 5 && (entry[0] | 0x20) == 'p' && (entry[1] | 0x20) == 'a' &&
        (entry[2] | 0x20) == 't' && (entry[3] | 0x20) == 'h' && entry[4] == '=')
      return entry.substr(5);
  }
  return {};
}

bool IsBackgroundShowMode(int show_mode) {
  return show_mode == kSwHide || IsMinimisedShowMode(show_mode) ||
         show_mode == kSwShowNoActivate || show_mode == kSwShowNa;
}

bool IsMinimisedShowMode(int show_mode) {
  return show_mode == kSwShowMinimized || show_mode == kSwMinimize ||
         show_mode == kSwShowMinNoActive;
}

int RunWithShowMode(const std::vector<std::string>& argv, int show_mode,
                    const std::string& module_file_name) {
  if (!IsBackgroundShowMode(show_mode)) {
    SpawnOutcome outcome = RunInForeground(argv);
    return outcome.pid > 0 ? kStarted : WinExecErrorFor(outcome.error);
  }
  SpawnOutcome outcome = StartInBackground(argv);
  if (outcome.pid <= 0) return WinExecErrorFor(outcome.error);
  RememberSessionProgram(outcome.pid, module_file_name, IsMinimisedShowMode(show_mode));
  return kStarted;
}
