#include "commands/program_launch.h"

#include <array>
#include <optional>

#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/windows.h"

namespace {

constexpr std::array<std::string_view, 4> kProgramKinds = {"COM", "EXE", "BAT", "PIF"};

bool IsProgramKind(std::string_view extension) {
  for (std::string_view kind : kProgramKinds) {
    if (extension == kind) return true;
  }
  return false;
}

// Characters that begin an option or a redirection rather than a file name; the
// pound sign is character 163.
bool StartsLikeOption(std::string_view rest) {
  static constexpr std::string_view kOptionStarts = "!\"#$%&()*+,-./:;<=>?@[]^{|}~\xA3";
  return !rest.empty() && kOptionStarts.find(rest.front()) != std::string_view::npos;
}

// The rest adjusted so that a DOS or Windows program running in its own directory
// still finds the file it names.
std::string AdjustFileArgument(std::string_view rest) {
  std::string whole(rest);
  if (FileExists(whole)) return whole;
  std::string directory = DirectoryPart(rest);
  if (directory.empty()) {
    if (StartsLikeOption(rest)) return std::string(rest);
    return AddBackslash(CurrentDirectory()) + std::string(rest);
  }
  DirectoryExists(directory);  // a full path when it exists
  return AddBackslash(directory) + FileNamePart(rest);
}

void ReportStartFailure(ProgramInterface& program, std::string_view verb,
                        const std::string& found) {
  std::string still_there = found;
  program.Report(FileExists(still_there) ? ReportId::kProgramCannotRun
                                         : ReportId::kProgramVanished,
                 verb, found);
}

}  // namespace

std::string FindProgram(std::string_view word, CommandNameTest is_command) {
  const std::string name = UpperCase(Trim(Limit(word, kCommandLineMax)));
  if (name.empty()) return {};
  std::string found;
  const std::string extension = ExtensionPart(name);
  if (!extension.empty()) {
    if (!IsProgramKind(extension)) return {};
    std::string candidate = name;
    if (FileExists(candidate)) return candidate;
    if (FindOnPath(name, found)) return found;
    return {};
  }
  // A bare verb typed where no command matched (`HALT now`, a batch line `RM %1`)
  // means the command, not a host program that happens to share its name.
  const bool bare_verb = DirectoryPart(name).empty() && is_command(name);
  const auto acceptable = [bare_verb](const std::string& file) {
    return !bare_verb || !IsHostProgram(file);
  };
  // Every kind in the current directory before the PATH is searched.
  for (std::string_view kind : kProgramKinds) {
    std::string candidate = ForceExtension(name, kind);
    if (FileExists(candidate) && acceptable(candidate)) return candidate;
  }
  for (std::string_view kind : kProgramKinds) {
    if (FindOnPath(ForceExtension(name, kind), found) && acceptable(found)) return found;
  }
  return {};
}

bool IsHostProgram(std::string_view full_name) {
  if (ExtensionPart(full_name) != "EXE") return false;
  DosFile file;
  if (file.OpenMode(full_name, 0) != kDosOk) return true;  // nothing DOS could load
  char header[2] = {};
  size_t got = 0;
  if (file.Read(header, sizeof header, got) != kDosOk || got < 2) return true;
  return !(header[0] == 'M' && header[1] == 'Z');
}

ProgramStart PrepareProgramStart(const std::string& program, std::string_view rest,
                                 std::string_view typed_rest) {
  ProgramStart start{program, ""};
  if (IsHostProgram(program)) {
    // A host program runs where the user is and gets the arguments as typed.
    if (!Trim(typed_rest).empty()) start.command += " " + Trim(typed_rest);
  } else if (Trim(rest).empty()) {
    start.directory = DirectoryPart(program);
  } else {
    const std::string adjusted = AdjustFileArgument(Trim(rest));
    start.command += " " + adjusted;
    if (!DirectoryPart(adjusted).empty()) start.directory = DirectoryPart(program);
  }
  return start;
}

void LaunchProgram(ProgramInterface& program, const ProgramLaunch& launch) {
  const std::string found = FindProgram(launch.verb, launch.is_command);
  // A program may run in its own directory, on its own drive: both come back, unless
  // the caller ends right after the start.
  std::optional<CurrentDirectoryGuard> back;
  if (launch.directory == DirectoryAfterStart::kRestored) back.emplace(found);
  if (found.empty()) {
    program.Report(ReportId::kProgramNotFound, launch.verb);
    return;
  }

  const ProgramStart start = PrepareProgramStart(found, launch.rest, launch.typed_rest);
  // A directory that cannot be entered leaves the program in the current one.
  if (!start.directory.empty()) (void)DosChDir(start.directory);
  if (start.command.size() > kProgramCommandMax) {
    // Cutting it would hand the program a different argument.
    program.Report(ReportId::kProgramLineTooLong, launch.verb);
    return;
  }

  program.ShowWaitCursor();
  const int result = WinExec(start.command, kSwShowNormal);
  if (result < 32) ReportStartFailure(program, launch.verb, found);
}
