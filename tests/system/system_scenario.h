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

// The whole text of a host file of drive C, "" when it does not exist.
inline std::string DriveFile(const ShellMachine& machine, const std::string& relative) {
  const std::string path = machine.C(relative);
  return HostPathExists(path) ? ReadHostFile(path) : std::string();
}

}  // namespace system_test
