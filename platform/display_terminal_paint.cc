// Painting the terminal display: the title row, the client area from the screen
// buffer, the two scroll bars and the caret. Everything is drawn into curses' screen
// image and curses sends only the cells that changed (scrolling the terminal where
// whole lines moved).
#include <ncursesw/curses.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/display_charset.h"
#include "platform/display_terminal.h"
#include "platform/windows.h"

namespace {

// The busy mark: there is no hourglass in code page 437, which the Linux console's
// font and every common terminal font have; the sun of that set stands for "working".
constexpr wchar_t kHourglass = 0x263C;
constexpr wchar_t kTrack = 0x2591;      // light shade
constexpr wchar_t kThumb = 0x2588;      // full block
constexpr wchar_t kArrowUp = 0x25B2, kArrowDown = 0x25BC;
constexpr wchar_t kArrowLeft = 0x25C4, kArrowRight = 0x25BA;
constexpr const wchar_t* kCloseMark = L"[x]";
constexpr const wchar_t* kCloseHint = L" - Ctrl+\\ closes";
constexpr int kShortestCaption = 10;  // less than this, and the hint gives way

cchar_t Cell(wchar_t c, short pair, attr_t attributes = A_NORMAL) {
  wchar_t text[2] = {c, 0};
  cchar_t cell;
  setcchar(&cell, text, attributes, pair, nullptr);
  return cell;
}

// Where the thumb sits on a bar of `track` cells for origin `position` of `range`.
int ThumbAt(int position, int range, int track) {
  if (track <= 0) return -1;
  range = std::max(1, range);  // the bars are always shown
  return std::clamp(position * (track - 1) / range, 0, track - 1);
}

}  // namespace

attr_t TerminalDisplay::Look(TerminalPair pair, attr_t base) const {
  if (looks_.bold[pair]) base |= A_BOLD;
  if (!looks_.colours && (pair == kPairTitle || pair == kPairTitleInactive ||
                          pair == kPairBoxCaption || pair == kPairButtonFocus)) {
    base |= A_REVERSE;
  }
  return base;
}

void TerminalDisplay::PaintTitle(const TerminalLayout& layout) {
  if (layout.height < 1 || layout.width < 1) return;
  bool inactive = screen_ && screen_->inactive;
  short pair = inactive ? kPairTitleInactive : kPairTitle;
  attr_t attributes = Look(static_cast<TerminalPair>(pair), inactive ? A_NORMAL : A_BOLD);
  std::vector<cchar_t> row(layout.width, Cell(L' ', pair, attributes));
  std::wstring caption = WideFromAnsi(screen_ ? screen_->caption : "");
  int close_width = layout.width >= 8 ? 3 : 0;
  int room = layout.width - 2 - close_width - 1;
  // Once the program has ended only closing is left to do: the title row says how,
  // cutting the caption where both do not fit.
  auto hint = static_cast<int>(std::wcslen(kCloseHint));
  if (inactive && room >= hint + kShortestCaption) {
    caption.resize(std::min<size_t>(caption.size(), room - hint));
    caption += kCloseHint;
  }
  if (room > 0) {
    caption.resize(std::min<size_t>(caption.size(), room));
    int start = std::max(2, (layout.width - static_cast<int>(caption.size())) / 2);
    for (size_t i = 0; i < caption.size() && start + static_cast<int>(i) < layout.width; ++i) {
      row[start + i] = Cell(caption[i], pair, attributes);
    }
  }
  // The hourglass is not shown while a box waits for an answer: the user is asked.
  if (screen_ && screen_->wait_cursor && !in_box_) row[0] = Cell(kHourglass, pair, attributes);
  for (int i = 0; i < close_width; ++i) row[layout.width - close_width + i] = Cell(kCloseMark[i], pair, attributes);
  mvadd_wchnstr(0, 0, row.data(), layout.width);
}

void TerminalDisplay::PaintClient(const TerminalLayout& layout) {
  if (layout.client_columns <= 0 || layout.client_rows <= 0) return;
  const DisplayCharset& charset = Charset();
  attr_t text_look = Look(kPairText, A_NORMAL);
  cchar_t blank = Cell(L' ', kPairWallpaper);
  std::vector<cchar_t> row(layout.client_columns, blank);
  for (int y = 0; y < layout.client_rows; ++y) {
    int buffer_row = screen_ ? screen_->origin_y + y : -1;
    for (int x = 0; x < layout.client_columns; ++x) {
      int column = screen_ ? screen_->origin_x + x : -1;
      if (screen_ && buffer_row < screen_->rows && column < screen_->columns) {
        row[x] = Cell(charset.to_wide[screen_->Cell(column, buffer_row)], kPairText, text_look);
      } else {
        row[x] = blank;
      }
    }
    mvadd_wchnstr(1 + y, 0, row.data(), layout.client_columns);
  }
}

void TerminalDisplay::PaintScrollBars(const TerminalLayout& layout) {
  if (layout.width < 1 || layout.height < 2) return;
  int x_bar = layout.width - 1;
  int y_bar = layout.height - 1;
  int origin_x = screen_ ? screen_->origin_x : 0, origin_y = screen_ ? screen_->origin_y : 0;
  int range_x = screen_ ? screen_->range_x : 0, range_y = screen_ ? screen_->range_y : 0;
  // Vertical: arrow, track with thumb, arrow, in the last column of the client rows.
  int rows = layout.client_rows;
  int track = rows - 2;
  int thumb = ThumbAt(origin_y, range_y, track);
  for (int i = 0; i < rows; ++i) {
    wchar_t c = i == 0 ? kArrowUp : i == rows - 1 ? kArrowDown : (i - 1 == thumb ? kThumb : kTrack);
    if (rows == 1) c = kThumb;
    cchar_t cell = Cell(c, kPairScrollBar);
    mvadd_wch(1 + i, x_bar, &cell);
  }
  // Horizontal: the same along the last row.
  int columns = layout.client_columns;
  track = columns - 2;
  thumb = ThumbAt(origin_x, range_x, track);
  for (int i = 0; i < columns; ++i) {
    wchar_t c = i == 0 ? kArrowLeft : i == columns - 1 ? kArrowRight : (i - 1 == thumb ? kThumb : kTrack);
    if (columns == 1) c = kThumb;
    cchar_t cell = Cell(c, kPairScrollBar);
    mvadd_wch(y_bar, i, &cell);
  }
  cchar_t corner = Cell(L' ', kPairScrollBar);
  // The bottom-right cell: written last without moving past it, as curses allows.
  mvadd_wchnstr(y_bar, x_bar, &corner, 1);
}

void TerminalDisplay::PlaceCaret(const TerminalLayout& layout) {
  bool show = false;
  if (screen_ && screen_->reading && !screen_->inactive) {
    int x = screen_->cursor_x - screen_->origin_x;
    int y = screen_->cursor_y - screen_->origin_y;
    if (x >= 0 && y >= 0 && x < layout.client_columns && y < layout.client_rows) {
      move(1 + y, x);
      show = true;
    }
  }
  curs_set(show ? 1 : 0);
  if (!show) move(0, 0);
}

void TerminalDisplay::Paint() {
  if (!started_ || suspended_) return;
  TerminalLayout layout = Layout();
  PaintTitle(layout);
  PaintClient(layout);
  PaintScrollBars(layout);
  PlaceCaret(layout);
  wnoutrefresh(stdscr);
  doupdate();
  dirty_ = false;
  shown_wait_cursor_ = screen_ && screen_->wait_cursor;
  last_paint_ = std::chrono::steady_clock::now();
}
