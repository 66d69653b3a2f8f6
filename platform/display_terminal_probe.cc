// Whether the terminal can be driven at all (kept apart: term.h defines macros with
// common names).
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

// Declared in display_terminal.h, which cannot be included beside term.h.
bool TerminalDescriptionUsable();
bool TerminalHasOwnScreen();

namespace {

bool Has(const char* capability) {
  const char* value = tigetstr(const_cast<char*>(capability));
  return value != nullptr && value != reinterpret_cast<const char*>(-1) && value[0] != '\0';
}

}  // namespace

// A full-screen display needs a terminal that places the cursor and clears the screen
// (not "dumb", nor a printing terminal).
bool TerminalDescriptionUsable() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  return Has("cup") && Has("clear");
}

// Whether the terminal has an alternate screen to draw on, so that leaving gives the
// user's screen back as it was.
bool TerminalHasOwnScreen() { return Has("smcup") && Has("rmcup"); }
