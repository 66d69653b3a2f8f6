/*
 * Each terminal object drives a tmux server of its own, reached by a socket name unique to the
 * process and the object, and starts the tmux client once for every action. The constructor starts
 * a detached session that runs the program through env with the chosen TERM, then keeps the pane
 * after the program exits. Type, Press, TypeBytes and Paste send input. Screen, CursorRow and the
 * exit queries read state back through capture-pane and display-message formats. WaitFor and
 * WaitForGone poll the screen every 50 ms, and the destructor kills the server with whatever still
 * runs in it.
 */
#include "tests/support/tmux_terminal.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/support/zombie_status.h"

extern char** environ;

namespace {

// Runs tmux with `args`, never through a shell, and returns what it printed. The call
// that starts the server gets no pipe: the server would hold it open for its life.
std::string Tmux(std::vector<std::string> args, int* exit_code = nullptr,
                 bool capture = true) {
  // argv[0] must be the program name; posix_spawnp finds tmux through PATH.
  args.insert(args.begin(), "tmux");
  int out[2];
  // O_CLOEXEC keeps both pipe ends out of the child except where dup2 puts the write end on fd 1,
  // so the read below ends when tmux exits.
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  } else {
    // Without capture, stdout and stderr go to /dev/null and nothing in the child holds the pipe,
    // so the read loop below sees end of file at once.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, "tmux", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  // Reading only happens when the spawn worked, and it runs to end of file before waitpid, so a
  // child that fills the pipe cannot block.
  for (ssize_t got; rc == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  if (rc == 0) ::waitpid(pid, &status, 0);
  // -1 covers a failed spawn and a child that did not exit normally (for example one ended by a
  // signal).
  if (exit_code != nullptr) *exit_code = rc == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return text;
}

// Waits for the screen take up to 15 s in steps of 50 ms: a loaded machine is slow.
constexpr int kPatienceSteps = 300;

// The pid keeps concurrent test processes apart and the counter keeps several terminals in one
// process apart, e.g. "nuv-test-4711-0" and then "nuv-test-4711-1".
std::string NewSocketName() {
  static std::atomic<int> count{0};
  return "nuv-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

}  // namespace

bool TmuxTerminal::Available() {
  int code = -1;
  // A missing tmux makes posix_spawnp fail, which Tmux reports as -1.
  Tmux({"-V"}, &code);
  return code == 0;
}

TmuxTerminal::TmuxTerminal(const TempMachine& machine, const std::string& directory,
                           int columns, int rows)
    : TmuxTerminal(machine, std::vector<std::string>{NUV_HOXNUV_PATH}, directory, columns,
                   rows) {}

TmuxTerminal::TmuxTerminal(const TempMachine& machine, const std::vector<std::string>& command,
                           const std::string& directory, int columns, int rows)
    : TmuxTerminal(machine, [&] {
        TmuxOptions options;
        options.directory = directory;
        options.columns = columns;
        options.rows = rows;
        options.command = command;
        return options;
      }()) {}

TmuxTerminal::TmuxTerminal(const TempMachine& machine, const TmuxOptions& options)
    : socket_(NewSocketName()) {
  // "-f /dev/null" keeps the user's tmux configuration out, and "-e" sets NUV_PREFIX and
  // NUV_DISPLAY for the session's environment.
  std::vector<std::string> args = {
      "-L", socket_, "-f", "/dev/null", "new-session", "-d", "-x", std::to_string(options.columns),
      "-y", std::to_string(options.rows), "-c",
      options.directory.empty() ? machine.DriveC() : options.directory, "-e",
      "NUV_PREFIX=" + machine.prefix(), "-e", "NUV_DISPLAY=" + options.display,
      // tmux sets TERM for the first window itself: env sets the one asked for.
      "/usr/bin/env", "TERM=" + options.term};
  // The extra NAME=value entries come after TERM as further env assignments, so they reach the
  // program and not tmux.
  args.insert(args.end(), options.environment.begin(), options.environment.end());
  if (options.command.empty()) {
    args.emplace_back(NUV_HOXNUV_PATH);
  } else {
    args.insert(args.end(), options.command.begin(), options.command.end());
  }
  // The server that new-session starts lives on, so this call must not capture: a captured pipe
  // would stay open and the read would never end.
  Tmux(args, nullptr, /*capture=*/false);
  // Keeping dead panes lets ProgramEnded and ExitStatus still query the pane after the program
  // finishes.
  Tmux({"-L", socket_, "set-option", "-g", "remain-on-exit", "on"});
}

TmuxTerminal::~TmuxTerminal() { Tmux({"-L", socket_, "kill-server"}); }

// "-l" sends the text literally, so a word such as "Enter" is typed letter by letter rather than
// pressed as a key.
void TmuxTerminal::Type(const std::string& text) { Tmux({"-L", socket_, "send-keys", "-l", text}); }

void TmuxTerminal::Press(const std::string& key) { Tmux({"-L", socket_, "send-keys", key}); }

void TmuxTerminal::TypeBytes(const std::string& bytes) {
  std::vector<std::string> args = {"-L", socket_, "send-keys", "-H"};
  static constexpr char kHex[] = "0123456789abcdef";
  // Each byte becomes two lowercase hex digits for "-H", e.g. ESC [ 4 ~ becomes "1b" "5b" "34"
  // "7e".
  for (unsigned char byte : bytes) args.push_back({kHex[byte >> 4], kHex[byte & 15]});
  Tmux(args);
}

void TmuxTerminal::Paste(const std::string& text) {
  // "--" stops option parsing, so text that begins with "-" is still taken as the buffer.
  Tmux({"-L", socket_, "set-buffer", "--", text});
  // "-d" deletes the buffer after pasting, so no buffers pile up on the server.
  Tmux({"-L", socket_, "paste-buffer", "-d"});
}

std::string TmuxTerminal::ScreenWithAttributes() {
  return Tmux({"-L", socket_, "capture-pane", "-p", "-e"});
}

void TmuxTerminal::WriteToTerminal(const std::string& text) {
  std::string tty = Tmux({"-L", socket_, "display-message", "-p", "#{pane_tty}"});
  // display-message ends its output with a newline, which would break the device path given to
  // open.
  tty.erase(tty.find_last_not_of('\n') + 1);
  int fd = ::open(tty.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  ssize_t written = ::write(fd, text.data(), text.size());
  (void)written;
  ::close(fd);
}

void TmuxTerminal::Resize(int columns, int rows) {
  Tmux({"-L", socket_, "resize-window", "-x", std::to_string(columns), "-y",
        std::to_string(rows)});
}

int TmuxTerminal::CursorRow() {
  // atoi yields 0 on empty output, the same value as the top row.
  return std::atoi(Tmux({"-L", socket_, "display-message", "-p", "#{cursor_y}"}).c_str());
}

std::string TmuxTerminal::Screen() { return Tmux({"-L", socket_, "capture-pane", "-p"}); }

bool TmuxTerminal::ProgramEnded() {
  // pane_dead prints "1" for a finished program and "0" otherwise, so an empty reply also counts
  // as not ended.
  return Tmux({"-L", socket_, "display-message", "-p", "#{pane_dead}"}).starts_with("1");
}

int TmuxTerminal::ExitStatus() {
  if (!ProgramEnded()) return -1;
  const int pid = std::atoi(Tmux({"-L", socket_, "display-message", "-p", "#{pane_pid}"}).c_str());
  // This tries up to 40 times at 50 ms, about 2 s, for tmux to report the status.
  for (int i = 0; i < 40; ++i) {
    const std::string status =
        Tmux({"-L", socket_, "display-message", "-p", "#{pane_dead_status}"});
    // The format gives an empty or non-numeric reply until tmux has collected the status.
    if (!status.empty() && status[0] >= '0' && status[0] <= '9') return std::stoi(status);
    // tmux now and then leaves a finished pane unreaped: read the zombie's status.
    const int zombie = pid > 0 ? ZombieExitStatus(pid) : -1;
    // This decodes the raw wait status the way ProgramRun does: a status of 0x0300 gives exit code
    // 3, and a status of 9 (killed by signal 9) gives 128 + 9 = 137.
    if (zombie >= 0) return (zombie & 0x7f) ? 128 + (zombie & 0x7f) : (zombie >> 8) & 0xff;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

bool TmuxTerminal::WaitFor(std::string_view text, std::string_view after) {
  for (int i = 0; i < kPatienceSteps; ++i) {
    const std::string screen = Screen();
    // When `after` is given but not on the screen, from is npos and this poll fails; searching
    // from its last occurrence ignores older copies of `text` above it.
    const size_t from = after.empty() ? 0 : screen.rfind(after);
    if (from != std::string::npos && screen.find(text, from) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxTerminal::WaitForGone(std::string_view text) {
  for (int i = 0; i < kPatienceSteps; ++i) {
    // Success comes on the first screen without `text`, so a screen that never showed it passes at
    // once.
    if (Screen().find(text) == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}
