// The console's state and the internal steps its operations share. One console per
// program; only the console's own files include this.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display.h"

inline constexpr size_t kKeyBufferSize = 64;
inline constexpr size_t kFlushSize = 128;       // the output file's buffer
inline constexpr size_t kInactiveCaptionMax = 127;  // a 128-character buffer
inline constexpr size_t kConsoleTitleMax = 79;
// The screen buffer is addressed with 16-bit cell counts.
inline constexpr int kMaxCells = 65535;

struct ConsoleState {
  std::unique_ptr<Display> display;
  bool created = false;       // the window exists
  bool focused = true;
  bool quit_pending = false;  // the window was closed: the program ends at the next check
  bool throw_on_exit = false;  // tests: ending the program throws ConsoleExit
  std::vector<uint8_t> cells;
  DisplayScreen screen;
  int client_columns = 0, client_rows = 0;
  std::array<char, kKeyBufferSize> keys{};
  size_t key_count = 0;
};

ConsoleState& Console();
// The display, made from the environment on first use.
Display& TheDisplay();

// Ends the process (or, in tests, throws ConsoleExit) after the display put the
// terminal back.
[[noreturn]] void ConsoleExitProgram(int code);

// The screen buffer.
void AllocateScreen(int columns, int rows);
uint8_t& CellAt(int x, int y);  // view row y (already wrapped through first_line)
// Writes characters at the cursor without flushing (the line editor's echo).
void WriteCharacters(std::string_view text);

// The view.
void TrackCursor();
void ScrollViewTo(int x, int y);
void ApplyScrollCommand(ScrollBarKind bar, ScrollCommand command, int position);
void ResizeClient(int columns, int rows);

// Input.
void DispatchEvent(const DisplayEvent& event);
void PushKey(char c);
