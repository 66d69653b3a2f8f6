// The view on the screen buffer: origin, client size, tracking and scrolling.
#include <algorithm>

#include "foundation/console_state.h"

namespace {

// The range is how far the origin may move: buffer size minus client size, never negative. For
// example, 80 columns with a 60-column client gives range_x 20, and a client wider than the buffer
// gives 0.
void UpdateRanges() {
  ConsoleState& console = Console();
  DisplayScreen& screen = console.screen;
  screen.range_x = std::max(0, screen.columns - console.client_columns);
  screen.range_y = std::max(0, screen.rows - console.client_rows);
}

}  // namespace

void ScrollViewTo(int x, int y) {
  ConsoleState& console = Console();
  if (!console.created) return;
  DisplayScreen& screen = console.screen;
  x = std::clamp(x, 0, screen.range_x);
  y = std::clamp(y, 0, screen.range_y);
  // Without a window, or when the clamped origin is unchanged, the display is not told. Otherwise
  // it receives the old origin so it can move what it already drew.
  if (x == screen.origin_x && y == screen.origin_y) return;
  int old_x = screen.origin_x, old_y = screen.origin_y;
  screen.origin_x = x;
  screen.origin_y = y;
  console.display->ViewMoved(old_x, old_y);
}

void TrackCursor() {
  ConsoleState& console = Console();
  if (!console.created) return;
  const DisplayScreen& screen = console.screen;
  // Moves the view as little as will bring the cursor into it. For example, with 25 client rows,
  // origin_y 0 and cursor_y 30, the new origin is max(30-25+1, min(0,30)) = 6. A cursor above the
  // origin makes the origin the cursor's row.
  ScrollViewTo(std::max(screen.cursor_x - console.client_columns + 1,
                        std::min(screen.origin_x, screen.cursor_x)),
               std::max(screen.cursor_y - console.client_rows + 1,
                        std::min(screen.origin_y, screen.cursor_y)));
}

void ApplyScrollCommand(ScrollBarKind bar, ScrollCommand command, int position) {
  ConsoleState& console = Console();
  if (!console.created) return;
  const DisplayScreen& screen = console.screen;
  bool horizontal = bar == ScrollBarKind::kHorizontal;
  int value = horizontal ? screen.origin_x : screen.origin_y;
  int range = horizontal ? screen.range_x : screen.range_y;
  // A horizontal page is half the client width; a vertical page is the full client height.
  int page = horizontal ? console.client_columns / 2 : console.client_rows;
  switch (command) {
    case ScrollCommand::kLineUp: value -= 1; break;
    case ScrollCommand::kLineDown: value += 1; break;
    case ScrollCommand::kPageUp: value -= page; break;
    case ScrollCommand::kPageDown: value += page; break;
    case ScrollCommand::kTop: value = 0; break;
    case ScrollCommand::kBottom: value = range; break;
    case ScrollCommand::kThumbPosition: value = position; break;
    case ScrollCommand::kThumbTrack: return;  // no live scrolling while dragging
  }
  // ScrollViewTo clamps the result, so LineUp at origin 0 asks for -1 and stays at 0.
  if (horizontal) {
    ScrollViewTo(value, screen.origin_y);
  } else {
    ScrollViewTo(screen.origin_x, value);
  }
}

void ResizeClient(int columns, int rows) {
  ConsoleState& console = Console();
  DisplayScreen& screen = console.screen;
  // A prompt on the bottom row stays in sight when the window gets lower.
  bool cursor_row_shown = screen.cursor_y >= screen.origin_y &&
                          screen.cursor_y < screen.origin_y + console.client_rows;
  // The size is stored even without a window; negative sizes become 0.
  console.client_columns = std::max(0, columns);
  console.client_rows = std::max(0, rows);
  if (!console.created) return;
  UpdateRanges();
  screen.origin_x = std::min(screen.origin_x, screen.range_x);
  screen.origin_y = std::min(screen.origin_y, screen.range_y);
  // A client with no rows shows no row, so the cursor is only tracked when at least one row is
  // visible.
  if (cursor_row_shown && console.client_rows > 0) {
    screen.origin_y = std::clamp(std::max(screen.cursor_y - console.client_rows + 1,
                                          std::min(screen.origin_y, screen.cursor_y)),
                                 0, screen.range_y);
  }
  console.display->Invalidate();
}
