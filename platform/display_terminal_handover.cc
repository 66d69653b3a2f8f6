// Giving the terminal to a program started in the foreground and taking it back. The
// program's last output stays on the screen until a key brings the console back, so
// that it can be read; the wait is left out when the program left nothing to read (it
// wrote nothing, or took the whole screen and gave it back, as less and vi do), which
// the terminal tells by where its cursor is before and after.
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/display_terminal.h"

namespace {

constexpr char kPrompt[] = "\r\n[Press any key to return to the console]";
// A terminal that answers a cursor position request answers at once; this only bounds
// the wait for one that never does. It is generous: on a loaded machine an answer that
// came after it would be taken for typing.
constexpr auto kReportPatience = std::chrono::seconds(3);

void WriteText(const char* text) {
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  for (size_t length = std::char_traits<char>::length(text); length > 0;) {
    ssize_t n = write(STDOUT_FILENO, text, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}

// The terminal in a mode where keys arrive one by one and are not echoed, for as long
// as the guard lives.
class KeysUnechoed {
 public:
  explicit KeysUnechoed(cc_t minimum) {
    active_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
    if (!active_) return;
    termios modes = saved_;
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    modes.c_cc[VMIN] = minimum;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  ~KeysUnechoed() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  KeysUnechoed(const KeysUnechoed&) = delete;
  KeysUnechoed& operator=(const KeysUnechoed&) = delete;
  bool active() const { return active_; }

 private:
  termios saved_{};
  bool active_ = false;
};

// Reads one byte, waiting until `deadline`; -1 when none came.
int ReadByteBy(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return -1;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(fd.revents & POLLIN)) return -1;
    unsigned char byte = 0;
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

}  // namespace

std::optional<TerminalDisplay::CursorPlace> TerminalDisplay::AskCursorPlace() {
  if (!cursor_reports_) return std::nullopt;
  // Keys already typed belong to whoever reads next; the answer would come after them.
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting > 0) return std::nullopt;
  KeysUnechoed keys(0);
  if (!keys.active()) return std::nullopt;
  WriteText("\033[6n");
  // The answer is ESC [ row ; column R.
  std::string answer;
  auto deadline = std::chrono::steady_clock::now() + kReportPatience;
  for (int byte; answer.size() < 32 && (byte = ReadByteBy(deadline)) >= 0;) {
    answer.push_back(static_cast<char>(byte));
    if (byte == 'R') break;
  }
  CursorPlace place;
  if (answer.empty()) cursor_reports_ = false;  // this terminal does not answer
  if (std::sscanf(answer.c_str(), "\033[%d;%dR", &place.row, &place.column) != 2) {
    return std::nullopt;
  }
  return place;
}

void TerminalDisplay::Suspend() {
  if (!started_ || suspended_) return;
  curs_set(1);
  endwin();
  // Without a screen of its own the console's last frame would stay under the program.
  if (!TerminalHasOwnScreen()) WriteText(tigetstr(const_cast<char*>("clear")));
  cursor_before_program_ = AskCursorPlace();
  suspended_ = true;
}

void TerminalDisplay::WaitForKeyAfterProgram() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return;
  if (cursor_before_program_) {
    std::optional<CursorPlace> after = AskCursorPlace();
    if (after && after->row == cursor_before_program_->row &&
        after->column == cursor_before_program_->column) {
      return;  // nothing was left on the screen to read
    }
  }
  WriteText(kPrompt);
  {
    KeysUnechoed keys(1);
    if (!keys.active()) return;
    char key = 0;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    // The rest of a multi-byte key (an arrow's escape sequence) is not a keystroke
    // for the console.
    tcflush(STDIN_FILENO, TCIFLUSH);
  }
  // The prompt goes; the program's output stays as it was.
  WriteText("\r");
  WriteText(tigetstr(const_cast<char*>("el")));
}

void TerminalDisplay::Resume() {
  if (!suspended_) return;
  WaitForKeyAfterProgram();
  suspended_ = false;
  reset_prog_mode();
  clearok(curscr, TRUE);
  QueueResize();  // the terminal may have changed size meanwhile
  dirty_ = true;
  Paint();
}
