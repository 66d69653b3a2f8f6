// The terminal display's life: starting and stopping curses, giving the terminal to
// a foreground program and back, and what the model asks of the window.
#include "platform/display_terminal.h"

#include <ncursesw/curses.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/terminal_modes.h"

namespace {

// ncursesw needs a UTF-8 character type to draw and read wide characters.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = std::setlocale(LC_CTYPE, nullptr);
  if (codeset && (std::strstr(codeset, "UTF-8") || std::strstr(codeset, "utf8"))) return;
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
}

// Home and End as the common terminals send them, whatever TERM says: xterm in either
// cursor mode, the VT220 keypad of PuTTY, tmux, screen and the Linux console, rxvt.
struct KeyVariant {
  const char* sequence;
  int code;
};
constexpr KeyVariant kHomeEndVariants[] = {
    {"\033[1~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME}, {"\033[7~", KEY_HOME},
    {"\033[4~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},  {"\033[8~", KEY_END},
};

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
  if (!TerminalHasOwnScreen()) AddScreenClearToRestore(tigetstr(const_cast<char*>("clear")));
  raw();  // Ctrl+C and the other control keys arrive as characters
  noecho();
  nonl();
  set_escdelay(kEscapeDelayMs);
  intrflush(stdscr, FALSE);
  idlok(stdscr, TRUE);  // lets curses scroll the terminal instead of redrawing it
  leaveok(stdscr, FALSE);
  input_ = newwin(1, 1, 0, 0);
  keypad(input_, TRUE);
  for (const KeyVariant& variant : kHomeEndVariants) define_key(variant.sequence, variant.code);
  nodelay(input_, TRUE);
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  mouseinterval(0);
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
  curs_set(0);
  started_ = true;
  looks_ = SetUpTerminalColours(screen_ ? screen_->colours : DisplayColours{}, direct_colour_);
  dirty_ = true;
}

void TerminalDisplay::Stop() {
  if (!started_) return;
  curs_set(1);
  if (input_) delwin(input_);
  input_ = nullptr;
  bool frame_shown = !suspended_;  // not a program's output
  endwin();
  // Without a screen of its own to leave, the last frame would stay under the shell's
  // prompt.
  if (frame_shown && !TerminalHasOwnScreen()) {
    putp(tigetstr(const_cast<char*>("clear")));
    std::fflush(stdout);
  }
  RemoveTerminalRestore();
  started_ = false;
}

void TerminalDisplay::Open(const DisplayScreen& screen, const DisplayWindowSettings& settings) {
  screen_ = &screen;
  window_ = settings;
  closed_ = false;
  if (started_) {
    looks_ = SetUpTerminalColours(screen.colours, direct_colour_);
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

void TerminalDisplay::Redraw() {
  clearok(curscr, TRUE);
  dirty_ = true;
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
  // A terminal that cannot place the cursor gets the plain display instead; the user
  // is told why the console looks that way.
  if (!TerminalDescriptionUsable()) {
    const char* term = std::getenv("TERM");
    std::string notice = std::string(program_invocation_short_name) + ": the terminal \"" +
                         (term ? term : "") +
                         "\" cannot place the cursor; the console is shown as plain lines\n";
    ssize_t ignored = write(STDERR_FILENO, notice.data(), notice.size());
    (void)ignored;
    return nullptr;
  }
  return std::make_unique<TerminalDisplay>();
}
