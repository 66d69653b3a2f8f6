/*
 * Starts host processes with posix_spawn, without a shell. Spawn serves both foreground and
 * background starts. A foreground start first offers the program to the display's run hook,
 * otherwise it suspends the display, ignores SIGINT and SIGQUIT in this process and waits for the
 * child. A background start gets its own process group and /dev/null as standard input. The
 * children are reaped later through ReapIfFinished or ReapWhenFinished. WinExecErrorFor maps a
 * start's errno to the WinExec result.
 */
#include "platform/program_start_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

#include "platform/windows.h"

extern char** environ;

namespace {

// Set by SetForegroundHooks; each hook stays null until then, and every use checks it first.
ForegroundHooks g_hooks;

std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  // The pointers point into `argv`'s strings, so `argv` must stay alive and unchanged until
  // posix_spawn returns.
  for (const std::string& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// Spawn attributes that give the child default signal handling and no blocked
// signals, whatever the display set up for itself.
struct SpawnAttributes {
  posix_spawnattr_t attr;
  explicit SpawnAttributes(bool own_group) {
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    // SIGKILL and SIGSTOP are removed because their handling cannot be changed.
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    sigemptyset(&none);
    // Resetting every signal to its default matters because RunInForeground ignores SIGINT and
    // SIGQUIT here, and ignored signals would otherwise stay ignored in the child.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (own_group) {
      flags |= POSIX_SPAWN_SETPGROUP;
      // A process group of 0 makes the child's own pid its group id.
      posix_spawnattr_setpgroup(&attr, 0);
    }
    posix_spawnattr_setflags(&attr, flags);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

SpawnOutcome Spawn(const std::vector<std::string>& argv, bool background, bool quiet) {
  SpawnOutcome outcome;
  if (argv.empty()) {
    outcome.error = ENOENT;
    return outcome;
  }
  SpawnAttributes attributes(background);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (background) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The dup2 runs after the open, so standard error follows standard output to /dev/null.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  std::vector<char*> pointers = ArgumentPointers(argv);
  pid_t pid = -1;
  // posix_spawn does no PATH search, so argv[0] must already be a path. The error comes back in
  // rc, not in errno.
  int rc = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes.attr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    outcome.error = rc;
    return outcome;
  }
  outcome.pid = pid;
  return outcome;
}

// While a foreground program runs, Ctrl+C and Ctrl+\ are its business, not ours.
class IgnoreTerminalSignals {
 public:
  IgnoreTerminalSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The previous handlers are saved here so the destructor can put them back.
    sigaction(SIGINT, &ignore, &old_int_);
    sigaction(SIGQUIT, &ignore, &old_quit_);
  }
  ~IgnoreTerminalSignals() {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGQUIT, &old_quit_, nullptr);
  }
  IgnoreTerminalSignals(const IgnoreTerminalSignals&) = delete;
  IgnoreTerminalSignals& operator=(const IgnoreTerminalSignals&) = delete;

 private:
  struct sigaction old_int_ {};
  struct sigaction old_quit_ {};
};

}  // namespace

void SetForegroundHooks(const ForegroundHooks& hooks) { g_hooks = hooks; }

void SuspendDisplay() {
  if (g_hooks.suspend) g_hooks.suspend();
}

void ResumeDisplay() {
  if (g_hooks.resume) g_hooks.resume();
}

SpawnOutcome RunInForeground(const std::vector<std::string>& argv) {
  SpawnOutcome outcome;
  int error = 0;
  if (g_hooks.run && g_hooks.run(argv, error)) {
    outcome.error = error;
    // The run hook ran the program itself. The pid 1 only signals success and is never waited for.
    outcome.pid = error == 0 ? 1 : -1;  // started, and already ended
    return outcome;
  }
  // Suspending happens before the inner scope, and resuming after it, so the original signal
  // handlers are back before the display resumes.
  SuspendDisplay();
  {
    IgnoreTerminalSignals quiet;
    outcome = Spawn(argv, false, false);
    if (outcome.pid > 0) {
      int status = 0;
      // waitpid is retried when a signal interrupts it, and the exit status is discarded.
      while (waitpid(outcome.pid, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  ResumeDisplay();
  return outcome;
}

SpawnOutcome StartInBackground(const std::vector<std::string>& argv, bool quiet) {
  return Spawn(argv, true, quiet);
}

void ReapWhenFinished(pid_t pid) {
  // The children left running: their number stays small, each call reaps the ended.
  static std::vector<pid_t> running;
  if (pid > 0) running.push_back(pid);
  running.erase(std::remove_if(running.begin(), running.end(), ReapIfFinished), running.end());
}

bool ReapIfFinished(pid_t pid) {
  int status = 0;
  pid_t r = waitpid(pid, &status, WNOHANG);
  // ECHILD means the pid is not, or is no longer, a child to wait for, so it is counted as
  // finished and dropped.
  return r == pid || (r < 0 && errno == ECHILD);
}

int WinExecErrorFor(int error) {
  switch (error) {
    // For example ENOENT gives 2, EACCES gives 5 and ENOEXEC gives 11. Resource shortages give 0,
    // and any other error gives 31.
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case ENOEXEC:
    case ELIBBAD: return 11;
    case ENOMEM:
    case E2BIG:
    case EAGAIN: return 0;  // out of memory or resources
    default: return 31;
  }
}
