// Modal message boxes drawn over the console: a caption bar, the icon, the lines and
// the buttons. Y and N answer a Yes/No box, Enter presses the focused button (Yes
// first), Tab and the arrows move the focus, and a click presses a button. Lines
// wider than the terminal are wrapped; a box still too high for it is cut.
#include <ncursesw/curses.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_charset.h"
#include "platform/display_terminal.h"
#include "platform/windows.h"

namespace {

struct Button {
  const wchar_t* label;
  int answer;
  int x = 0, y = 0, width = 0;
};

const wchar_t* IconText(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kStop: return L"(X)";
    case BoxIcon::kExclamation: return L"/!\\";
    case BoxIcon::kInformation: return L"(i)";
    case BoxIcon::kNone: break;
  }
  return L"";
}

// Writes `text` at (x, y), cut at the terminal's edge and at `limit` cells.
void Put(int y, int x, const std::wstring& text, short pair, attr_t attributes, int limit) {
  int width = 0, height = 0;
  getmaxyx(stdscr, height, width);
  if (y < 0 || y >= height || x >= width) return;
  for (size_t i = 0; i < text.size() && static_cast<int>(i) < limit; ++i) {
    int column = x + static_cast<int>(i);
    if (column < 0) continue;
    if (column >= width) break;
    wchar_t c[2] = {text[i], 0};
    cchar_t cell;
    setcchar(&cell, c, attributes, pair, nullptr);
    mvadd_wchnstr(y, column, &cell, 1);
  }
}

struct BoxLayout {
  int left = 0, top = 0, width = 0, height = 0;
};

// `line` in pieces of at most `room` characters, broken after a blank where there is
// one (the blank is dropped), else inside the word.
std::vector<std::wstring> WrapLine(std::wstring_view line, int room) {
  std::vector<std::wstring> pieces;
  auto width = static_cast<size_t>(std::max(1, room));
  while (line.size() > width) {
    size_t cut = line.rfind(L' ', width);
    if (cut == std::wstring_view::npos || cut == 0) {
      pieces.emplace_back(line.substr(0, width));
      line.remove_prefix(width);
    } else {
      pieces.emplace_back(line.substr(0, cut));
      line.remove_prefix(cut + 1);
    }
  }
  pieces.emplace_back(line);
  return pieces;
}

// The sides and the bottom of the box as lines, below its caption row.
void DrawFrame(const BoxLayout& layout) {
  int width = 0, height = 0;
  getmaxyx(stdscr, height, width);
  int right = layout.left + layout.width - 1;
  int bottom = layout.top + layout.height - 1;
  if (layout.width < 2 || layout.height < 3 || right >= width || bottom >= height) return;
  for (int y = layout.top + 1; y < bottom; ++y) {
    mvadd_wch(y, layout.left, WACS_VLINE);
    mvadd_wch(y, right, WACS_VLINE);
  }
  mvadd_wch(bottom, layout.left, WACS_LLCORNER);
  for (int x = layout.left + 1; x < right; ++x) mvadd_wch(bottom, x, WACS_HLINE);
  // The bottom-right cell of the terminal: written without moving past it.
  cchar_t corner = *WACS_LRCORNER;
  mvadd_wchnstr(bottom, right, &corner, 1);
}

}  // namespace

int TerminalDisplay::RunBox(const DisplayBox& box) {
  std::vector<Button> buttons;
  if (box.yes_no) {
    buttons = {{L"  Yes  ", kBoxYes}, {L"  No   ", kBoxNo}};
  } else {
    buttons = {{L"  OK   ", kBoxOk}};
  }
  size_t focus = 0;
  std::wstring icon = IconText(box.icon);
  std::vector<std::wstring> lines;
  for (const std::string& line : box.lines) lines.push_back(WideFromAnsi(line));
  std::wstring caption = WideFromAnsi(box.caption);

  // The lines as shown: wrapped at blanks to the room the box has on the terminal.
  std::vector<std::wstring> shown;
  auto layout_box = [&] {
    int screen_width = 0, screen_height = 0;
    getmaxyx(stdscr, screen_height, screen_width);
    int text_width = 0;
    for (const std::wstring& line : lines) text_width = std::max<int>(text_width, line.size());
    int icon_width = icon.empty() ? 0 : static_cast<int>(icon.size()) + 2;
    int buttons_width = static_cast<int>(buttons.size()) * 9;
    BoxLayout layout;
    layout.width = std::max({text_width + icon_width + 4, buttons_width + 4,
                             static_cast<int>(caption.size()) + 4, 20});
    layout.width = std::min(layout.width, screen_width);
    shown.clear();
    int room = std::max(1, layout.width - icon_width - 4);
    for (const std::wstring& line : lines) {
      for (std::wstring& piece : WrapLine(line, room)) shown.push_back(std::move(piece));
    }
    layout.height = std::min(static_cast<int>(shown.size()) + 5, screen_height);
    layout.left = std::max(0, (screen_width - layout.width) / 2);
    layout.top = std::max(0, (screen_height - layout.height) / 2);
    return layout;
  };

  auto draw = [&](const BoxLayout& layout) {
    std::wstring blank(layout.width, L' ');
    attr_t box_look = Look(kPairBox, A_NORMAL);
    attr_t caption_look = Look(kPairBoxCaption, A_BOLD);
    for (int y = 0; y < layout.height; ++y) Put(layout.top + y, layout.left, blank, kPairBox, box_look, layout.width);
    std::wstring title = L" " + caption;
    if (box.system_modal) title += L"  (system modal)";
    Put(layout.top, layout.left, blank, kPairBoxCaption, caption_look, layout.width);
    Put(layout.top, layout.left, title, kPairBoxCaption, caption_look, layout.width);
    // Without colours a frame sets the box apart from the console's text.
    if (!looks_.colours) DrawFrame(layout);
    int text_left = layout.left + 2;
    if (!icon.empty()) {
      Put(layout.top + 2, text_left, icon, kPairBox, box_look | A_BOLD, layout.width - 2);
      text_left += static_cast<int>(icon.size()) + 2;
    }
    int room = layout.left + layout.width - 1 - text_left;
    for (size_t i = 0; i < shown.size(); ++i) {
      int y = layout.top + 2 + static_cast<int>(i);
      if (y >= layout.top + layout.height - 2) break;  // cut, never past the box
      Put(y, text_left, shown[i], kPairBox, box_look, room);
    }
    int total = static_cast<int>(buttons.size()) * 9 - 2;
    int x = layout.left + std::max(1, (layout.width - total) / 2);
    int y = layout.top + layout.height - 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
      Button& button = buttons[i];
      button.x = x;
      button.y = y;
      button.width = 7;
      bool focused = i == focus;
      std::wstring label = std::wstring(focused ? L"[" : L" ") + button.label + (focused ? L"]" : L" ");
      TerminalPair pair = focused ? kPairButtonFocus : kPairButton;
      Put(y, x - 1, label, pair, Look(pair, focused ? A_BOLD : A_NORMAL),
          layout.left + layout.width - x + 1);
      x += 9;
    }
    curs_set(0);
    wnoutrefresh(stdscr);
    doupdate();
  };

  // Typed before the box came up, for the console (a paste of commands must not
  // answer a question one of them asks).
  std::deque<DisplayEvent> typed_ahead;
  typed_ahead.swap(pending_);
  in_box_ = true;
  int answer = 0;
  bool read_more = false;
  while (answer == 0) {
    if (read_more) {
      dirty_ = true;
      Paint();  // the console, then the box over it
      draw(layout_box());
      if (!ReadInput(true)) {
        QueueClose();  // the terminal went away: No, and the window is closing
        answer = box.yes_no ? kBoxNo : kBoxOk;
        break;
      }
    }
    read_more = true;
    // Keys for the box are taken in order; events for the console stay queued.
    std::deque<DisplayEvent> keep;
    while (!pending_.empty() && answer == 0) {
      DisplayEvent event = pending_.front();
      pending_.pop_front();
      if (event.type == DisplayEventType::kCharacter) {
        uint8_t c = event.character;
        if (box.yes_no && (c == 'Y' || c == 'y')) answer = kBoxYes;
        if (box.yes_no && (c == 'N' || c == 'n')) answer = kBoxNo;
        if (c == '\r' || c == ' ') answer = buttons[focus].answer;
        if (c == '\t') focus = (focus + 1) % buttons.size();
        if (!box.yes_no && c == 27) answer = kBoxOk;
      } else if (event.type == DisplayEventType::kKeyDown) {
        if (event.key == DisplayKey::kLeft || event.key == DisplayKey::kUp) {
          focus = (focus + buttons.size() - 1) % buttons.size();
        } else if (event.key == DisplayKey::kRight || event.key == DisplayKey::kDown) {
          focus = (focus + 1) % buttons.size();
        }
      } else if (event.type == DisplayEventType::kMouse) {
        for (const Button& button : buttons) {
          if (event.y == button.y && event.x >= button.x - 1 && event.x <= button.x + button.width) {
            answer = button.answer;
          }
        }
      } else if (event.type == DisplayEventType::kClose) {
        answer = box.yes_no ? kBoxNo : kBoxOk;
        keep.push_back(event);
      } else {
        keep.push_back(event);  // resizes and scrolling reach the console afterwards
      }
    }
    for (auto it = keep.rbegin(); it != keep.rend(); ++it) pending_.push_front(*it);
  }
  in_box_ = false;
  pending_.insert(pending_.begin(), typed_ahead.begin(), typed_ahead.end());
  dirty_ = true;
  return answer;
}

int TerminalDisplay::MessageBox(const DisplayBox& box) {
  if (!started_) Start();
  if (suspended_) Resume();
  return RunBox(box);
}
