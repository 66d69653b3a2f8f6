// Putting the terminal back on every way out: the normal end (endwin), exit() from
// anywhere, and fatal signals, where only async-signal-safe calls may run. A hang-up
// is remembered as the window closing. The plain display on a terminal changes only
// the terminal's modes, and only those are put back for it.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <ncursesw/curses.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/display_terminal.h"
#include "platform/terminal_modes.h"

namespace {

constexpr int kFatalSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

termios g_saved_modes;
bool g_have_modes = false;
char g_restore_text[256];
size_t g_restore_length = 0;
volatile sig_atomic_t g_hung_up = 0;
volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_curses = 0;  // curses has the terminal (else only its modes changed)
bool g_exit_hook = false;

void Append(const char* text) {
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  size_t n = std::strlen(text);
  if (g_restore_length + n >= sizeof g_restore_text) return;
  std::memcpy(g_restore_text + g_restore_length, text, n);
  g_restore_length += n;
}

void RestoreFromSignal(int signal_number) {
  if (g_active) {
    ssize_t ignored = write(STDOUT_FILENO, g_restore_text, g_restore_length);
    (void)ignored;
    if (g_have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
    g_active = 0;
  }
  std::signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void OnHangUp(int) { g_hung_up = 1; }

void RestoreAtExit() {
  if (!g_active) return;
  if (!g_curses) {
    RestoreTerminalModes();
  } else if (!isendwin()) {
    endwin();
  }
  g_active = 0;
}

// Remembers the terminal's modes and puts them back on every way out.
void HookWaysOut() {
  if (tcgetattr(STDIN_FILENO, &g_saved_modes) == 0) g_have_modes = true;
  g_hung_up = 0;
  for (int signal_number : kFatalSignals) std::signal(signal_number, &RestoreFromSignal);
  struct sigaction hang_up{};
  hang_up.sa_handler = &OnHangUp;
  sigemptyset(&hang_up.sa_mask);
  sigaction(SIGHUP, &hang_up, nullptr);
  if (!g_exit_hook) {
    std::atexit(&RestoreAtExit);
    g_exit_hook = true;
  }
}

}  // namespace

void InstallTerminalModesRestore() {
  HookWaysOut();
  g_restore_length = 0;
  g_curses = 0;
  g_active = 1;
}

void RestoreTerminalModes() {
  if (g_have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
}

void AddScreenClearToRestore(const char* clear) { Append(clear); }

void InstallTerminalRestore() {
  HookWaysOut();
  // What endwin would send, fixed now so a signal handler can send it: mouse reports
  // off, normal cursor and attributes, keypad off, the normal screen back.
  g_restore_length = 0;
  Append("\033[?1000l\033[?1002l\033[?1006l");
  Append("\033[0m\033[?25h");
  Append("\033[?1l\033>");
  Append("\033[?1049l");
  g_curses = 1;
  g_active = 1;
}

void RemoveTerminalRestore() {
  g_active = 0;
  for (int signal_number : kFatalSignals) std::signal(signal_number, SIG_DFL);
}

bool TerminalHungUp() { return g_hung_up != 0; }
