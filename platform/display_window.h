// The window display: the console as a GTK 3 window on the desktop. A header bar
// carries the caption, the minimise and close buttons; below it the client area
// (a drawing area painted with Cairo and Pango) with a vertical scroll bar on its
// right and a horizontal one below. The program stays single-threaded: GTK's main
// loop runs only inside NextEvent and the message boxes, as a Windows program
// dispatched its messages while it flushed output or waited for a key.
// Internal to the platform layer.
#pragma once

#include <gtk/gtk.h>

#include <chrono>
#include <deque>
#include <string>

#include "platform/display.h"
#include "platform/display_charset.h"
#include "platform/display_window_lost.h"

// The fixed-pitch font of one stock font number and its cell metrics in pixels.
struct CellFont {
  PangoFontDescription* description = nullptr;
  int width = 8;    // character width
  int height = 16;  // line height
  int ascent = 12;  // baseline from the top of the line
  int spacing = 0;  // letter spacing (Pango units) that makes glyphs fill whole cells
};

// The Pango font description for a stock font number (any other number: the default).
const char* FontNameFor(int stock_font);
// Loads the font for `stock_font` in `context`: a family that is not installed or not
// fixed-pitch falls back to the default monospace font. Free with FreeCellFont.
CellFont LoadCellFont(PangoContext* context, int stock_font);
void FreeCellFont(CellFont& font);

// Colours of the client area as Cairo components (0..1).
struct PaintColour {
  double red = 0, green = 0, blue = 0;
};
PaintColour ColourFromRgb(uint32_t rgb);  // red in the low byte
// The wallpaper for a stock brush number; false for the hollow brush and other
// stock objects, which leave the window's own background.
bool WallpaperColour(int stock_brush, PaintColour& colour);

// The window rectangle placed on the desktop: moved into the nearest monitor's work
// area when it lies off every monitor, shrunk to that work area when larger.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool position_given = false;  // false: the window manager places it
  bool hidden = false;  // past the desktop's far corner on purpose: never shown
};
WindowPlacement PlaceWindow(GdkDisplay* display, int x, int y, int width, int height);

// The icon of a message box, drawn with Cairo into a size x size square.
void DrawBoxIcon(cairo_t* cr, BoxIcon icon, int size);

// Shows `text` (the system's 8-bit set) in a read-only scrolled window titled after
// the help file; the window lives until the user closes it.
bool ShowHelpWindow(std::string_view dos_file, const std::string& text);

// Starts GTK and makes the window display; nullptr when no graphical display can be
// opened. The module's entry hands it to the programs (platform/window_module.h).
std::unique_ptr<Display> OpenWindowDisplay();

class WindowDisplay : public Display {
 public:
  WindowDisplay();
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void Open(const DisplayScreen& screen, const DisplayWindowSettings& settings) override;
  void Destroy() override;
  void ClientSize(int& columns, int& rows) override;
  void Text(std::string_view) override {}
  void NewLine() override {}
  void Backspace() override {}
  void Beep() override;
  void SpanChanged(int, int, int) override { dirty_ = true; }
  void ScrolledUp() override { dirty_ = true; }
  void ViewMoved(int, int) override { dirty_ = true; }
  void Invalidate() override { dirty_ = true; }
  void StateChanged() override;
  bool NextEvent(DisplayEvent& event, bool wait) override;
  int MessageBox(const DisplayBox& box) override;
  void Minimise() override;
  void WindowRect(int& left, int& top, int& right, int& bottom) override;
  void Shutdown() override;
  bool RunProgram(const std::vector<std::string>& argv, int& error, ProgramOutput output) override;

  // Called from the GTK signal handlers.
  void Queue(const DisplayEvent& event) { pending_.push_back(event); }
  void OnDraw(cairo_t* cr);
  void OnAllocate(int width, int height);
  bool OnKey(GdkEventKey* key);
  void OnCommit(const char* utf8);
  void OnFocus(bool focused);
  void OnWheel(GdkEventScroll* scroll);
  void OnClick(GdkEventButton* button);
  bool OnScrollBar(GtkWidget* bar, GtkScrollType scroll, double value);
  void OnScrollBarButton(GtkWidget* bar, bool pressed);
  void BlinkCaret();

 private:
  void CreateWindow();
  void SizeWindow();
  void Repaint();
  void SyncScrollBars();
  void UpdateCaret();
  void StopBlinking();
  const DisplayCharset& Charset() const;
  void QueueKey(DisplayKey key, bool ctrl);
  void QueueCharacter(uint8_t character);
  // Serves what GTK has pending; `block` waits for at least one source to fire.
  void Iterate(bool block);

  const DisplayScreen* screen_ = nullptr;
  DisplayWindowSettings settings_;
  GtkWidget* window_ = nullptr;
  GtkWidget* header_ = nullptr;
  GtkWidget* area_ = nullptr;
  GtkWidget* hbar_ = nullptr;
  GtkWidget* vbar_ = nullptr;
  GtkIMContext* im_ = nullptr;
  CellFont font_;
  int font_number_ = -1;
  int client_columns_ = 0, client_rows_ = 0;
  bool allocated_ = false;
  bool hidden_ = false;
  bool dirty_ = true;
  bool focused_ = false;
  bool caret_on_ = false;  // the blink phase
  unsigned blink_source_ = 0;
  bool blinking_ = false;
  bool shown_wait_cursor_ = false;
  std::string shown_caption_;
  bool dragging_[2] = {false, false};  // a button is held on the bar (horizontal, vertical)
  bool drag_moved_[2] = {false, false};
  double drag_value_[2] = {0, 0};
  double wheel_delta_ = 0;
  std::chrono::steady_clock::time_point last_paint_{};
  std::chrono::steady_clock::time_point last_iterate_{};
  std::deque<DisplayEvent> pending_;
};
