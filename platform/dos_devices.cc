// Reserved device names and the printers.
#include "platform/dos_devices.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_names.h"
#include "platform/program_start_spawn.h"
#include "platform/machine.h"

extern char** environ;

namespace {

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

// Starts the printing command with its input on a pipe; its output is discarded so
// that it never writes over the console.
int SpawnPrinter(std::string_view command, int& fd, pid_t& child) {
  std::vector<std::string> words = SplitAtBlanks(command);
  if (words.empty()) return kDosNotReady;
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return kDosNotReady;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  int error = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(pipe_fds[0]);
  if (error != 0) {
    close(pipe_fds[1]);
    return kDosNotReady;
  }
  fd = pipe_fds[1];
  child = pid;
  return kDosOk;
}

}  // namespace

DosDeviceKind DeviceOf(std::string_view ansi_path, int& printer) {
  printer = -1;
  size_t start = ansi_path.find_last_of("\\/:");
  std::string_view name = start == std::string_view::npos ? ansi_path : ansi_path.substr(start + 1);
  name = name.substr(0, name.find('.'));
  std::string upper = DosUpper(name);
  if (upper == "CON") return DosDeviceKind::kCon;
  if (upper == "NUL") return DosDeviceKind::kNul;
  if (upper == "PRN") {
    printer = 0;
    return DosDeviceKind::kPrinter;
  }
  if (upper.size() == 4 && upper.compare(0, 3, "LPT") == 0 && upper[3] >= '1' && upper[3] <= '4') {
    printer = upper[3] - '0';
    return DosDeviceKind::kPrinter;
  }
  return DosDeviceKind::kNone;
}

bool DosIsDeviceName(std::string_view name) {
  int printer = -1;
  return DeviceOf(name, printer) != DosDeviceKind::kNone;
}

DosResult OpenPrinter(int printer, int& fd, pid_t& child) {
  fd = -1;
  child = -1;
  if (printer < 0 || printer >= static_cast<int>(Machine().printers.size())) return kDosNotReady;
  const std::string& destination = Machine().printers[printer].destination;
  if (destination.empty()) return kDosNotReady;
  if (destination.front() == '|') return SpawnPrinter(std::string_view(destination).substr(1), fd, child);
  // A relative host file lives in the machine's prefix.
  std::string path = destination.front() == '/' ? destination : HostJoin(Machine().prefix, destination);
  fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  return fd < 0 ? kDosNotReady : kDosOk;
}

void FinishPrinter(pid_t child) {
  // The printing program has all the data once its input is closed; it may take its
  // time over printing (or never end), and the shell goes on meanwhile.
  if (child > 0) ReapWhenFinished(child);
}

ssize_t WriteToPrinter(int fd, const void* data, size_t count) {
  // A printing process that has ended must not take this program with it: SIGPIPE
  // is held while writing and a pending one is taken back.
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &block, &old);
  ssize_t written = write(fd, data, count);
  int saved = errno;
  // The signal also comes with a short write when the reader goes away mid-way.
  sigset_t pending;
  sigemptyset(&pending);
  if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
    struct timespec zero {};
    sigtimedwait(&block, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = saved;
  return written;
}
