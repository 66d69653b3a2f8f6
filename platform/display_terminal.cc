// The terminal display's life and input: starting and stopping curses, coalescing
// output into paints, and turning what the terminal sends into console events.
#include "platform/display_terminal.h"

#include <ncursesw/curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Output faster than this is shown in steps; a wait for a key always shows all of it.
constexpr auto kPaintInterval = std::chrono::milliseconds(40);
constexpr int kEscapeDelayMs = 25;
// Ctrl+\ closes the console, like the system menu's Close; Alt+F4 too where the
// terminal passes it on (xterm reports it as F52).
constexpr wint_t kCloseCharacter = 28;
constexpr int kAltF4 = KEY_F(52);

struct NamedKey {
  const char* capability;  // the terminal's name for the Ctrl variant of the key
  DisplayKey key;
};

constexpr NamedKey kCtrlKeys[] = {
    {"kLFT5", DisplayKey::kLeft}, {"kRIT5", DisplayKey::kRight}, {"kUP5", DisplayKey::kUp},
    {"kDN5", DisplayKey::kDown},  {"kHOM5", DisplayKey::kHome},  {"kEND5", DisplayKey::kEnd},
    {"kPRV5", DisplayKey::kPageUp}, {"kNXT5", DisplayKey::kPageDown},
};

DisplayKey PlainKey(int code) {
  switch (code) {
    case KEY_LEFT: return DisplayKey::kLeft;
    case KEY_RIGHT: return DisplayKey::kRight;
    case KEY_UP: return DisplayKey::kUp;
    case KEY_DOWN: return DisplayKey::kDown;
    case KEY_HOME: return DisplayKey::kHome;
    case KEY_END: return DisplayKey::kEnd;
    case KEY_PPAGE: return DisplayKey::kPageUp;
    case KEY_NPAGE: return DisplayKey::kPageDown;
    case KEY_BREAK: return DisplayKey::kCancel;
    default: return DisplayKey::kNone;
  }
}

DisplayKey CtrlKey(int code) {
  for (const NamedKey& named : kCtrlKeys) {
    char* sequence = tigetstr(const_cast<char*>(named.capability));
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    if (key_defined(sequence) == code) return named.key;
  }
  return DisplayKey::kNone;
}

// ncursesw needs a UTF-8 character type to draw and read wide characters.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = std::setlocale(LC_CTYPE, nullptr);
  if (codeset && (std::strstr(codeset, "UTF-8") || std::strstr(codeset, "utf8"))) return;
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
}

DisplayEvent CharacterEvent(uint8_t c) {
  DisplayEvent event;
  event.type = DisplayEventType::kCharacter;
  event.character = c;
  return event;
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

void TerminalDisplay::Resume() {
  if (!suspended_) return;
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

void TerminalDisplay::Translate(int status, wint_t key) {
  if (status == KEY_CODE_YES) {
    int code = static_cast<int>(key);
    if (code == KEY_RESIZE) {
      QueueResize();
      return;
    }
    if (code == KEY_MOUSE) {
      TranslateMouse();
      return;
    }
    if (code == kAltF4) {
      if (!in_box_) QueueClose();
      return;
    }
    if (code == KEY_BACKSPACE) {
      pending_.push_back(CharacterEvent('\b'));
      return;
    }
    if (code == KEY_ENTER) {
      pending_.push_back(CharacterEvent('\r'));
      return;
    }
    DisplayEvent event;
    event.type = DisplayEventType::kKeyDown;
    event.key = PlainKey(code);
    if (event.key == DisplayKey::kNone) {
      event.key = CtrlKey(code);
      event.ctrl = true;
    }
    if (event.key != DisplayKey::kNone) pending_.push_back(event);
    return;
  }
  if (key == kCloseCharacter) {
    if (!in_box_) QueueClose();
    return;
  }
  if (key == 127) key = '\b';  // the Backspace key of most terminals
  if (key == '\n') key = '\r';
  pending_.push_back(CharacterEvent(Charset().FromWide(static_cast<wchar_t>(key))));
}

bool TerminalDisplay::ReadInput(bool wait) {
  if (TerminalHungUp()) return false;
  for (;;) {
    bool got = false;
    wint_t key = 0;
    int status;
    while ((status = wget_wch(input_, &key)) != ERR) {
      Translate(status, key);
      got = true;
    }
    if (got || !wait) return true;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&fd, 1, -1);
    if (TerminalHungUp()) return false;
    if (ready < 0 && errno == EINTR) {
      // A resize arrives as a signal; curses reports it as a key on the next read.
      continue;
    }
    if (ready > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fd.revents & POLLIN)) {
      return false;
    }
  }
}

bool TerminalDisplay::NextEvent(DisplayEvent& event, bool wait) {
  if (closed_ && pending_.empty() && wait) QueueClose();  // the window stays closed
  if (!started_ || suspended_) {
    if (pending_.empty()) return false;
  } else if (pending_.empty() && !closed_) {
    auto now = std::chrono::steady_clock::now();
    if (wait || (dirty_ && now - last_paint_ >= kPaintInterval)) Paint();
    if (!ReadInput(wait)) QueueClose();
  }
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

std::unique_ptr<Display> MakeTerminalDisplay() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  // A terminal without a usable description gets the plain display instead.
  if (!TerminalDescriptionUsable()) return nullptr;
  return std::make_unique<TerminalDisplay>();
}
