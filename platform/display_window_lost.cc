// The display server going away: Xlib calls its I/O error handler and would end the
// program with its own message and code. The console ends as when the window is
// closed (exit code 255); nothing of the window is touched again on the way out.
#include <gdk/gdkx.h>

#include <cstdlib>

#include "platform/display_window_lost.h"

namespace {

bool g_lost = false;

int DisplayLost(_XDisplay*) {
  g_lost = true;
  std::exit(255);
}

}  // namespace

bool DisplayServerLost() { return g_lost; }

void InstallDisplayLostHandler() {
  if (GDK_IS_X11_DISPLAY(gdk_display_get_default())) XSetIOErrorHandler(&DisplayLost);
}
