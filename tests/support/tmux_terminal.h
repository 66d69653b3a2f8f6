// A real terminal emulator for the terminal tests: a tmux server of its own with one
// window running hoxnuv in the terminal display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_machine.h"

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
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  void Type(const std::string& text);   // literal characters
  void Press(const std::string& key);   // a tmux key name: Enter, Escape, BSpace ...
  std::string Screen();                 // rows without trailing blanks
  bool ProgramEnded();
  // The exit status of the ended program; -1 while it runs.
  int ExitStatus();
  // True once the screen shows `text` after the last `after` (within five seconds).
  bool WaitFor(std::string_view text, std::string_view after = "");

 private:
  std::string socket_;
};
