// The plain display bound to the process's standard input and output. On a terminal
// the terminal's own echo and line editing are off: the console echoes what it reads,
// so a typed line would otherwise show twice. Keys then come as they are typed; the
// end-of-file key (Ctrl+D) still ends the input, the erase key is BS, Ctrl+C still
// interrupts, and a BS erases the character it moves back over.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/display.h"
#include "platform/terminal_modes.h"

namespace {

// The display's record of the terminal it reads keys from.
struct StdioTerminal {
  bool keys_mode = false;  // echo and line editing are off
  cc_t end_of_file = 4;
  cc_t erase = 127;
};

bool EnterKeysMode() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return false;
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0;
}

int ReadStdinByte(void* context) {
  const auto* terminal = static_cast<const StdioTerminal*>(context);
  unsigned char byte = 0;
  for (;;) {
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) {
      if (terminal->keys_mode && byte == terminal->end_of_file) return -1;
      if (terminal->keys_mode && byte == terminal->erase) return '\b';
      return byte;
    }
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

void WriteAll(const char* data, size_t count) {
  while (count > 0) {
    ssize_t n = write(STDOUT_FILENO, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nobody reads any more: the output is dropped
    data += n;
    count -= static_cast<size_t>(n);
  }
}

void WriteStdout(void* context, const char* data, size_t count) {
  const auto* terminal = static_cast<const StdioTerminal*>(context);
  if (!terminal->keys_mode) {
    WriteAll(data, count);
    return;
  }
  std::string shown;
  for (size_t i = 0; i < count; ++i) {
    if (data[i] == '\b') {
      shown += "\b \b";
    } else {
      shown += data[i];
    }
  }
  WriteAll(shown.data(), shown.size());
}

void GiveTerminal(void* context) {
  if (static_cast<const StdioTerminal*>(context)->keys_mode) RestoreTerminalModes();
}

void TakeTerminal(void* context) {
  if (static_cast<const StdioTerminal*>(context)->keys_mode) EnterKeysMode();
}

}  // namespace

std::unique_ptr<Display> MakeStdioPlainDisplay() {
  static StdioTerminal terminal;
  termios modes{};
  if (!terminal.keys_mode && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) &&
      tcgetattr(STDIN_FILENO, &modes) == 0) {
    InstallTerminalModesRestore();
    terminal.end_of_file = modes.c_cc[VEOF];
    terminal.erase = modes.c_cc[VERASE];
    terminal.keys_mode = EnterKeysMode();
  }
  PlainStreams streams;
  streams.read_byte = &ReadStdinByte;
  streams.write = &WriteStdout;
  streams.suspend = &GiveTerminal;
  streams.resume = &TakeTerminal;
  streams.context = &terminal;
  return MakePlainDisplay(streams);
}
