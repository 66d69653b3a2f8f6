// A program running in a detached tmux session of a fixed size: the terminal tests
// read its screen and type at it, as a user would. Every tmux call runs without a shell.
#pragma once

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_machine.h"
#include "tests/support/zombie_status.h"

class TmuxSession {
 public:
  // The tmux program on PATH, or "" when there is none (the tests then skip).
  static std::string TmuxPath();

  // Starts `program` with `args` in an 80 x 24 terminal (or the size given).
  TmuxSession(const TempMachine& machine, const std::string& program,
              const std::vector<std::string>& args, int width = 80, int height = 24);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string Screen();
  // The terminal's normal screen while the program draws on the alternate one.
  std::string NormalScreen();
  // Waits (up to a few seconds) until the screen holds `text`; false when it never does.
  bool WaitFor(const std::string& text);
  // tmux key names: "Enter", "Tab", "Right", "C-c", or literal text with `literal`.
  void SendKeys(const std::string& keys, bool literal = false);
  void Resize(int width, int height);
  // The exit code once the program has ended (-1 while it runs or on timeout).
  int WaitForExit();
  // What tmux last said about the pane (for messages).
  const std::string& last_state() const { return last_state_; }

 private:
  std::string Tmux(const std::vector<std::string>& args);

  const TempMachine& machine_;
  std::string socket_;
  std::string last_state_;
  std::string config_;
};

// The driver program built beside the tests.
std::string ConsoleDrivePath();

namespace tmux_session {

constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kStep = std::chrono::milliseconds(50);

}  // namespace tmux_session

inline std::string TmuxSession::TmuxPath() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = dir + "/tmux";
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

inline std::string ConsoleDrivePath() {
  std::string programs = NUV_HOXNUV_PATH;
  return programs.substr(0, programs.rfind('/')) + "/tests/console_drive";
}

inline TmuxSession::TmuxSession(const TempMachine& machine, const std::string& program,
                         const std::vector<std::string>& args, int width, int height)
    : machine_(machine) {
  socket_ = machine.prefix() + "/tmux.sock";
  config_ = machine.prefix() + "/tmux.conf";
  // The pane stays after the program ends so that its exit code can be read.
  WriteHostFile(config_, "set -g remain-on-exit on\nset -g status off\n");
  std::vector<std::string> command = {"new-session", "-d", "-x", std::to_string(width), "-y",
                                      std::to_string(height), "/usr/bin/env", "NUV_DISPLAY=terminal",
                                      "LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TERM=tmux-256color", program};
  command.insert(command.end(), args.begin(), args.end());
  Tmux(command);
}

inline TmuxSession::~TmuxSession() { Tmux({"kill-server"}); }

inline std::string TmuxSession::Tmux(const std::vector<std::string>& args) {
  ProgramOptions options;
  options.args = {"-S", socket_, "-f", config_};
  options.args.insert(options.args.end(), args.begin(), args.end());
  options.timeout_seconds = 20;
  return RunProgram(TmuxPath(), machine_, options).output;
}

inline std::string TmuxSession::Screen() { return Tmux({"capture-pane", "-p", "-t", "0"}); }

inline std::string TmuxSession::NormalScreen() {
  return Tmux({"capture-pane", "-p", "-a", "-t", "0"});
}

inline bool TmuxSession::WaitFor(const std::string& text) {
  auto give_up = std::chrono::steady_clock::now() + tmux_session::kPatience;
  while (std::chrono::steady_clock::now() < give_up) {
    if (Screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(tmux_session::kStep);
  }
  return false;
}

inline void TmuxSession::SendKeys(const std::string& keys, bool literal) {
  if (literal) {
    Tmux({"send-keys", "-t", "0", "-l", keys});
  } else {
    Tmux({"send-keys", "-t", "0", keys});
  }
}

inline void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", "0", "-x", std::to_string(width), "-y", std::to_string(height)});
}

inline int TmuxSession::WaitForExit() {
  auto give_up = std::chrono::steady_clock::now() + tmux_session::kPatience;
  std::string pid_text = Tmux({"display-message", "-p", "-t", "0", "#{pane_pid}"});
  int pid = std::atoi(pid_text.c_str());
  while (std::chrono::steady_clock::now() < give_up) {
    std::string state = last_state_ = Tmux({"display-message", "-p", "-t", "0", "#{pane_dead} #{pane_dead_status}#{?pane_dead_signal, signal ,}#{pane_dead_signal}"});
    // A program killed by a signal has no status: it gives 128 + the signal.
    if (state.rfind("1 ", 0) == 0) {
      size_t signal_at = state.find(" signal ");
      if (signal_at != std::string::npos) return 128 + std::atoi(state.c_str() + signal_at + 8);
      if (state.size() > 2 && std::isdigit(static_cast<unsigned char>(state[2]))) {
        return std::atoi(state.c_str() + 2);
      }
    }
    // tmux now and then leaves a finished pane unreaped: read the zombie's status.
    int status = pid > 0 ? ZombieExitStatus(pid) : -1;
    if (status >= 0) return (status & 0x7f) ? 128 + (status & 0x7f) : (status >> 8) & 0xff;
    std::this_thread::sleep_for(tmux_session::kStep);
  }
  return -1;
}
