// WinExec: a command line split at blanks, the program found as DOS finds it, and
// started without a shell. Host programs run directly; DOS and Windows programs go
// to dosbox or wine when those are installed.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/program_start_args.h"
#include "platform/program_start_editor.h"
#include "platform/program_start_host_path.h"
#include "platform/program_start_kind.h"
#include "platform/windows.h"

namespace {

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kBadFormat = 11;

bool HasDirectory(std::string_view word) {
  return word.find_first_of(":\\/") != std::string_view::npos;
}

bool HasExtension(std::string_view word) {
  size_t slash = word.find_last_of(":\\/");
  std::string_view name = slash == std::string_view::npos ? word : word.substr(slash + 1);
  return name.find('.') != std::string_view::npos;
}

bool IsRegularFile(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct FoundProgram {
  int error = 0;          // a WinExec error code when not found
  std::string dos_name;   // full DOS name
  std::string host_path;
};

// One candidate name: a path is taken as it stands, a bare name is looked for in
// the current directory and then along PATH.
FoundProgram FindCandidate(const std::string& word) {
  FoundProgram found;
  std::string dos = HasDirectory(word) ? word : DosFileSearch(word, DosPathList());
  if (dos.empty()) dos = word;  // found nowhere: judged where DOS would look first
  std::string host;
  int rc = DosToHostPath(dos, host);
  if (rc == kDosPathNotFound || rc == kDosInvalidDrive) {
    found.error = kPathNotFound;
  } else if (rc != kDosOk) {
    found.error = kFileNotFound;
  } else if (IsRegularFile(host)) {
    found.host_path = host;
    if (HostToDosPath(host, found.dos_name) != kDosOk) found.dos_name = DosFullName(dos);
  } else if (IsDirectory(host)) {
    found.error = kAccessDenied;
  } else {
    size_t slash = host.rfind('/');
    bool parent_exists = slash != std::string::npos && IsDirectory(host.substr(0, slash + 1));
    found.error = parent_exists ? kFileNotFound : kPathNotFound;
  }
  return found;
}

// As Windows does, a name without an extension is also tried with .EXE (which is
// how host programs appear).
FoundProgram FindProgramFile(const std::string& word) {
  FoundProgram found = FindCandidate(word);
  if (found.error != 0 && !HasExtension(word)) {
    FoundProgram with_exe = FindCandidate(word + ".EXE");
    if (with_exe.error == 0) return with_exe;
  }
  return found;
}

std::vector<std::string> HostArguments(const std::vector<std::string>& words) {
  std::vector<std::string> args;
  for (size_t i = 1; i < words.size(); ++i) args.push_back(HostArgument(words[i]));
  return args;
}

// DOS programs run in dosbox, which cannot pass on arguments; Windows programs in wine.
std::vector<std::string> EmulatorCommand(ProgramKind kind, const FoundProgram& program,
                                         const std::vector<std::string>& words) {
  if (kind == ProgramKind::kDos) {
    std::string dosbox = FindHostProgram("dosbox");
    if (dosbox.empty()) return {};
    return {dosbox, program.host_path, "-exit"};
  }
  std::string wine = FindHostProgram("wine");
  if (wine.empty()) return {};
  std::vector<std::string> argv = {wine, program.host_path};
  for (std::string& arg : HostArguments(words)) argv.push_back(std::move(arg));
  return argv;
}

}  // namespace

int WinExec(std::string_view command_line, int show_mode) {
  std::vector<std::string> words = SplitAtBlanks(command_line);
  if (words.empty()) return kFileNotFound;

  FoundProgram program = FindProgramFile(words[0]);
  ProgramKind kind = program.error != 0 ? ProgramKind::kMissing
                                        : ClassifyProgram(program.host_path, program.dos_name);
  // The Windows editors are stood in for unless a real one is installed. A Linux
  // program of that name is something else (util-linux `write` messages users).
  if (IsStandInEditorName(words[0]) && kind != ProgramKind::kDos && kind != ProgramKind::kWindows)
    return RunStandInEditor(words[0], {words.begin() + 1, words.end()}, show_mode);
  if (program.error != 0) return program.error;

  std::vector<std::string> argv;
  switch (kind) {
    case ProgramKind::kMissing: return kFileNotFound;
    case ProgramKind::kNotExecutable: return kAccessDenied;
    case ProgramKind::kDos:
    case ProgramKind::kWindows:
      argv = EmulatorCommand(kind, program, words);
      if (argv.empty()) return kBadFormat;
      break;
    case ProgramKind::kHost:
      argv.push_back(program.host_path);
      for (std::string& arg : HostArguments(words)) argv.push_back(std::move(arg));
      break;
  }
  return RunWithShowMode(argv, show_mode, program.dos_name);
}
