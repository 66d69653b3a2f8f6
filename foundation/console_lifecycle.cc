// The console's life: start-up binding, opening the window, the ways the program
// ends (including the inactive window that stays after it), title and cursors.
#include <cstdlib>

#include "foundation/colour_scheme.h"
#include "foundation/console.h"
#include "foundation/console_display.h"
#include "foundation/console_state.h"
#include "foundation/limits.h"

// A function-local static, built on its first call; every console file shares this one state.
ConsoleState& Console() {
  static ConsoleState state;
  return state;
}

ConsoleSettings& GetConsoleSettings() {
  static ConsoleSettings settings;
  return settings;
}

// The display is created on first use unless ConsoleUseDisplay has already installed one.
Display& TheDisplay() {
  ConsoleState& console = Console();
  if (!console.display) console.display = MakeDisplayFromEnvironment();
  return *console.display;
}

void ConsoleUseDisplay(std::unique_ptr<Display> display, bool throw_on_exit) {
  ConsoleState& console = Console();
  // Only a created window is destroyed. Every field is then reset, including typed keys and client
  // size, so the new display starts with no window.
  if (console.display && console.created) console.display->Destroy();
  console.display = std::move(display);
  console.created = false;
  console.quit_pending = false;
  console.focused = true;
  console.throw_on_exit = throw_on_exit;
  console.cells.clear();
  console.screen = DisplayScreen{};
  console.client_columns = console.client_rows = 0;
  console.key_count = 0;
}

void ConsoleExitProgram(int code) {
  ConsoleState& console = Console();
  // Shutdown runs before both ways out. In tests the throw carries the code to whoever catches
  // ConsoleExit.
  if (console.display) console.display->Shutdown();
  if (console.throw_on_exit) throw ConsoleExit{code};
  std::exit(code);
}

namespace {

// The caption once the program has ended: the format with its "%s" filled with the
// title, as wvsprintf does into a 128-character buffer.
std::string InactiveCaption(const ConsoleSettings& settings) {
  // Only the first "%s" is replaced, and a format without one is used unchanged. The result is cut
  // to 127 characters.
  std::string caption = settings.inactive_title_format;
  size_t at = caption.find("%s");
  if (at != std::string::npos) caption.replace(at, 2, settings.title);
  LimitInPlace(caption, kInactiveCaptionMax);
  return caption;
}

}  // namespace

void ConsoleOpen() {
  ConsoleState& console = Console();
  // A closed window ends the program here, before any attempt to build a new one.
  if (console.quit_pending) ConsoleExitProgram(255);
  if (console.created) return;
  const ConsoleSettings& settings = GetConsoleSettings();
  AllocateScreen(settings.columns, settings.rows);
  DisplayScreen& screen = console.screen;
  screen.font = settings.font;
  screen.oem_font = settings.font == kOemFixedFont;
  screen.caption = Limit(settings.title, kConsoleTitleMax);
  screen.colours = CurrentDisplayColours();
  DisplayWindowSettings window;
  window.x = settings.origin_x;
  window.y = settings.origin_y;
  window.width = settings.width;
  window.height = settings.height;
  window.style = settings.style;
  Display& display = TheDisplay();
  // created is set before Open and ResizeClient, because ResizeClient returns early without
  // computing the scroll ranges while created is false.
  console.created = true;
  display.Open(screen, window);
  int columns = 0, rows = 0;
  display.ClientSize(columns, rows);
  ResizeClient(columns, rows);
}

void ConsoleDone() {
  ConsoleState& console = Console();
  if (console.created) {
    console.display->Destroy();
    console.created = false;
  }
  ConsoleExitProgram(0);
}

// With no window, or after a close, the program ends at once. Otherwise the call never returns:
// the window stays with the inactive caption until the user closes it.
void ConsoleProgramEnd(int exit_code) {
  ConsoleState& console = Console();
  if (!console.created || console.quit_pending) ConsoleExitProgram(exit_code);
  DisplayScreen& screen = console.screen;
  screen.reading = false;
  screen.wait_cursor = false;
  screen.inactive = true;
  screen.caption = InactiveCaption(GetConsoleSettings());
  TrackCursor();
  console.display->StateChanged();
  // Serve the window until the user closes it: it can still be scrolled, and typed
  // characters are collected but never read.
  for (;;) {
    DisplayEvent event;
    if (!console.display->NextEvent(event, true)) continue;
    // A close is handled here rather than passed to DispatchEvent, which would only set
    // quit_pending and leave this loop running.
    if (event.type == DisplayEventType::kClose) {
      console.display->Destroy();
      console.created = false;
      ConsoleExitProgram(exit_code);
    }
    DispatchEvent(event);
  }
}

void ShowWaitCursor() {
  Console().screen.wait_cursor = true;
  TheDisplay().StateChanged();
}

void ShowArrowCursor() {
  Console().screen.wait_cursor = false;
  TheDisplay().StateChanged();
}

// The title is stored even with no window. After the program ends, the inactive caption keeps its
// own text, so a new title appears only while the program runs.
void ConsoleSetTitle(std::string_view title) {
  ConsoleSettings& settings = GetConsoleSettings();
  settings.title = Limit(title, kConsoleTitleMax);
  ConsoleState& console = Console();
  if (console.created && !console.screen.inactive) {
    console.screen.caption = settings.title;
    console.display->StateChanged();
  }
}

void ConsoleMinimise() { TheDisplay().Minimise(); }

void ConsoleWindowRect(int& left, int& top, int& right, int& bottom) {
  TheDisplay().WindowRect(left, top, right, bottom);
}
