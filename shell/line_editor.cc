#include "shell/line_editor.h"

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

constexpr unsigned char kNul = 0;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEscape = 27;

// Echoes one key. Right of the prompt the console handles it; at or left of the
// prompt's end (the text has wrapped to the next row, or nothing is typed yet) a
// backspace must not eat into the prompt.
void Echo(char key, int prompt_end, int start_column, size_t typed_length) {
  if (ConsoleWhereX() > prompt_end) {
    ConsoleWrite(std::string_view(&key, 1));
    return;
  }
  if (static_cast<unsigned char>(key) != kBackspace) {
    ConsoleWrite(std::string_view(&key, 1));
    return;
  }
  const int room = GetConsoleSettings().columns - prompt_end;
  if (static_cast<int>(typed_length) > room) {
    ConsoleWrite("\b");
  } else if (ConsoleWhereX() == start_column) {
    // Back over the wrap: the last cell of the row above is the one to erase.
    ConsoleGotoXY(GetConsoleSettings().columns, ConsoleWhereY() - 1);
    ConsoleClearToEol();
    ConsoleWrite("\b");
  } else {
    MessageBeep(0);
  }
}

}  // namespace

std::string EditLine(std::string_view prompt, std::string& line) {
  const int start_column = ConsoleWhereX();
  ConsoleWrite(prompt);
  const int prompt_end = static_cast<int>(prompt.size()) + 1;
  LimitInPlace(line, kCommandLineMax);
  ConsoleWrite(line);
  std::string buffer = line;

  unsigned char code = 0;
  do {
    const char key = ConsoleReadKey();
    code = static_cast<unsigned char>(key);
    const bool removes = code == kNul || code == kBackspace;
    const bool ends = code == kEnter || code == kEscape;
    if (!removes && !ends && buffer.size() >= kCommandLineMax) continue;  // full line
    Echo(key, prompt_end, start_column, buffer.size());
    if (removes) {
      if (!buffer.empty()) buffer.pop_back();
    } else if (code == ' ' && buffer.empty()) {
      // leading blanks are not stored
    } else if (!ends) {
      buffer.push_back(key);
    }
  } while (code != kEnter && code != kEscape);

  if (code == kEnter) {
    line = buffer;
    return line;
  }
  ConsoleGotoXY(prompt_end, ConsoleWhereY());
  ConsoleClearToEol();
  if (!Trim(buffer).empty()) {
    line.clear();
    ConsoleGotoXY(1, ConsoleWhereY());
  } else {
    ConsoleWrite("ESC");
    line = "ESC";
  }
  return line;
}
