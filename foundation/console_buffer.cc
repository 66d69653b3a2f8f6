// The circular screen buffer and writing characters into it at the cursor.
#include <algorithm>

#include "foundation/console.h"
#include "foundation/console_state.h"

void AllocateScreen(int columns, int rows) {
  ConsoleState& console = Console();
  rows = std::clamp(rows, 1, kMaxCells);
  // Buffers above 65,535 cells keep their rows and lose columns.
  columns = std::clamp(columns, 1, kMaxCells / rows);
  console.cells.assign(static_cast<size_t>(columns) * rows, ' ');
  DisplayScreen& screen = console.screen;
  screen.cells = console.cells.data();
  screen.columns = columns;
  screen.rows = rows;
  screen.first_line = 0;
  screen.cursor_x = screen.cursor_y = 0;
  screen.origin_x = screen.origin_y = 0;
}

uint8_t& CellAt(int x, int y) {
  ConsoleState& console = Console();
  const DisplayScreen& screen = console.screen;
  size_t row = static_cast<size_t>((y + screen.first_line) % screen.rows);
  return console.cells[row * screen.columns + x];
}

namespace {

// Collects the changed span of the current row and the run of printable characters
// not yet handed to the display, so each reaches the display in one piece.
struct WriteSpan {
  int left = 0, right = 0;
  std::string run;

  void FlushRun(Display& display) {
    if (!run.empty()) display.Text(run);
    run.clear();
  }
  void Paint(Display& display, int row) {
    FlushRun(display);
    if (left < right) display.SpanChanged(row, left, right);
  }
  void Include(int x) {
    left = std::min(left, x);
    right = std::max(right, x + 1);
  }
};

void StartNewLine(WriteSpan& span) {
  ConsoleState& console = Console();
  DisplayScreen& screen = console.screen;
  Display& display = *console.display;
  span.Paint(display, screen.cursor_y);
  screen.cursor_x = 0;
  display.NewLine();
  if (screen.cursor_y + 1 >= screen.rows) {
    // The oldest line falls off: an index change and one row fill.
    screen.first_line = (screen.first_line + 1) % screen.rows;
    std::fill_n(&CellAt(0, screen.rows - 1), screen.columns, ' ');
    display.ScrolledUp();
  } else {
    ++screen.cursor_y;
  }
  span.left = span.right = 0;
}

}  // namespace

void WriteCharacters(std::string_view text) {
  ConsoleOpen();
  ConsoleState& console = Console();
  DisplayScreen& screen = console.screen;
  WriteSpan span;
  span.left = span.right = screen.cursor_x;
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<uint8_t>(text[i]);
    if (c >= 32) {
      // A run of printable characters up to the end of the row is stored at once.
      size_t room = static_cast<size_t>(screen.columns - screen.cursor_x);
      size_t n = 1;
      while (n < room && i + n < text.size() && static_cast<uint8_t>(text[i + n]) >= 32) ++n;
      std::copy_n(text.data() + i, n, &CellAt(screen.cursor_x, screen.cursor_y));
      span.Include(screen.cursor_x);
      span.Include(screen.cursor_x + static_cast<int>(n) - 1);
      span.run.append(text.data() + i, n);
      screen.cursor_x += static_cast<int>(n);
      i += n;
      if (screen.cursor_x >= screen.columns) StartNewLine(span);
      continue;
    }
    if (c == '\r') {
      StartNewLine(span);
    } else if (c == '\b') {
      if (screen.cursor_x > 0) {  // never joins the row above
        --screen.cursor_x;
        CellAt(screen.cursor_x, screen.cursor_y) = ' ';
        span.Include(screen.cursor_x);
        span.FlushRun(*console.display);
        console.display->Backspace();
      }
    } else if (c == 7) {
      span.FlushRun(*console.display);
      MessageBeep(0);
    }
    // Every other control character, LF included, is ignored.
    ++i;
  }
  span.Paint(*console.display, screen.cursor_y);
  TrackCursor();
}

void ConsoleWrite(std::string_view text) {
  // Each flush of the output buffer writes it and then serves pending messages.
  do {
    std::string_view chunk = text.substr(0, kFlushSize);
    text.remove_prefix(chunk.size());
    WriteCharacters(chunk);
    ConsoleKeyPressed();
  } while (!text.empty());
}

void ConsoleWriteLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  ConsoleWrite(line);
}

void ConsoleClear() {
  ConsoleOpen();
  ConsoleState& console = Console();
  DisplayScreen& screen = console.screen;
  std::fill(console.cells.begin(), console.cells.end(), ' ');
  screen.first_line = 0;
  screen.cursor_x = screen.cursor_y = 0;
  screen.origin_x = screen.origin_y = 0;
  console.display->Invalidate();
}

void ConsoleClearToEol() {
  ConsoleOpen();
  ConsoleState& console = Console();
  DisplayScreen& screen = console.screen;
  std::fill(&CellAt(screen.cursor_x, screen.cursor_y),
            &CellAt(0, screen.cursor_y) + screen.columns, ' ');
  console.display->SpanChanged(screen.cursor_y, screen.cursor_x, screen.columns);
}

void ConsoleGotoXY(int column, int row) {
  ConsoleOpen();
  DisplayScreen& screen = Console().screen;
  screen.cursor_x = std::clamp(column - 1, 0, screen.columns - 1);
  screen.cursor_y = std::clamp(row - 1, 0, screen.rows - 1);
}

int ConsoleWhereX() {
  ConsoleOpen();
  return Console().screen.cursor_x + 1;
}

int ConsoleWhereY() {
  ConsoleOpen();
  return Console().screen.cursor_y + 1;
}
