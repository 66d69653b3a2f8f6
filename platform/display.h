// The display that draws the console: a window, a full-screen terminal UI or a plain
// stream. The console model (screen buffer, cursor, key buffer, line editor) lives
// above this layer and owns the state; a display only draws that state and turns the
// user's actions into events, the way a window procedure receives messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Colours of the console. RGB values hold red in the low byte. When disabled the
// display uses its system colours (window text on window background, white brush).
struct DisplayColours {
  bool enabled = false;
  uint32_t text = 0x000000;
  uint32_t background = 0xFFFFFF;
  int wallpaper = 0;  // stock brush number: 0 white, 1 light gray, 2 gray, 3 dark gray, 4 black
};

// The console state a display reads when it paints. Owned by the console model; the
// display keeps a pointer to it between Open and Destroy and never changes it.
struct DisplayScreen {
  const uint8_t* cells = nullptr;  // columns x rows, one 8-bit character per cell
  int columns = 0;
  int rows = 0;
  int first_line = 0;  // the buffer row shown as row 0 (the buffer is circular)
  int cursor_x = 0, cursor_y = 0;
  int origin_x = 0, origin_y = 0;  // the cell shown in the top-left corner
  int range_x = 0, range_y = 0;    // the largest origin per axis
  bool reading = false;            // waiting for a key: the caret is shown
  bool wait_cursor = false;        // the hourglass
  bool inactive = false;           // the program has ended; the window stays
  bool oem_font = false;           // cells are code page 437, not Windows-1252
  // Characters the key buffer still takes. A display that reads ahead keeps typed
  // characters beyond it queued until there is room, so no key is lost.
  int key_room = 64;
  int font = 16;                   // stock font number
  std::string caption;
  DisplayColours colours;

  uint8_t Cell(int x, int y) const {
    return cells[static_cast<size_t>((y + first_line) % rows) * columns + x];
  }
};

// Where the program asked the window to be (pixels; 0x8000 is the default).
struct DisplayWindowSettings {
  int x = -32768, y = -32768, width = -32768, height = -32768;
  uint32_t style = 0x00FF0000;
};

enum class DisplayEventType {
  kNone,
  kCharacter,  // a typed character in the console's 8-bit set (Ctrl+C is 3)
  kKeyDown,    // a navigation key or Ctrl+Break
  kScroll,     // a scroll-bar command
  kResize,     // the client area changed; client_columns/client_rows hold the new size
  kFocus,      // focused tells whether the window has the keyboard focus
  kMouse,      // any other mouse action on the client area (ignored by the console)
  kClose,      // the user closed the window (or the input ended, the terminal hung up)
};

enum class DisplayKey { kNone, kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown, kCancel };
enum class ScrollBarKind { kHorizontal, kVertical };
enum class ScrollCommand {
  kLineUp, kLineDown, kPageUp, kPageDown, kTop, kBottom, kThumbPosition, kThumbTrack
};

struct DisplayEvent {
  DisplayEventType type = DisplayEventType::kNone;
  uint8_t character = 0;
  DisplayKey key = DisplayKey::kNone;
  bool ctrl = false;
  ScrollBarKind bar = ScrollBarKind::kVertical;
  ScrollCommand command = ScrollCommand::kLineUp;
  int position = 0;  // for kThumbPosition
  int client_columns = 0, client_rows = 0;
  bool focused = false;
  int x = 0, y = 0;  // kMouse: where the button was pressed, in display cells
};

enum class BoxIcon { kNone, kStop, kExclamation, kInformation };

// A modal message box. Texts are in the console's 8-bit set; `lines` is the text cut
// at its CR characters.
struct DisplayBox {
  std::string caption;
  std::vector<std::string> lines;
  BoxIcon icon = BoxIcon::kNone;
  bool yes_no = false;        // Yes/No buttons (Yes is the default); else one OK button
  bool system_modal = false;
  bool owned = false;         // owned by the console window rather than independent
};

inline constexpr int kBoxOk = 1;
inline constexpr int kBoxYes = 6;
inline constexpr int kBoxNo = 7;

class Display {
 public:
  virtual ~Display() = default;

  // The window is created for `screen` (which stays valid until Destroy). Returns
  // nothing; the display reports its client size with a kResize event or ClientSize.
  virtual void Open(const DisplayScreen& screen, const DisplayWindowSettings& settings) = 0;
  // The window is destroyed: nothing of the console stays on the screen.
  virtual void Destroy() = 0;
  // Whole cells that fit in the client area.
  virtual void ClientSize(int& columns, int& rows) = 0;

  // The output as it is written, for displays that are a stream (8-bit texts).
  virtual void Text(std::string_view printable) = 0;
  virtual void NewLine() = 0;
  virtual void Backspace() = 0;
  virtual void Beep() = 0;

  // The screen changed (the model is already updated).
  virtual void SpanChanged(int row, int left, int right) = 0;  // cells of buffer view row
  virtual void ScrolledUp() = 0;  // a new blank last row; everything moved up one line
  virtual void ViewMoved(int old_origin_x, int old_origin_y) = 0;
  virtual void Invalidate() = 0;    // repaint everything
  virtual void StateChanged() = 0;  // caption, caret, hourglass, inactive state, colours

  // The next user action: with `wait` false only what is already there, with `wait`
  // true blocks until something arrives (the screen is shown true before blocking).
  virtual bool NextEvent(DisplayEvent& event, bool wait) = 0;

  // Shows a modal box and returns kBoxOk, kBoxYes or kBoxNo.
  virtual int MessageBox(const DisplayBox& box) = 0;

  virtual void Minimise() {}
  // The window's screen rectangle in pixels.
  virtual void WindowRect(int& left, int& top, int& right, int& bottom) = 0;
  // A program takes over the host terminal and gives it back.
  virtual void Suspend() {}
  virtual void Resume() {}
  // Runs a program that would take over the terminal, for a display that has none:
  // true when the display ran it to its end (`error` 0, or the errno of a failed
  // start); false leaves it to the terminal as usual. What the program writes may be
  // handed to `output` (the console's own set, CR for each line end).
  using ProgramOutput = void (*)(const char* text, size_t count);
  virtual bool RunProgram(const std::vector<std::string>&, int&, ProgramOutput) { return false; }
  // The program ends now: put the host terminal back and flush the output.
  virtual void Shutdown() {}
};

// The byte streams of the plain display: a source that returns the next input byte
// (-1 at the end of input) and a sink for output bytes.
struct PlainStreams {
  int (*read_byte)(void* context) = nullptr;
  void (*write)(void* context, const char* data, size_t count) = nullptr;
  void (*flush)(void* context) = nullptr;
  // A program started in the foreground is given the terminal, and it is taken back.
  void (*suspend)(void* context) = nullptr;
  void (*resume)(void* context) = nullptr;
  void* context = nullptr;
  size_t buffer_size = 8192;  // output kept back until a wait, 0 writes at once
};

// The plain display over any pair of streams (the test transcript uses strings).
std::unique_ptr<Display> MakePlainDisplay(const PlainStreams& streams);
// The plain display over the process's standard input and output.
std::unique_ptr<Display> MakeStdioPlainDisplay();
// The full-screen terminal display (ncurses); nullptr when the terminal cannot be used.
std::unique_ptr<Display> MakeTerminalDisplay();

// The desktop window display (GTK 3); nullptr when it is not built or no graphical
// display can be opened.
std::unique_ptr<Display> MakeWindowDisplay();

// NUV_DISPLAY when set ("terminal", "window", "plain"), else "terminal" when standard
// input and output are terminals, else "window" when a graphical display (DISPLAY or
// WAYLAND_DISPLAY) can be opened, else "plain". "window" without a desktop falls back
// to the terminal display on a terminal and to plain otherwise.
std::unique_ptr<Display> MakeDisplayFromEnvironment();
