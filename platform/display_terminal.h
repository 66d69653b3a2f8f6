// The full-screen terminal display (ncurses, wide characters). Row 0 is the title row
// with the caption, the close mark and the hourglass; below it the client area with
// the vertical scroll bar in the last column and the horizontal one in the last row.
// Internal to the platform layer.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include <ncursesw/curses.h>

#include "platform/display.h"
#include "platform/display_charset.h"

// The colour pairs the terminal display draws with.
enum TerminalPair : short {
  kPairText = 1,      // console cells
  kPairWallpaper,     // client area not covered by cells
  kPairTitle,         // active caption
  kPairTitleInactive,
  kPairScrollBar,
  kPairBox,
  kPairBoxCaption,
  kPairButton,
  kPairButtonFocus,
  kPairCount
};

// How long an ESC waits for the rest of a key sequence, or for the character that
// makes it an Alt key.
inline constexpr int kEscapeDelayMs = 100;

// How the pairs look beyond their colours.
struct TerminalLooks {
  bool colours = false;  // the terminal has colours at all
  std::array<bool, kPairCount> bold{};  // the pair's text colour is bright on 8 colours
};

// Sets up the colour pairs for `colours` (true colour where the terminal can, else a
// palette colour; the terminal's own colours when the scheme is disabled).
[[nodiscard]] TerminalLooks SetUpTerminalColours(const DisplayColours& colours,
                                                 bool direct_colour);
// The terminal description to use: a direct-colour variant of TERM when COLORTERM
// says the terminal takes 24-bit colour and such a description exists; else "".
const char* DirectColourTerminalName();

// Puts the terminal back to how the program found it, from a signal handler too.
void InstallTerminalRestore();
void RemoveTerminalRestore();
// Whether TERM names a terminal description curses can use for a full screen.
bool TerminalDescriptionUsable();
// Whether the terminal has an alternate screen for full-screen programs.
bool TerminalHasOwnScreen();
// Whether the terminal hung up (SIGHUP) since the display started.
bool TerminalHungUp();

struct TerminalLayout {
  int width = 0, height = 0;          // the whole terminal
  int client_columns = 0, client_rows = 0;
};

class TerminalDisplay : public Display {
 public:
  TerminalDisplay();
  ~TerminalDisplay() override;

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
  void WindowRect(int& left, int& top, int& right, int& bottom) override;
  void Suspend() override;
  void Resume() override;
  void Shutdown() override;

 private:
  void Start();
  void Stop();
  TerminalLayout Layout() const;
  const DisplayCharset& Charset() const;
  // Draws everything into the curses screen and sends the changes to the terminal.
  void Paint();
  void PaintTitle(const TerminalLayout& layout);
  void PaintClient(const TerminalLayout& layout);
  void PaintScrollBars(const TerminalLayout& layout);
  void PlaceCaret(const TerminalLayout& layout);
  // The attributes `pair` is drawn with besides `base`: bold for bright text on eight
  // colours; without colours, reverse video for what must stand out from the text (the
  // title row, a box's caption, the focused button).
  attr_t Look(TerminalPair pair, attr_t base) const;
  // Reads what the terminal has sent into `pending_`; with `wait` blocks until
  // something arrives. False when the terminal is gone.
  bool ReadInput(bool wait);
  void Translate(int status, wint_t key);
  void TranslateEscape();
  // Whether `event` can go to the console now: typed characters wait while the key
  // buffer is full.
  bool Deliverable(const DisplayEvent& event) const;
  bool HasDeliverable() const;
  bool TakeEvent(DisplayEvent& event);
  // Ctrl+L: the next paint sends the whole screen.
  void Redraw();
  void TranslateMouse();
  void QueueClose();
  void QueueResize();
  // Where the terminal's cursor is (1-based), when the terminal tells.
  struct CursorPlace {
    int row = 0, column = 0;
  };
  std::optional<CursorPlace> AskCursorPlace();
  // After a foreground program: its output stays until a key, if it left any.
  void WaitForKeyAfterProgram();
  // The box's own loop: draws it and returns the answer.
  int RunBox(const DisplayBox& box);

  const DisplayScreen* screen_ = nullptr;
  DisplayWindowSettings window_;
  bool started_ = false;
  bool suspended_ = false;
  bool dirty_ = true;
  bool closed_ = false;
  bool direct_colour_ = false;
  TerminalLooks looks_;
  bool shown_wait_cursor_ = false;
  std::chrono::steady_clock::time_point last_paint_{};
  std::chrono::steady_clock::time_point last_input_check_{};
  std::deque<DisplayEvent> pending_;
  struct _win_st* input_ = nullptr;  // never drawn on, so reading never repaints
  // Keys read while a box is up but meant for it.
  std::deque<DisplayEvent> box_keys_;
  bool in_box_ = false;
  bool cursor_reports_ = true;  // the terminal answers cursor position requests
  std::optional<CursorPlace> cursor_before_program_;
};
