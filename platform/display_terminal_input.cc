// The terminal display's input: coalescing output into paints between checks, and
// turning what the terminal sends (keys, mouse, resize, hang-up) into console events.
#include <ncursesw/curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/display_terminal.h"

namespace {

// Output faster than this is shown in steps; a wait for a key always shows all of it.
constexpr auto kPaintInterval = std::chrono::milliseconds(40);
// While output streams, the terminal is asked for typing at most this often (a key is
// buffered within that time; asking at every flush would cost a system call each).
constexpr auto kInputInterval = std::chrono::milliseconds(2);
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

DisplayEvent CharacterEvent(uint8_t c) {
  DisplayEvent event;
  event.type = DisplayEventType::kCharacter;
  event.character = c;
  return event;
}

}  // namespace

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
    if (wait || now - last_input_check_ >= kInputInterval) {
      last_input_check_ = now;
      if (!ReadInput(wait)) QueueClose();
    }
  }
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

