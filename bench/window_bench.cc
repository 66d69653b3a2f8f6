// The window display's speed: 100,000 lines of 70 characters written through the
// console into a GTK window on a private X server (Xvfb), against the same output
// through the terminal display into a pseudo-terminal, in one run. The time is that
// of writing the lines (start-up and the window's first showing are not counted).
// A key typed into the window before the lines start, and so read by the display
// while they stream, must still be in the key buffer at the end. Peak memory
// (maximum resident set) of both runs is reported.
//   window_bench [lines]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/console.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double seconds = 0;
  int exit_code = -1;
  long peak_kb = 0;
};

std::string LineText(int i) {
  std::string line(70, 'x');
  std::string number = std::to_string(i);
  line.replace(0, number.size(), number);
  return line;
}

// The seconds the child spent writing, shared with the parent.
double* g_write_seconds = nullptr;

// The console's part of both runs: the window opens and is served for a moment, the
// parent types a key into it, and only then do the lines start, so the key waits in
// the display's queue while they stream. Then whether the typed key is there.
[[noreturn]] void WriteLines(int lines) {
  ConsoleInit();
  ConsoleSetTitle("WINDOW BENCH");
  ConsoleOpen();
  Clock::time_point shown = Clock::now();
  while (Clock::now() - shown < std::chrono::milliseconds(300)) ConsoleKeyPressed();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the key is typed now
  Clock::time_point start = Clock::now();
  for (int i = 0; i < lines; ++i) ConsoleWriteLine(LineText(i));
  *g_write_seconds = std::chrono::duration<double>(Clock::now() - start).count();
  bool kept = ConsoleKeyPressed() && ConsoleReadKey() == 'k';
  if (!kept) std::exit(3);
  ConsoleDone();
}

Run Finish(pid_t pid, Clock::time_point start) {
  Run run;
  (void)start;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds = *g_write_seconds;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.peak_kb = usage.ru_maxrss;
  return run;
}

Run InPty(int lines) {
  int master = -1, slave = -1;
  winsize size{24, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) std::exit(2);
  Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(master);
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    setenv("NUV_DISPLAY", "terminal", 1);
    if (!std::getenv("TERM")) setenv("TERM", "xterm-256color", 1);
    WriteLines(lines);
  }
  close(slave);
  char buffer[65536];
  bool typed = false;
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    // The window gets its key before the lines start; so does the terminal.
    if (!typed) typed = write(master, "k", 1) == 1;
  }
  close(master);
  return Finish(pid, start);
}

std::string Tool(const std::vector<std::string>& argv, const std::string& display) {
  std::string command;
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env{"DISPLAY=" + display, "PATH=/usr/bin:/bin"};
  std::vector<char*> envp{env[0].data(), env[1].data(), nullptr};
  pid_t pid = -1;
  posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) command.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return command;
}

// Starts Xvfb on a free display; returns its pid and sets `display`.
pid_t StartXvfb(std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  std::string fd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                        "-nolisten", "tcp", nullptr};
  pid_t pid = -1;
  if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  close(fds[1]);
  char c = 0;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(fds[0]);
  display = ":" + number;
  return number.empty() ? -1 : pid;
}

Run InWindow(int lines, const std::string& display) {
  Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("NUV_DISPLAY", "window", 1);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    WriteLines(lines);
  }
  // The key is typed into the window as soon as it is there.
  for (int i = 0; i < 400; ++i) {
    std::string id = Tool({"xdotool", "search", "--onlyvisible", "--name", "WINDOW BENCH"}, display);
    if (!id.empty()) {
      id = id.substr(0, id.find('\n'));
      Tool({"xdotool", "windowfocus", "--sync", id}, display);
      Tool({"xdotool", "key", "k"}, display);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return Finish(pid, start);
}

}  // namespace

int main(int argc, char** argv) {
  int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
  g_write_seconds = static_cast<double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  std::string display;
  pid_t server = StartXvfb(display);
  if (server < 0) {
    std::fprintf(stderr, "window_bench: Xvfb could not be started\n");
    return 2;
  }
  Run terminal = InPty(lines);
  Run window = InWindow(lines, display);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  std::printf("lines %d of 70 characters\n", lines);
  std::printf("terminal display in a pty: %.3f s, peak memory %ld KB, key kept: %s\n",
              terminal.seconds, terminal.peak_kb, terminal.exit_code == 0 ? "yes" : "NO");
  std::printf("window display under Xvfb: %.3f s, peak memory %ld KB, key kept: %s\n",
              window.seconds, window.peak_kb, window.exit_code == 0 ? "yes" : "NO");
  std::printf("ratio:    %.2f (at most 2 wanted)\n", window.seconds / terminal.seconds);
  return window.exit_code == 0 && window.seconds <= 2 * terminal.seconds ? 0 : 1;
}
