// Starting host processes without a shell: the argument vector goes to the program
// exactly as given.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct SpawnOutcome {
  pid_t pid = -1;  // the started process, -1 when it did not start
  int error = 0;   // errno of the failed start (ENOENT, EACCES, ENOEXEC ...)
};

// Starts `argv` (argv[0] a host path) in the foreground: the program shares the
// terminal, the display is suspended around it through the foreground hooks, and
// the call returns when the program has ended. Ctrl+C reaches the program only.
SpawnOutcome RunInForeground(const std::vector<std::string>& argv);

// Starts `argv` detached: its own process group, standard input from /dev/null;
// `quiet` sends its output there too (helpers such as sound players, whose chatter
// would land in the console). The caller reaps it (ReapIfFinished).
SpawnOutcome StartInBackground(const std::vector<std::string>& argv, bool quiet = false);

// True when the process has ended (it is reaped then); false while it runs.
bool ReapIfFinished(pid_t pid);

// A child this program does not wait for (a sound player, a printing program): reaped
// now when it has ended, else at one of the later calls, so none lingers as a zombie.
void ReapWhenFinished(pid_t pid);

// The WinExec result for a failed start.
int WinExecErrorFor(int error);

// Calls the display's suspend / resume hooks when they are set.
void SuspendDisplay();
void ResumeDisplay();
