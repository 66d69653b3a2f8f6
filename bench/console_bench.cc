// The terminal display's speed: 100,000 lines of 70 characters written through the
// console into a pseudo-terminal, against `cat` of the same text into the same kind of
// pseudo-terminal. Both readers drain the terminal as fast as it comes. A key typed
// while the console writes must still be in its key buffer at the end.
//   console_bench [lines]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "foundation/console.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double seconds = 0;
  int exit_code = -1;
  size_t bytes = 0;
};

std::string LineText(int i) {
  std::string line(70, 'x');
  std::string number = std::to_string(i);
  line.replace(0, number.size(), number);
  return line;
}

// Runs `child` on the slave side of a new 80 x 24 pseudo-terminal and drains the
// master; `key` (if any) is typed as soon as the child's first output arrives.
Run InPty(const std::function<void()>& child, const char* key) {
  int master = -1, slave = -1;
  winsize size{24, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    std::exit(2);
  }
  Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(master);
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    if (slave > 2) close(slave);
    child();
    _exit(0);
  }
  close(slave);
  Run run;
  char buffer[65536];
  bool typed = key == nullptr;
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid = -1;
        break;
      }
      continue;
    }
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO: the slave side is closed
    run.bytes += static_cast<size_t>(n);
    if (!typed) {  // the display is up and the lines are on their way
      ssize_t ignored = write(master, key, 1);
      (void)ignored;
      typed = true;
    }
  }
  if (pid > 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  close(master);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
  std::string file = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                     "/nuv-console-bench.txt";
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) return 2;
    for (int i = 0; i < lines; ++i) std::fprintf(out, "%s\n", LineText(i).c_str());
    std::fclose(out);
  }
  Run cat = InPty([&] { execlp("cat", "cat", file.c_str(), static_cast<char*>(nullptr)); }, nullptr);
  Run console = InPty(
      [&] {
        setenv("NUV_DISPLAY", "terminal", 1);
        if (!std::getenv("TERM")) setenv("TERM", "xterm-256color", 1);
        ConsoleInit();
        for (int i = 0; i < lines; ++i) ConsoleWriteLine(LineText(i));
        // The exit code tells whether the key typed meanwhile was kept.
        bool kept = ConsoleKeyPressed() && ConsoleReadKey() == 'k';
        if (!kept) std::exit(3);  // the terminal is put back on the way out
        ConsoleDone();
      },
      "k");
  std::remove(file.c_str());
  std::printf("lines %d of 70 characters into a pseudo-terminal\n", lines);
  std::printf("cat:      %.3f s (%zu bytes to the terminal)\n", cat.seconds, cat.bytes);
  std::printf("console:  %.3f s (%zu bytes to the terminal), exit %d\n", console.seconds,
              console.bytes, console.exit_code);
  std::printf("ratio:    %.2f (at most 2 wanted)\n", console.seconds / cat.seconds);
  std::printf("typed key buffered: %s\n", console.exit_code == 0 ? "yes" : "NO");
  return console.exit_code == 0 && console.seconds <= 2 * cat.seconds ? 0 : 1;
}
