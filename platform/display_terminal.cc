// The terminal display's life: starting and stopping curses, giving the terminal to
// a foreground program and back, and what the model asks of the window.
#include "platform/display_terminal.h"

#include <ncursesw/curses.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kEscapeDelayMs = 25;

// ncursesw needs a UTF-8 character type to draw and read wide characters.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = std::setlocale(LC_CTYPE, nullptr);
  if (codeset && (std::strstr(codeset, "UTF-8") || std::strstr(codeset, "utf8"))) return;
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
}

}  // namespace

TerminalDisplay::TerminalDisplay() = default;

TerminalDisplay::~TerminalDisplay() { Stop(); }

void TerminalDisplay::Start() {
  if (started_) return;
  UseUtf8Locale();
  InstallTerminalRestore();
  const char* direct = DirectColourTerminalName();
  if (direct[0] != '\0' && newterm(direct, stdout, stdin) != nullptr) {
    direct_colour_ = true;
  } else {
    newterm(nullptr, stdout, stdin);  // checked when the display was chosen
  }
  raw();  // Ctrl+C and the other control keys arrive as characters
  noecho();
  nonl();
  set_escdelay(kEscapeDelayMs);
  intrflush(stdscr, FALSE);
  idlok(stdscr, TRUE);  // lets curses scroll the terminal instead of redrawing it
  leaveok(stdscr, FALSE);
  input_ = newwin(1, 1, 0, 0);
  keypad(input_, TRUE);
  nodelay(input_, TRUE);
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  mouseinterval(0);
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
  curs_set(0);
  started_ = true;
  SetUpTerminalColours(screen_ ? screen_->colours : DisplayColours{}, direct_colour_);
  dirty_ = true;
}

void TerminalDisplay::Stop() {
  if (!started_) return;
  curs_set(1);
  if (input_) delwin(input_);
  input_ = nullptr;
  endwin();
  RemoveTerminalRestore();
  started_ = false;
}

void TerminalDisplay::Open(const DisplayScreen& screen, const DisplayWindowSettings& settings) {
  screen_ = &screen;
  window_ = settings;
  closed_ = false;
  if (started_) {
    SetUpTerminalColours(screen.colours, direct_colour_);
  } else {
    Start();
  }
  dirty_ = true;
}

void TerminalDisplay::Destroy() {
  screen_ = nullptr;
  Stop();
}

void TerminalDisplay::Shutdown() {
  screen_ = nullptr;
  Stop();
}

TerminalLayout TerminalDisplay::Layout() const {
  TerminalLayout layout;
  if (started_) getmaxyx(stdscr, layout.height, layout.width);
  layout.client_columns = std::max(0, layout.width - 1);
  layout.client_rows = std::max(0, layout.height - 2);
  return layout;
}

void TerminalDisplay::ClientSize(int& columns, int& rows) {
  TerminalLayout layout = Layout();
  columns = layout.client_columns;
  rows = layout.client_rows;
}

const DisplayCharset& TerminalDisplay::Charset() const {
  return screen_ && screen_->oem_font ? OemCharset() : AnsiCharset();
}

void TerminalDisplay::Beep() {
  if (started_ && !suspended_) {
    beep();
  } else if (isatty(STDOUT_FILENO)) {
    ssize_t ignored = write(STDOUT_FILENO, "\a", 1);
    (void)ignored;
  }
}

void TerminalDisplay::StateChanged() {
  dirty_ = true;
  // The hourglass shows at once: a long operation may not come back for a while.
  if (screen_ && screen_->wait_cursor != shown_wait_cursor_) Paint();
}

void TerminalDisplay::WindowRect(int& left, int& top, int& right, int& bottom) {
  // Position settings do not apply to a terminal; the size is given in nominal cells.
  constexpr int kCellWidth = 8, kCellHeight = 16;
  left = window_.x == -32768 ? 0 : window_.x;
  top = window_.y == -32768 ? 0 : window_.y;
  TerminalLayout layout = Layout();
  right = left + layout.width * kCellWidth;
  bottom = top + layout.height * kCellHeight;
}

void TerminalDisplay::Suspend() {
  if (!started_ || suspended_) return;
  curs_set(1);
  endwin();
  suspended_ = true;
}

namespace {

// A program that had the terminal leaves its last output on the screen; the console
// would paint over it at once, so the user says when it has been read.
void WaitForKeyAfterProgram() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return;
  static constexpr char kPrompt[] = "\r\n[Press any key to return to the console]";
  if (write(STDOUT_FILENO, kPrompt, sizeof kPrompt - 1) < 0) return;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char key = 0;
  while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  // The rest of a multi-byte key (an arrow's escape sequence) is not a keystroke
  // for the console.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace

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

void TerminalDisplay::QueueClose() {
  closed_ = true;
  DisplayEvent event;
  event.type = DisplayEventType::kClose;
  pending_.push_back(event);
}

void TerminalDisplay::QueueResize() {
  DisplayEvent event;
  event.type = DisplayEventType::kResize;
  ClientSize(event.client_columns, event.client_rows);
  pending_.push_back(event);
  dirty_ = true;
}

std::unique_ptr<Display> MakeTerminalDisplay() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  // A terminal without a usable description gets the plain display instead.
  if (!TerminalDescriptionUsable()) return nullptr;
  return std::make_unique<TerminalDisplay>();
}
