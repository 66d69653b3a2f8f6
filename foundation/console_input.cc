// The console's input side: serving the display's events, the 64-key type-ahead
// buffer, reading keys and the line editor.
#include <algorithm>

#include "foundation/console.h"
#include "foundation/console_state.h"

namespace {

// One row of the key table: a key, plus whether Ctrl must be held, selects a scroll bar and a
// command. DispatchEvent passes the command to ApplyScrollCommand with position 0.
struct ScrollKey {
  DisplayKey key;
  bool ctrl;
  ScrollBarKind bar;
  ScrollCommand command;
};

// Each key and Ctrl pair appears only once, so one key press applies at most one command. Home and
// End scroll horizontally when pressed alone and vertically with Ctrl. Keys that are not listed,
// or that have the wrong Ctrl state, scroll nothing.
constexpr ScrollKey kScrollKeys[] = {
    {DisplayKey::kLeft, false, ScrollBarKind::kHorizontal, ScrollCommand::kLineUp},
    {DisplayKey::kRight, false, ScrollBarKind::kHorizontal, ScrollCommand::kLineDown},
    {DisplayKey::kLeft, true, ScrollBarKind::kHorizontal, ScrollCommand::kPageUp},
    {DisplayKey::kRight, true, ScrollBarKind::kHorizontal, ScrollCommand::kPageDown},
    {DisplayKey::kHome, false, ScrollBarKind::kHorizontal, ScrollCommand::kTop},
    {DisplayKey::kEnd, false, ScrollBarKind::kHorizontal, ScrollCommand::kBottom},
    {DisplayKey::kUp, false, ScrollBarKind::kVertical, ScrollCommand::kLineUp},
    {DisplayKey::kDown, false, ScrollBarKind::kVertical, ScrollCommand::kLineDown},
    {DisplayKey::kPageUp, false, ScrollBarKind::kVertical, ScrollCommand::kPageUp},
    {DisplayKey::kPageDown, false, ScrollBarKind::kVertical, ScrollCommand::kPageDown},
    {DisplayKey::kHome, true, ScrollBarKind::kVertical, ScrollCommand::kTop},
    {DisplayKey::kEnd, true, ScrollBarKind::kVertical, ScrollCommand::kBottom},
};

// Ctrl+C and Ctrl+Break end a running program; once it has ended they do nothing.
void Break() {
  // ConsoleProgramEnd sets inactive, so a break that arrives inside the ended window's event loop
  // does not enter that loop a second time.
  if (Console().screen.inactive) return;
  ConsoleProgramEnd(255);
}

// The window and its buffer go at once, but the program does not end here. quit_pending makes the
// next ConsoleOpen or ConsoleKeyPressed call ConsoleExitProgram(255).
void CloseWindow() {
  ConsoleState& console = Console();
  if (console.created) {
    console.display->Destroy();
    console.created = false;
    console.cells.clear();
    console.screen = DisplayScreen{};
  }
  console.quit_pending = true;
}

// ProcessPendingMessages uses this to drop typing and clicks while still serving every other
// event.
bool IsKeyboardOrMouse(const DisplayEvent& event) {
  return event.type == DisplayEventType::kCharacter ||
         event.type == DisplayEventType::kKeyDown || event.type == DisplayEventType::kMouse;
}

}  // namespace

// Once 64 keys are held, further keys are dropped without notice. key_room reports the free slots
// to the display: 60 held keys give 4.
void PushKey(char c) {
  ConsoleState& console = Console();
  if (console.key_count < kKeyBufferSize) console.keys[console.key_count++] = c;
  console.screen.key_room = static_cast<int>(kKeyBufferSize - console.key_count);
}

void DispatchEvent(const DisplayEvent& event) {
  ConsoleState& console = Console();
  switch (event.type) {
    case DisplayEventType::kCharacter:
      // Ctrl+C (character 3) never reaches the key buffer. Every other character, including '\r'
      // and '\b', is queued for ConsoleReadKey.
      if (event.character == 3) {
        Break();
      } else {
        PushKey(static_cast<char>(event.character));
      }
      break;
    case DisplayEventType::kKeyDown:
      if (event.key == DisplayKey::kCancel) {
        Break();
        break;
      }
      for (const ScrollKey& k : kScrollKeys) {
        // The loop does not stop at a match; that does no harm because the pairs are unique.
        if (k.key == event.key && k.ctrl == event.ctrl) ApplyScrollCommand(k.bar, k.command, 0);
      }
      break;
    case DisplayEventType::kScroll:
      // Only kThumbPosition uses position; the other commands work from the current origin.
      ApplyScrollCommand(event.bar, event.command, event.position);
      break;
    case DisplayEventType::kResize:
      ResizeClient(event.client_columns, event.client_rows);
      break;
    case DisplayEventType::kFocus:
      console.focused = event.focused;
      break;
    case DisplayEventType::kClose:
      CloseWindow();
      break;
    case DisplayEventType::kMouse:
    case DisplayEventType::kNone:
      break;
  }
}

// Drains every queued event without waiting, then reports whether a key is waiting. If a close
// arrives during the drain, draining stops and the program ends with 255, or ConsoleExit is thrown
// in tests.
bool ConsoleKeyPressed() {
  ConsoleState& console = Console();
  if (!console.quit_pending) ConsoleOpen();
  DisplayEvent event;
  while (!console.quit_pending && console.display->NextEvent(event, false)) {
    DispatchEvent(event);
  }
  if (console.quit_pending) ConsoleExitProgram(255);
  return console.key_count > 0;
}

void ProcessPendingMessages() {
  ConsoleState& console = Console();
  DisplayEvent event;
  // Typing and clicking are dropped; painting, sizing, scroll bars and closing are
  // served. A close seen here still ends the program at the next key check.
  while (!console.quit_pending && TheDisplay().NextEvent(event, false)) {
    if (!IsKeyboardOrMouse(event)) DispatchEvent(event);
  }
}

// Keys come out first in, first out. For example, with "ab" buffered the call returns 'a' and
// leaves "b", with key_count 1 and key_room 63.
char ConsoleReadKey() {
  ConsoleState& console = Console();
  ConsoleOpen();
  TrackCursor();
  ConsoleKeyPressed();
  if (console.key_count == 0) {
    // reading tells the display that the program is blocked waiting for a key, for as long as the
    // loop below runs.
    console.screen.reading = true;
    console.display->StateChanged();
    while (console.key_count == 0) {
      DisplayEvent event;
      // Blocks for a single event. The ConsoleKeyPressed call then drains the rest and ends the
      // program if the window was closed, so this loop cannot keep waiting on a closed window.
      if (console.display->NextEvent(event, true)) DispatchEvent(event);
      ConsoleKeyPressed();
    }
    console.screen.reading = false;
    console.display->StateChanged();
  }
  char c = console.keys[0];
  std::copy(console.keys.begin() + 1, console.keys.begin() + console.key_count,
            console.keys.begin());
  --console.key_count;
  console.screen.key_room = static_cast<int>(kKeyBufferSize - console.key_count);
  return c;
}

std::string ConsoleReadLine(size_t capacity) {
  std::string line;
  // At most two characters fewer than capacity are stored: capacity 10 allows 8. A capacity of 2
  // or less stores nothing, and only Enter ends the line.
  size_t keep = capacity > 2 ? capacity - 2 : 0;
  for (;;) {
    char c = ConsoleReadKey();
    auto code = static_cast<uint8_t>(c);
    if (c == '\r') break;
    if (c == '\b') {
      if (!line.empty()) {
        line.pop_back();
        // A backspace on an empty line echoes nothing, so the cursor never moves back past the
        // start of the input.
        WriteCharacters("\b");
      }
    } else if (code >= 32 && line.size() < keep) {
      line.push_back(c);
      WriteCharacters(std::string_view(&c, 1));
    }
    // ESC, Tab, Ctrl+Z and the other control characters are ignored.
  }
  // Enter is not part of the returned string; this echoes it as a move to a new line.
  WriteCharacters("\r");
  TrackCursor();
  return line;
}
