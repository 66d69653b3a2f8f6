// Helpers shared by the console tests: a fresh console on a recording display, and
// reading rows back from the screen buffer.
#pragma once

#include <memory>
#include <string>

#include "foundation/console.h"
#include "foundation/console_display.h"
#include "foundation/console_state.h"
#include "tests/console/recording_display.h"

// A test's record of what the display was asked to do. It puts the console back
// (no display) before it goes, so the global console never keeps a display that
// writes into a finished test's stack frame: every console test declares one.
struct ConsoleRecord : DisplayRecord {
  ConsoleRecord() = default;
  ~ConsoleRecord() { ConsoleUseDisplay(nullptr, false); }
  ConsoleRecord(const ConsoleRecord&) = delete;
  ConsoleRecord& operator=(const ConsoleRecord&) = delete;
};

// A fresh console of `columns` x `rows` shown in a client area of the given size.
inline RecordingDisplay& UseRecordingConsole(ConsoleRecord& record, int columns, int rows,
                                             int client_columns, int client_rows) {
  ConsoleSettings& settings = GetConsoleSettings();
  settings.columns = static_cast<int16_t>(columns);
  settings.rows = static_cast<int16_t>(rows);
  settings.title.assign(1, 'T');
  settings.font = kSystemFixedFont;
  auto display = std::make_unique<RecordingDisplay>(record, client_columns, client_rows);
  RecordingDisplay& result = *display;
  ConsoleUseDisplay(std::move(display), true);
  return result;
}

// View row `y` of the screen buffer, trailing blanks removed.
inline std::string ScreenRow(int y) {
  const DisplayScreen& screen = Console().screen;
  std::string row;
  for (int x = 0; x < screen.columns; ++x) row.push_back(static_cast<char>(screen.Cell(x, y)));
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The exit code the console ended the program with while running `action`, or -1.
template <typename Action>
int ExitCodeOf(Action action) {
  try {
    action();
  } catch (const ConsoleExit& exit) {
    return exit.code;
  }
  return -1;
}
