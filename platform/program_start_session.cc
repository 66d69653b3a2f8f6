/*
 * Keeps a process-wide list of the background programs this session started, each with its pid.
 * Every public call first drops the programs that have ended, using ReapIfFinished, which also
 * reaps them. It then records, lists or signals the programs still running.
 */
#include "platform/program_start_session.h"

#include <signal.h>

#include <algorithm>
#include <vector>

#include "platform/program_start_spawn.h"
#include "platform/windows.h"

namespace {

struct SessionProgram {
  pid_t pid;
  RunningProgram program;
};

std::vector<SessionProgram>& SessionPrograms() {
  static std::vector<SessionProgram> programs;
  return programs;
}

void ForgetFinished() {
  auto& programs = SessionPrograms();
  // An entry also goes when waitpid reports ECHILD, because such a pid can no longer be waited on.
  programs.erase(std::remove_if(programs.begin(), programs.end(),
                                [](const SessionProgram& p) { return ReapIfFinished(p.pid); }),
                 programs.end());
}

}  // namespace

void RememberSessionProgram(pid_t pid, const std::string& module_file_name, bool minimised) {
  ForgetFinished();
  // Pruning before the push keeps ended programs from piling up between listings.
  SessionPrograms().push_back({pid, {module_file_name, minimised}});
}

std::vector<RunningProgram> ListSessionPrograms() {
  ForgetFinished();
  std::vector<RunningProgram> list;
  // Started earlier means further down the stacking order.
  for (const SessionProgram& p : SessionPrograms()) list.push_back(p.program);
  return list;
}

void EndSessionPrograms() {
  ForgetFinished();
  // Each runs in its own process group (its pid), which takes its children along.
  for (const SessionProgram& p : SessionPrograms()) kill(-p.pid, SIGTERM);
}
