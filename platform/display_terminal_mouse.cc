// The mouse on the terminal display: the close mark of the title row, the scroll bars
// (arrows, the track above or below the thumb, the wheel) and clicks in the client area.
#include <ncursesw/curses.h>

#include "platform/display_terminal.h"

namespace {

DisplayEvent Scroll(ScrollBarKind bar, ScrollCommand command) {
  DisplayEvent event;
  event.type = DisplayEventType::kScroll;
  event.bar = bar;
  event.command = command;
  return event;
}

// The command of a click at `at` on a bar of `length` cells whose thumb is at `thumb`
// (the cells between the two arrows; -1 when there is no room for a thumb).
ScrollCommand BarCommand(int at, int length, int thumb) {
  if (at <= 0) return ScrollCommand::kLineUp;
  if (at >= length - 1) return ScrollCommand::kLineDown;
  if (at - 1 < thumb) return ScrollCommand::kPageUp;
  if (at - 1 > thumb) return ScrollCommand::kPageDown;
  return ScrollCommand::kThumbTrack;  // pressing the thumb itself moves nothing
}

int Thumb(int position, int range, int track) {
  if (track <= 0) return -1;
  if (range < 1) range = 1;
  int thumb = position * (track - 1) / range;
  return thumb < 0 ? 0 : thumb > track - 1 ? track - 1 : thumb;
}

}  // namespace

void TerminalDisplay::TranslateMouse() {
  MEVENT mouse{};
  if (getmouse(&mouse) != OK) return;
  TerminalLayout layout = Layout();
  if (in_box_) {
    if (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) {
      DisplayEvent event;
      event.type = DisplayEventType::kMouse;
      event.x = mouse.x;
      event.y = mouse.y;
      pending_.push_back(event);
    }
    return;
  }
  if (mouse.bstate & BUTTON4_PRESSED) {
    pending_.push_back(Scroll(ScrollBarKind::kVertical, ScrollCommand::kLineUp));
    return;
  }
  if (mouse.bstate & BUTTON5_PRESSED) {
    pending_.push_back(Scroll(ScrollBarKind::kVertical, ScrollCommand::kLineDown));
    return;
  }
  if (!(mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED))) return;
  int origin_x = screen_ ? screen_->origin_x : 0, origin_y = screen_ ? screen_->origin_y : 0;
  int range_x = screen_ ? screen_->range_x : 0, range_y = screen_ ? screen_->range_y : 0;
  if (mouse.y == 0) {
    if (layout.width >= 8 && mouse.x >= layout.width - 3) QueueClose();
    return;
  }
  if (mouse.x == layout.width - 1 && mouse.y >= 1 && mouse.y <= layout.client_rows) {
    int rows = layout.client_rows;
    pending_.push_back(Scroll(ScrollBarKind::kVertical,
                              BarCommand(mouse.y - 1, rows, Thumb(origin_y, range_y, rows - 2))));
    return;
  }
  if (mouse.y == layout.height - 1 && mouse.x < layout.client_columns) {
    int columns = layout.client_columns;
    pending_.push_back(Scroll(ScrollBarKind::kHorizontal,
                              BarCommand(mouse.x, columns, Thumb(origin_x, range_x, columns - 2))));
    return;
  }
  DisplayEvent event;
  event.type = DisplayEventType::kMouse;
  event.x = mouse.x;
  event.y = mouse.y;
  pending_.push_back(event);
}
