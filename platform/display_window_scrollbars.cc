// The two scroll bars: their range and position follow the view; clicks on the
// arrows, the trough and the thumb become the console's scroll commands. Dragging the
// thumb moves only the thumb; the view follows when the button is let go.
#include <algorithm>
#include <cmath>

#include "platform/display_window.h"

namespace {

// Sets one bar: positions 0 .. max(1, range), so both bars are always shown.
void SetBar(GtkWidget* bar, int range, int position, int visible, int page) {
  GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(bar));
  double span = std::max(1, visible);
  gtk_adjustment_configure(adjustment, position, 0, std::max(1, range) + span, 1,
                           std::max(1, page), span);
}

bool Command(GtkScrollType scroll, ScrollCommand& command) {
  switch (scroll) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_UP:
    case GTK_SCROLL_STEP_LEFT: command = ScrollCommand::kLineUp; return true;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_DOWN:
    case GTK_SCROLL_STEP_RIGHT: command = ScrollCommand::kLineDown; return true;
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_UP:
    case GTK_SCROLL_PAGE_LEFT: command = ScrollCommand::kPageUp; return true;
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_DOWN:
    case GTK_SCROLL_PAGE_RIGHT: command = ScrollCommand::kPageDown; return true;
    case GTK_SCROLL_START: command = ScrollCommand::kTop; return true;
    case GTK_SCROLL_END: command = ScrollCommand::kBottom; return true;
    case GTK_SCROLL_JUMP: command = ScrollCommand::kThumbPosition; return true;
    case GTK_SCROLL_NONE: break;
  }
  return false;
}

}  // namespace

void WindowDisplay::SyncScrollBars() {
  if (!screen_ || !hbar_) return;
  if (!drag_moved_[0]) {
    SetBar(hbar_, screen_->range_x, screen_->origin_x, client_columns_, client_columns_ / 2);
  }
  if (!drag_moved_[1]) {
    SetBar(vbar_, screen_->range_y, screen_->origin_y, client_rows_, client_rows_);
  }
}

bool WindowDisplay::OnScrollBar(GtkWidget* bar, GtkScrollType scroll, double value) {
  int index = bar == vbar_ ? 1 : 0;
  DisplayEvent event;
  event.type = DisplayEventType::kScroll;
  event.bar = index == 1 ? ScrollBarKind::kVertical : ScrollBarKind::kHorizontal;
  if (!Command(scroll, event.command)) return TRUE;
  if (event.command == ScrollCommand::kThumbPosition && dragging_[index]) {
    // Thumb tracking: the thumb follows the pointer, the view waits for the release.
    drag_moved_[index] = true;
    drag_value_[index] = value;
    event.command = ScrollCommand::kThumbTrack;
    event.position = static_cast<int>(std::lround(value));
    Queue(event);
    return FALSE;
  }
  event.position = static_cast<int>(std::lround(value));
  Queue(event);
  dirty_ = true;
  return TRUE;  // the bar moves when the view has moved
}

void WindowDisplay::OnScrollBarButton(GtkWidget* bar, bool pressed) {
  int index = bar == vbar_ ? 1 : 0;
  dragging_[index] = pressed;
  if (pressed) {
    drag_moved_[index] = false;
    return;
  }
  if (drag_moved_[index]) {
    DisplayEvent event;
    event.type = DisplayEventType::kScroll;
    event.bar = index == 1 ? ScrollBarKind::kVertical : ScrollBarKind::kHorizontal;
    event.command = ScrollCommand::kThumbPosition;
    event.position = static_cast<int>(std::lround(drag_value_[index]));
    Queue(event);
  }
  drag_moved_[index] = false;
  dirty_ = true;
}
