// Where the console window goes on the desktop: the position the program asked for,
// kept on a monitor, and a size that fits the monitor's work area.
#include <algorithm>

#include "platform/display_window.h"

namespace {

constexpr int kDefaultPosition = -32768;  // CW_USEDEFAULT

bool Overlaps(const GdkRectangle& a, int x, int y, int width, int height) {
  return x < a.x + a.width && a.x < x + width && y < a.y + a.height && a.y < y + height;
}

}  // namespace

WindowPlacement PlaceWindow(GdkDisplay* display, int x, int y, int width, int height) {
  WindowPlacement place;
  place.width = std::max(1, width);
  place.height = std::max(1, height);
  place.position_given = x != kDefaultPosition && y != kDefaultPosition;
  int left = place.position_given ? x : 0, top = place.position_given ? y : 0;
  int monitors = gdk_display_get_n_monitors(display);
  GdkRectangle desktop{0, 0, 0, 0};
  bool on_a_monitor = false;
  for (int i = 0; i < monitors; ++i) {
    GdkRectangle geometry{};
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &geometry);
    gdk_rectangle_union(&desktop, &geometry, &desktop);
    on_a_monitor = on_a_monitor || Overlaps(geometry, left, top, place.width, place.height);
  }
  // Placed beyond the desktop's far corner, the window is one the user is not meant
  // to see (a program writes there what nobody needs to read).
  if (place.position_given && left >= desktop.x + desktop.width &&
      top >= desktop.y + desktop.height) {
    place.hidden = true;
    place.x = left;
    place.y = top;
    return place;
  }
  GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, left, top);
  if (!monitor) return place;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  place.width = std::min(place.width, area.width);
  place.height = std::min(place.height, area.height);
  if (!on_a_monitor || !place.position_given) {
    // Off every monitor (a position saved on a larger desktop): brought back.
    left = std::clamp(left, area.x, area.x + area.width - place.width);
    top = std::clamp(top, area.y, area.y + area.height - place.height);
  }
  place.x = left;
  place.y = top;
  return place;
}
