// Ending and restarting the emulated Windows session.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile_store.h"
#include "platform/program_start_session.h"
#include "platform/program_start_spawn.h"
#include "platform/windows.h"

namespace {

// This program's own arguments, as it was started.
std::vector<std::string> OwnArguments() {
  std::optional<std::string> cmdline = ReadProfileFile("/proc/self/cmdline");
  std::vector<std::string> args;
  if (!cmdline) return args;
  size_t pos = 0;
  while (pos < cmdline->size()) {
    size_t end = cmdline->find('\0', pos);
    if (end == std::string::npos) end = cmdline->size();
    args.push_back(cmdline->substr(pos, end - pos));
    pos = end + 1;
  }
  return args;
}

}  // namespace

bool ExitWindows(bool restart) {
  EndSessionPrograms();
  SuspendDisplay();  // give the terminal back as it was before we took it
  if (!restart) exit(0);

  std::vector<std::string> args = OwnArguments();
  if (args.empty()) {
    ResumeDisplay();
    return false;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv("/proc/self/exe", argv.data());
  ResumeDisplay();  // the new copy could not start: this one carries on
  return false;
}
