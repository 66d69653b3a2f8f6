// Playing a wave file through the host's sound system, without waiting for it.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/program_start_host_path.h"
#include "platform/program_start_spawn.h"
#include "platform/windows.h"

bool SndPlaySound(std::string_view dos_file) {
  ReapWhenFinished(-1);  // players of earlier sounds that have ended
  std::string host;
  struct stat st;
  if (dos_file.empty() || DosToHostPath(dos_file, host) != kDosOk ||
      stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  for (const char* player : {"paplay", "pw-play", "aplay"}) {
    std::string program = FindHostProgram(player);
    if (program.empty()) continue;
    std::vector<std::string> argv = {program};
    if (std::string_view(player) == "aplay") argv.push_back("-q");
    argv.push_back(host);
    SpawnOutcome outcome = StartInBackground(argv, true);
    if (outcome.pid <= 0) continue;
    ReapWhenFinished(outcome.pid);
    return true;
  }
  return false;
}
