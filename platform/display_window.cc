// The window display's life: starting GTK, creating and destroying the console
// window, and what the model asks of the window (caption, hourglass, caret, beep).
#include "platform/display_window.h"

#include <unistd.h>

#include <climits>
#include <string>

#include "platform/windows.h"

namespace {

// The value of the width or height setting that asks for the natural size; SizeWindow then uses
// the size that holds the whole buffer.
constexpr int kDefaultPosition = -32768;  // CW_USEDEFAULT
// Style bits that CreateWindow tests to put minimise and maximise buttons into the header bar's
// layout.
constexpr uint32_t kMinimiseBox = 0x00020000;
constexpr uint32_t kMaximiseBox = 0x00010000;

// The program's own name, for the window class the desktop groups windows by.
std::string ProgramName() {
  char path[PATH_MAX];
  // readlink does not end the text with a null, so the name is built from the returned length n;
  // on failure the fixed name is used.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "nuv";
  std::string name(path, static_cast<size_t>(n));
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is kept.
  return name.substr(name.rfind('/') + 1);
}

// The cast hides the handler's type from the compiler: each handler's parameters must match what
// GLib passes for that signal, with the WindowDisplay* last as user data.
template <typename Handler>
void Connect(gpointer instance, const char* signal, Handler handler, WindowDisplay* display) {
  g_signal_connect(instance, signal, reinterpret_cast<GCallback>(handler), display);
}

gboolean DrawSignal(GtkWidget*, cairo_t* cr, WindowDisplay* display) {
  display->OnDraw(cr);
  // TRUE ends the draw here, so no other handler paints over the client area.
  return TRUE;
}
void AllocateSignal(GtkWidget*, GdkRectangle* rect, WindowDisplay* display) {
  display->OnAllocate(rect->width, rect->height);
}
gboolean KeySignal(GtkWidget*, GdkEventKey* key, WindowDisplay* display) {
  // OnKey's answer decides whether GTK goes on to handle the key itself.
  return display->OnKey(key);
}
void CommitSignal(GtkIMContext*, const char* text, WindowDisplay* display) {
  display->OnCommit(text);
}
gboolean FocusInSignal(GtkWidget*, GdkEvent*, WindowDisplay* display) {
  display->OnFocus(true);
  // FALSE lets GTK's own focus handling run as well.
  return FALSE;
}
gboolean FocusOutSignal(GtkWidget*, GdkEvent*, WindowDisplay* display) {
  display->OnFocus(false);
  return FALSE;
}
gboolean DeleteSignal(GtkWidget*, GdkEvent*, WindowDisplay* display) {
  DisplayEvent event;
  event.type = DisplayEventType::kClose;
  // The close reaches the program as an event through NextEvent, like any other input.
  display->Queue(event);
  return TRUE;  // the console destroys the window itself
}
gboolean WheelSignal(GtkWidget*, GdkEventScroll* scroll, WindowDisplay* display) {
  display->OnWheel(scroll);
  return TRUE;
}
gboolean ClickSignal(GtkWidget*, GdkEventButton* button, WindowDisplay* display) {
  display->OnClick(button);
  return FALSE;
}
gboolean ChangeValueSignal(GtkRange* range, GtkScrollType scroll, double value,
                           WindowDisplay* display) {
  // OnScrollBar's answer decides whether GTK moves the bar to the new value itself.
  return display->OnScrollBar(GTK_WIDGET(range), scroll, value);
}
gboolean BarPressSignal(GtkWidget* bar, GdkEventButton*, WindowDisplay* display) {
  // Press and release are only recorded here; FALSE leaves the bar to start its own drag or step.
  display->OnScrollBarButton(bar, true);
  return FALSE;
}
gboolean BarReleaseSignal(GtkWidget* bar, GdkEventButton*, WindowDisplay* display) {
  display->OnScrollBarButton(bar, false);
  return FALSE;
}
gboolean BlinkSignal(WindowDisplay* display) {
  display->BlinkCaret();
  // The timeout keeps firing until StopBlinking removes it.
  return G_SOURCE_CONTINUE;
}

// Scroll bars with arrow buttons at both ends, whatever the theme says, so that
// clicking an arrow scrolls a line as on the old desktop.
void ShowScrollBarArrows() {
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css,
                                  "scrollbar { -GtkScrollbar-has-backward-stepper: true;"
                                  " -GtkScrollbar-has-forward-stepper: true; }",
                                  -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen keeps its own reference to the provider, so this drops only the local one.
  g_object_unref(css);
  // A click in the trough pages instead of jumping there.
  g_object_set(gtk_settings_get_default(), "gtk-primary-button-warps-slider", FALSE, nullptr);
}

}  // namespace

WindowDisplay::WindowDisplay() {
  // The default screen and settings must exist here, so GTK has to be started first, as
  // OpenWindowDisplay does.
  ShowScrollBarArrows();
  InstallDisplayLostHandler();
}

// Shutdown skips every GTK call once the display server is gone.
WindowDisplay::~WindowDisplay() { Shutdown(); }

void WindowDisplay::CreateWindow() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  header_ = gtk_header_bar_new();
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(header_), TRUE);
  // Buttons after the colon sit on the right: with both style bits the layout is
  // ":minimize,maximize,close".
  std::string layout = ":";
  if (settings_.style & kMinimiseBox) layout += "minimize,";
  if (settings_.style & kMaximiseBox) layout += "maximize,";
  layout += "close";
  gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(header_), layout.c_str());
  gtk_window_set_titlebar(GTK_WINDOW(window_), header_);
  gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);

  GtkWidget* grid = gtk_grid_new();
  area_ = gtk_drawing_area_new();
  gtk_widget_set_hexpand(area_, TRUE);
  gtk_widget_set_vexpand(area_, TRUE);
  // A 1x1 request lets the window shrink freely; the real minimum comes from the geometry hints in
  // SizeWindow.
  gtk_widget_set_size_request(area_, 1, 1);
  gtk_widget_set_can_focus(area_, TRUE);
  // A drawing area receives neither wheel nor button events unless asked for them.
  gtk_widget_add_events(area_, GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_BUTTON_PRESS_MASK);
  vbar_ = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, nullptr);
  hbar_ = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, nullptr);
  gtk_grid_attach(GTK_GRID(grid), area_, 0, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), vbar_, 1, 0, 1, 1);
  // The area fills the top-left cell, the bars lie to its right and below, and the bottom-right
  // cell stays empty.
  gtk_grid_attach(GTK_GRID(grid), hbar_, 0, 1, 1, 1);
  gtk_container_add(GTK_CONTAINER(window_), grid);

  // The input method turns key presses into text, dead keys and compose sequences included, and
  // hands it to OnCommit through the commit signal.
  im_ = gtk_im_context_simple_new();
  Connect(im_, "commit", CommitSignal, this);
  Connect(area_, "draw", DrawSignal, this);
  Connect(area_, "size-allocate", AllocateSignal, this);
  Connect(area_, "scroll-event", WheelSignal, this);
  Connect(area_, "button-press-event", ClickSignal, this);
  // Keys are taken on the window, so they arrive whichever child has the focus.
  Connect(window_, "key-press-event", KeySignal, this);
  Connect(window_, "focus-in-event", FocusInSignal, this);
  Connect(window_, "focus-out-event", FocusOutSignal, this);
  Connect(window_, "delete-event", DeleteSignal, this);
  for (GtkWidget* bar : {hbar_, vbar_}) {
    Connect(bar, "change-value", ChangeValueSignal, this);
    Connect(bar, "button-press-event", BarPressSignal, this);
    Connect(bar, "button-release-event", BarReleaseSignal, this);
  }
}

void WindowDisplay::Open(const DisplayScreen& screen, const DisplayWindowSettings& settings) {
  screen_ = &screen;
  settings_ = settings;
  // The widgets are built once and kept across later calls to Open until Destroy.
  if (!window_) CreateWindow();
  // The font is loaded only when its number changes; Destroy sets the number to -1 so the next
  // Open loads it again.
  if (font_number_ != screen.font) {
    FreeCellFont(font_);
    font_ = LoadCellFont(gtk_widget_get_pango_context(area_), screen.font);
    font_number_ = screen.font;
  }
  // Clearing the shown caption makes StateChanged set the title even when it equals the previous
  // one.
  shown_caption_.clear();
  allocated_ = false;
  dirty_ = true;
  StateChanged();
  // SizeWindow needs the font's cell metrics, so it runs after the font is loaded.
  SizeWindow();
  gtk_widget_show_all(window_);
  // show_all realises the window first, so a hidden window still has its GdkWindow but never
  // appears.
  if (hidden_) {
    gtk_widget_hide(window_);
  } else {
    gtk_widget_grab_focus(area_);
    gtk_window_present(GTK_WINDOW(window_));
  }
}

void WindowDisplay::SizeWindow() {
  // The window holds the whole buffer in the chosen font, or the size the program
  // asked for, within the monitor's work area.
  int bar_width = 0, bar_height = 0, header_height = 0, ignored = 0;
  gtk_widget_get_preferred_width(vbar_, &ignored, &bar_width);
  gtk_widget_get_preferred_height(hbar_, &ignored, &bar_height);
  gtk_widget_get_preferred_height(header_, &ignored, &header_height);
  // For 80 columns, 8-pixel cells and a 12-pixel bar this gives 80 * 8 + 12 = 652 pixels.
  int full_width = screen_->columns * font_.width + bar_width;
  int full_height = screen_->rows * font_.height + bar_height;
  int width = settings_.width == kDefaultPosition ? full_width : settings_.width;
  // An asked-for height counts the header bar, so it is taken off here and added back for
  // PlaceWindow.
  int height = settings_.height == kDefaultPosition ? full_height : settings_.height - header_height;
  WindowPlacement place = PlaceWindow(gtk_widget_get_display(window_), settings_.x, settings_.y,
                                      width, height + header_height);
  hidden_ = place.hidden;
  GdkGeometry hints{};
  // The window never gets smaller than 16 columns by 4 rows plus bars and header.
  hints.min_width = 16 * font_.width + bar_width;
  hints.min_height = 4 * font_.height + bar_height + header_height;
  // The maximum is the whole buffer or the work area, whichever is smaller, but never below the
  // minimum.
  hints.max_width = std::max(hints.min_width, std::min(full_width, place.width));
  hints.max_height =
      std::max(hints.min_height, std::min(full_height + header_height, place.height));
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints,
                                static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
  // Partial cells are dropped: 652 pixels less the 12-pixel bar, divided by 8, gives 80 columns.
  client_columns_ = (std::min(place.width, hints.max_width) - bar_width) / font_.width;
  client_rows_ = (std::min(place.height, hints.max_height) - header_height - bar_height) / font_.height;
  gtk_window_set_default_size(GTK_WINDOW(window_), std::min(place.width, hints.max_width),
                              std::min(place.height, hints.max_height));
  // Without a given position the window manager places the window.
  if (place.position_given) gtk_window_move(GTK_WINDOW(window_), place.x, place.y);
}

void WindowDisplay::Destroy() {
  // The blink timeout is removed before the widgets it redraws are destroyed.
  StopBlinking();
  if (im_) g_object_unref(im_);
  im_ = nullptr;
  if (window_) gtk_widget_destroy(window_);
  window_ = header_ = area_ = hbar_ = vbar_ = nullptr;
  FreeCellFont(font_);
  font_number_ = -1;
  screen_ = nullptr;
  // Events of the closed window are dropped so the next Open does not see them.
  pending_.clear();
  // The window leaves the screen now, not at the next wait.
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_display_flush(gdk_display_get_default());
}

void WindowDisplay::Shutdown() {
  if (DisplayServerLost()) return;
  if (window_) Destroy();
}

void WindowDisplay::ClientSize(int& columns, int& rows) {
  columns = client_columns_;
  rows = client_rows_;
}

void WindowDisplay::Beep() { gdk_display_beep(gdk_display_get_default()); }

void WindowDisplay::Minimise() {
  if (window_) gtk_window_iconify(GTK_WINDOW(window_));
}

void WindowDisplay::WindowRect(int& left, int& top, int& right, int& bottom) {
  // All four are zero when no window exists.
  left = top = right = bottom = 0;
  if (!window_) return;
  GdkWindow* gdk = gtk_widget_get_window(window_);
  // Before realising or while hidden there are no frame extents, so GTK's stored position and size
  // stand in for them.
  if (!gdk || !gtk_widget_get_visible(window_)) {
    gtk_window_get_position(GTK_WINDOW(window_), &left, &top);
    int width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(window_), &width, &height);
    right = left + width;
    bottom = top + height;
    return;
  }
  GdkRectangle frame{};
  // The frame extents include the decorations drawn around the window.
  gdk_window_get_frame_extents(gdk, &frame);
  left = frame.x;
  top = frame.y;
  right = frame.x + frame.width;
  bottom = frame.y + frame.height;
}

void WindowDisplay::StateChanged() {
  if (!window_ || !screen_) return;
  // Each value is compared with its shown copy, so GTK is called only on a change.
  if (screen_->caption != shown_caption_) {
    shown_caption_ = screen_->caption;
    std::string caption = AnsiToUtf8(shown_caption_);
    gtk_window_set_title(GTK_WINDOW(window_), caption.c_str());
    gtk_header_bar_set_title(GTK_HEADER_BAR(header_), caption.c_str());
  }
  if (screen_->wait_cursor != shown_wait_cursor_) {
    shown_wait_cursor_ = screen_->wait_cursor;
    if (GdkWindow* gdk = gtk_widget_get_window(window_)) {
      GdkCursor* cursor = shown_wait_cursor_
                              ? gdk_cursor_new_from_name(gdk_window_get_display(gdk), "wait")
                              : nullptr;
      // A null cursor puts back the window's default pointer.
      gdk_window_set_cursor(gdk, cursor);
      if (cursor) g_object_unref(cursor);
      // The hourglass shows at once: a long operation may not come back for a while.
      gdk_display_flush(gdk_window_get_display(gdk));
    }
  }
  UpdateCaret();
  dirty_ = true;
}

void WindowDisplay::UpdateCaret() {
  // The caret blinks only while the program reads input, the window has the focus and the program
  // has not ended.
  bool want = screen_ && screen_->reading && focused_ && !screen_->inactive;
  if (want == blinking_) return;
  blinking_ = want;
  caret_on_ = want;
  if (want) {
    // 1200 stays when the setting is missing; each phase lasts half the cycle but at least 200 ms,
    // for example 600 ms on and 600 ms off.
    int blink_ms = 1200;
    g_object_get(gtk_settings_get_default(), "gtk-cursor-blink-time", &blink_ms, nullptr);
    blink_source_ = g_timeout_add(static_cast<unsigned>(std::max(200, blink_ms / 2)),
                                  reinterpret_cast<GSourceFunc>(BlinkSignal), this);
  } else {
    StopBlinking();
  }
  dirty_ = true;
}

void WindowDisplay::StopBlinking() {
  // With no timeout running only the flags are reset.
  if (blink_source_) g_source_remove(blink_source_);
  blink_source_ = 0;
  blinking_ = false;
  caret_on_ = false;
}

void WindowDisplay::BlinkCaret() {
  caret_on_ = !caret_on_;
  // Only the phase changes here; the queued redraw shows it.
  if (area_) gtk_widget_queue_draw(area_);
}

void WindowDisplay::OnFocus(bool focused) {
  focused_ = focused;
  // The input method follows the window's focus, so it works only while the window has the focus.
  if (im_) {
    if (focused) {
      gtk_im_context_focus_in(im_);
    } else {
      gtk_im_context_focus_out(im_);
    }
  }
  DisplayEvent event;
  event.type = DisplayEventType::kFocus;
  event.focused = focused;
  Queue(event);
  // Focus is one of the caret's conditions, so it is weighed again.
  UpdateCaret();
  if (area_) gtk_widget_queue_draw(area_);
}

const DisplayCharset& WindowDisplay::Charset() const {
  // Without a screen the ANSI set is used.
  return screen_ && screen_->oem_font ? OemCharset() : AnsiCharset();
}

std::unique_ptr<Display> OpenWindowDisplay() {
  // The system's texts are converted by the system itself: GTK keeps the C locale.
  gtk_disable_setlocale();
  // The program name must be set before GTK starts so the window class carries it.
  g_set_prgname(ProgramName().c_str());
  // gtk_init_check fails when no graphical display can be opened, and the caller then gets
  // nullptr.
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  return std::make_unique<WindowDisplay>();
}
