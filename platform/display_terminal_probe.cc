// Whether the terminal can be driven at all (kept apart: term.h defines macros with
// common names).
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

// Declared in display_terminal.h, which cannot be included beside term.h.
bool TerminalDescriptionUsable();

bool TerminalDescriptionUsable() {
  int error = 0;
  return setupterm(nullptr, STDOUT_FILENO, &error) == OK;
}
