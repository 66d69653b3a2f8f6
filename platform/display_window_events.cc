// The window display's input: GTK's main loop served at the console's own points
// (each output flush, each wait for a key), and the window's keys, clicks and size
// turned into console events.
#include <gdk/gdkkeysyms.h>

#include <cmath>

#include "platform/display_window.h"

namespace {

using Clock = std::chrono::steady_clock;
// While output streams the window is painted at most this often, and GTK's queue is
// looked at at most this often, so a flush costs no system call most of the time.
constexpr auto kPaintInterval = std::chrono::milliseconds(40);
constexpr auto kIterateInterval = std::chrono::milliseconds(2);
constexpr int kMaxIterationsPerCheck = 200;
constexpr int kWheelLines = 3;

struct KeyName {
  unsigned keyval;
  DisplayKey key;
};

constexpr KeyName kNavigationKeys[] = {
    {GDK_KEY_Left, DisplayKey::kLeft},       {GDK_KEY_KP_Left, DisplayKey::kLeft},
    {GDK_KEY_Right, DisplayKey::kRight},     {GDK_KEY_KP_Right, DisplayKey::kRight},
    {GDK_KEY_Up, DisplayKey::kUp},           {GDK_KEY_KP_Up, DisplayKey::kUp},
    {GDK_KEY_Down, DisplayKey::kDown},       {GDK_KEY_KP_Down, DisplayKey::kDown},
    {GDK_KEY_Home, DisplayKey::kHome},       {GDK_KEY_KP_Home, DisplayKey::kHome},
    {GDK_KEY_End, DisplayKey::kEnd},         {GDK_KEY_KP_End, DisplayKey::kEnd},
    {GDK_KEY_Page_Up, DisplayKey::kPageUp},  {GDK_KEY_KP_Page_Up, DisplayKey::kPageUp},
    {GDK_KEY_Page_Down, DisplayKey::kPageDown}, {GDK_KEY_KP_Page_Down, DisplayKey::kPageDown},
    {GDK_KEY_Break, DisplayKey::kCancel},    {GDK_KEY_Cancel, DisplayKey::kCancel},
};

// Keys that type a control character, as Windows translates them into WM_CHAR.
struct ControlKey {
  unsigned keyval;
  uint8_t character;
};

constexpr ControlKey kControlKeys[] = {
    {GDK_KEY_Return, '\r'}, {GDK_KEY_KP_Enter, '\r'}, {GDK_KEY_ISO_Enter, '\r'},
    {GDK_KEY_BackSpace, '\b'}, {GDK_KEY_Escape, 27}, {GDK_KEY_Tab, '\t'},
    {GDK_KEY_ISO_Left_Tab, '\t'},
};

}  // namespace

void WindowDisplay::Iterate(bool block) {
  if (block) {
    gtk_main_iteration_do(TRUE);
    return;
  }
  for (int i = 0; i < kMaxIterationsPerCheck && gtk_events_pending(); ++i) {
    gtk_main_iteration_do(FALSE);
  }
}

void WindowDisplay::Repaint() {
  if (!area_ || !dirty_) return;
  SyncScrollBars();
  gtk_widget_queue_draw(area_);
  last_paint_ = Clock::now();
}

bool WindowDisplay::NextEvent(DisplayEvent& event, bool wait) {
  if (pending_.empty()) {
    Clock::time_point now = Clock::now();
    if (wait) {
      Repaint();  // every wait shows the true screen
      while (pending_.empty()) Iterate(true);
    } else if (now - last_iterate_ >= kIterateInterval) {
      if (now - last_paint_ >= kPaintInterval) Repaint();
      last_iterate_ = now;
      Iterate(false);
    }
  }
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void WindowDisplay::QueueKey(DisplayKey key, bool ctrl) {
  DisplayEvent event;
  event.type = DisplayEventType::kKeyDown;
  event.key = key;
  event.ctrl = ctrl;
  Queue(event);
}

void WindowDisplay::QueueCharacter(uint8_t character) {
  DisplayEvent event;
  event.type = DisplayEventType::kCharacter;
  event.character = character;
  Queue(event);
}

bool WindowDisplay::OnKey(GdkEventKey* key) {
  bool ctrl = (key->state & GDK_CONTROL_MASK) != 0;
  bool alt = (key->state & GDK_MOD1_MASK) != 0;
  unsigned keyval = key->keyval;
  if (alt && keyval == GDK_KEY_F4) {  // the system menu's Close
    DisplayEvent event;
    event.type = DisplayEventType::kClose;
    Queue(event);
    return TRUE;
  }
  // Ctrl+Pause is Break on a PC keyboard.
  if (ctrl && keyval == GDK_KEY_Pause) keyval = GDK_KEY_Break;
  for (const KeyName& k : kNavigationKeys) {
    if (k.keyval == keyval) {
      QueueKey(k.key, ctrl);
      return TRUE;
    }
  }
  for (const ControlKey& k : kControlKeys) {
    if (k.keyval == keyval) {
      QueueCharacter(k.character);
      return TRUE;
    }
  }
  if (ctrl && !alt) {
    // Ctrl+letter types the control character (Ctrl+C is 3), Ctrl+[ ESC and so on.
    unsigned lower = gdk_keyval_to_lower(keyval);
    if (lower >= 'a' && lower <= 'z') {
      QueueCharacter(static_cast<uint8_t>(lower - 'a' + 1));
      return TRUE;
    }
    if (keyval >= '[' && keyval <= '_') {
      QueueCharacter(static_cast<uint8_t>(keyval - '@'));
      return TRUE;
    }
    return FALSE;
  }
  if (alt) return FALSE;  // Alt+key is a menu key, not typing
  return im_ && gtk_im_context_filter_keypress(im_, key);
}

void WindowDisplay::OnCommit(const char* utf8) {
  for (const char* p = utf8; *p != '\0'; p = g_utf8_next_char(p)) {
    gunichar c = g_utf8_get_char(p);
    if (c < 32) continue;
    uint8_t code = Charset().FromWide(static_cast<wchar_t>(c));
    if (code == '?' && c != '?') {
      Beep();  // the console's character set has no such character
      continue;
    }
    QueueCharacter(code);
  }
}

void WindowDisplay::OnAllocate(int width, int height) {
  if (font_.width <= 0 || font_.height <= 0) return;
  int columns = width / font_.width, rows = height / font_.height;
  bool changed = !allocated_ || columns != client_columns_ || rows != client_rows_;
  allocated_ = true;
  if (!changed) return;
  client_columns_ = columns;
  client_rows_ = rows;
  DisplayEvent event;
  event.type = DisplayEventType::kResize;
  event.client_columns = columns;
  event.client_rows = rows;
  Queue(event);
  dirty_ = true;
}

void WindowDisplay::OnWheel(GdkEventScroll* scroll) {
  double lines = 0;
  bool horizontal = (scroll->state & GDK_SHIFT_MASK) != 0;
  switch (scroll->direction) {
    case GDK_SCROLL_UP: lines = -kWheelLines; break;
    case GDK_SCROLL_DOWN: lines = kWheelLines; break;
    case GDK_SCROLL_LEFT: lines = -kWheelLines; horizontal = true; break;
    case GDK_SCROLL_RIGHT: lines = kWheelLines; horizontal = true; break;
    case GDK_SCROLL_SMOOTH:
      horizontal = horizontal || std::fabs(scroll->delta_x) > std::fabs(scroll->delta_y);
      wheel_delta_ += (horizontal ? scroll->delta_x : scroll->delta_y) * kWheelLines;
      lines = std::trunc(wheel_delta_);
      wheel_delta_ -= lines;
      break;
  }
  DisplayEvent event;
  event.type = DisplayEventType::kScroll;
  event.bar = horizontal ? ScrollBarKind::kHorizontal : ScrollBarKind::kVertical;
  event.command = lines < 0 ? ScrollCommand::kLineUp : ScrollCommand::kLineDown;
  for (int i = 0; i < static_cast<int>(std::fabs(lines)); ++i) Queue(event);
}

void WindowDisplay::OnClick(GdkEventButton* button) {
  if (area_) gtk_widget_grab_focus(area_);
  DisplayEvent event;
  event.type = DisplayEventType::kMouse;
  event.x = static_cast<int>(button->x) / std::max(1, font_.width);
  event.y = static_cast<int>(button->y) / std::max(1, font_.height);
  Queue(event);
}
