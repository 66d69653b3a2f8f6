// Helpers of the system-command scenarios: what the machine's files hold afterwards.
#pragma once

#include <string>

#include "tests/shell/shell_scenario.h"

namespace system_test {

using shell_test::ShellMachine;

// The DOS clock's offset as platform.ini holds it ("" while none was stored).
inline std::string ClockOffset(const ShellMachine& machine) {
  const std::string ini = ReadHostFile(const_cast<ShellMachine&>(machine).machine().prefix() +
                                       "/platform.ini");
  size_t at = 0;
  while (at < ini.size()) {
    size_t end = ini.find('\n', at);
    if (end == std::string::npos) end = ini.size();
    const std::string line = ini.substr(at, end - at);
    if (line.rfind("offset=", 0) == 0) return line.substr(7);
    at = end + 1;
  }
  return "";
}

// The host path of a file of drive C as the test names it, or as the DOS layer
// created it (new names are written in lower case).
inline std::string DrivePath(const ShellMachine& machine, const std::string& relative) {
  const std::string path = machine.C(relative);
  if (HostPathExists(path)) return path;
  const size_t slash = path.rfind('/');
  std::string lower = path;
  for (size_t i = slash + 1; i < lower.size(); ++i) {
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
  }
  return lower;
}

// The whole text of a host file of drive C, "" when it does not exist.
inline std::string DriveFile(const ShellMachine& machine, const std::string& relative) {
  const std::string path = DrivePath(machine, relative);
  return HostPathExists(path) ? ReadHostFile(path) : std::string();
}

inline bool DriveFileExists(const ShellMachine& machine, const std::string& relative) {
  return HostPathExists(DrivePath(machine, relative));
}

// The run ended by the end of its input or by a command, not by a signal or a hang.
inline bool EndedNormally(const ProgramRun& run) {
  return !run.timed_out && run.exit_code >= 0 && (run.exit_code < 128 || run.exit_code == 255);
}

}  // namespace system_test
