// A real terminal emulator for the terminal tests: a tmux server of its own with one
// window running hoxnuv in the terminal display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_machine.h"

// How the terminal is set up: its size, its TERM and more of the program's environment.
struct TmuxOptions {
  std::string directory;  // drive C's root when empty
  int columns = 100, rows = 30;
  std::string term = "xterm-256color";
  std::vector<std::string> environment;  // NAME=value
  std::string display = "terminal";      // NUV_DISPLAY
  std::vector<std::string> command;      // a program and its arguments; hoxnuv when empty
};

class TmuxTerminal {
 public:
  // True when tmux is installed.
  static bool Available();

  // Starts hoxnuv on `machine` in the host directory `directory` (drive C's root when
  // empty). The pane stays after the program ends, so that its end can be seen.
  explicit TmuxTerminal(const TempMachine& machine, const std::string& directory = "",
                        int columns = 100, int rows = 30);
  // Starts `command` (a program and its arguments, no shell) the same way.
  TmuxTerminal(const TempMachine& machine, const std::vector<std::string>& command,
               const std::string& directory = "", int columns = 100, int rows = 30);
  TmuxTerminal(const TempMachine& machine, const TmuxOptions& options);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  void Type(const std::string& text);   // literal characters
  void Press(const std::string& key);   // a tmux key name: Enter, Escape, BSpace ...
  void TypeBytes(const std::string& bytes);  // bytes as a terminal sends them (ESC [ 4 ~)
  // Pastes `text` as a terminal does: all at once, line ends sent as CR.
  void Paste(const std::string& text);
  std::string Screen();                 // rows without trailing blanks
  // The screen with the escape sequences of its colours and attributes.
  std::string ScreenWithAttributes();
  // Writes `text` to the terminal as another program would (not typed).
  void WriteToTerminal(const std::string& text);
  void Resize(int columns, int rows);
  // The row where the terminal's cursor is (0 is the top).
  int CursorRow();
  bool ProgramEnded();
  // The exit status of the ended program; -1 while it runs.
  int ExitStatus();
  // True once the screen shows `text` after the last `after` (within 15 seconds).
  bool WaitFor(std::string_view text, std::string_view after = "");
  // True once the screen no longer shows `text` (within 15 seconds).
  bool WaitForGone(std::string_view text);

 private:
  std::string socket_;
};
