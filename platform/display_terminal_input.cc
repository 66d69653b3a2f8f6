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
// Ctrl+L paints the whole terminal anew, as in most full-screen programs.
constexpr wint_t kRedrawCharacter = 12;
constexpr wint_t kEscape = 27;
constexpr uint8_t kCtrlC = 3;
// Beyond this many events waiting (typed characters waiting for room in the key
// buffer), the rest stays in the terminal's own queue.
constexpr size_t kMostHeldCharacters = 4096;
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
  if (key == kRedrawCharacter) {
    Redraw();
    return;
  }
  if (key == kEscape) {
    TranslateEscape();
    return;
  }
  if (key == 127) key = '\b';  // the Backspace key of most terminals
  if (key == '\n') key = '\r';
  pending_.push_back(CharacterEvent(Charset().FromWide(static_cast<wchar_t>(key))));
}

// An ESC that curses did not make part of a known key. Alone it is the Escape key.
// With a character close behind it is Alt with that character, or the start of a key
// sequence this terminal's description does not know: either way nothing for the
// console, which would otherwise take the ESC as "discard the line".
void TerminalDisplay::TranslateEscape() {
  wint_t next = 0;
  int status = wget_wch(input_, &next);
  if (status == ERR) {
    pending_.push_back(CharacterEvent(kEscape));
    return;
  }
  if (status == KEY_CODE_YES) {
    int code = static_cast<int>(next);
    if (code == KEY_RESIZE || code == KEY_MOUSE) {
      pending_.push_back(CharacterEvent(kEscape));
      Translate(status, next);
    }
    return;  // Alt with a function key
  }
  if (next != L'[' && next != L'O') return;  // Alt with a character
  // A control sequence: parameters and intermediates up to the final character (one
  // character after "ESC O"). Its rest may still be on the way over a slow link.
  wtimeout(input_, kEscapeDelayMs);
  bool control_sequence = next == L'[';
  for (int count = 0; count < 32; ++count) {
    status = wget_wch(input_, &next);
    if (status != OK) {
      if (status == KEY_CODE_YES) Translate(status, next);
      break;
    }
    if (!control_sequence || next < 0x20 || next > 0x3F) break;
  }
  nodelay(input_, TRUE);
}

bool TerminalDisplay::ReadInput(bool wait) {
  if (TerminalHungUp()) return false;
  for (;;) {
    bool got = false;
    wint_t key = 0;
    int status;
    while (pending_.size() < kMostHeldCharacters && (status = wget_wch(input_, &key)) != ERR) {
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

bool TerminalDisplay::Deliverable(const DisplayEvent& event) const {
  if (event.type != DisplayEventType::kCharacter || event.character == kCtrlC) return true;
  return screen_ == nullptr || screen_->key_room > 0;
}

bool TerminalDisplay::TakeEvent(DisplayEvent& event) {
  // Typed characters wait here while the key buffer is full; everything else (Ctrl+C
  // among it) passes them.
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (Deliverable(*it)) {
      event = *it;
      pending_.erase(it);
      return true;
    }
  }
  return false;
}

bool TerminalDisplay::NextEvent(DisplayEvent& event, bool wait) {
  if (closed_ && wait && !HasDeliverable()) QueueClose();  // the window stays closed
  if (started_ && !suspended_ && !closed_) {
    bool ready = HasDeliverable();
    auto now = std::chrono::steady_clock::now();
    if ((wait && !ready) || (dirty_ && now - last_paint_ >= kPaintInterval)) Paint();
    if (!ready && (wait || now - last_input_check_ >= kInputInterval)) {
      last_input_check_ = now;
      if (!ReadInput(wait)) QueueClose();
    }
  }
  return TakeEvent(event);
}

bool TerminalDisplay::HasDeliverable() const {
  for (const DisplayEvent& event : pending_) {
    if (Deliverable(event)) return true;
  }
  return false;
}
