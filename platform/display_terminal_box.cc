// Modal message boxes drawn over the console: a caption bar, the icon, the lines and
// the buttons. Y and N answer a Yes/No box, Enter presses the focused button (Yes
// first), Tab and the arrows move the focus, and a click presses a button. A box too
// big for the terminal is cut.
#include <ncursesw/curses.h>

#include <algorithm>
#include <cwchar>
#include <string>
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
    layout.height = static_cast<int>(lines.size()) + 5;
    layout.width = std::min(layout.width, screen_width);
    layout.height = std::min(layout.height, screen_height);
    layout.left = std::max(0, (screen_width - layout.width) / 2);
    layout.top = std::max(0, (screen_height - layout.height) / 2);
    return layout;
  };

  auto draw = [&](const BoxLayout& layout) {
    std::wstring blank(layout.width, L' ');
    for (int y = 0; y < layout.height; ++y) Put(layout.top + y, layout.left, blank, kPairBox, A_NORMAL, layout.width);
    std::wstring title = L" " + caption;
    if (box.system_modal) title += L"  (system modal)";
    Put(layout.top, layout.left, blank, kPairBoxCaption, A_BOLD, layout.width);
    Put(layout.top, layout.left, title, kPairBoxCaption, A_BOLD, layout.width);
    int text_left = layout.left + 2;
    if (!icon.empty()) {
      Put(layout.top + 2, text_left, icon, kPairBox, A_BOLD, layout.width - 2);
      text_left += static_cast<int>(icon.size()) + 2;
    }
    int room = layout.left + layout.width - 1 - text_left;
    for (size_t i = 0; i < lines.size(); ++i) {
      int y = layout.top + 2 + static_cast<int>(i);
      if (y >= layout.top + layout.height - 2) break;  // cut, never past the box
      Put(y, text_left, lines[i], kPairBox, A_NORMAL, room);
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
      Put(y, x - 1, label, focused ? kPairButtonFocus : kPairButton, focused ? A_BOLD : A_NORMAL,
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
