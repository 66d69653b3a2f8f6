// The console: one scrolling character window that every command writes to and reads
// from, with its prompts and message boxes. One console per program; the display that
// draws it (terminal, window or plain) is chosen at start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int16_t kCwUseDefault = static_cast<int16_t>(0x8000);
inline constexpr int16_t kSystemFixedFont = 16;
inline constexpr int16_t kAnsiFixedFont = 11;
inline constexpr int16_t kOemFixedFont = 10;
inline constexpr int16_t kDeviceDefaultFont = 14;

// Set by the program before the window opens.
struct ConsoleSettings {
  int16_t columns = 80;
  int16_t rows = 25;
  int16_t origin_x = kCwUseDefault, origin_y = kCwUseDefault;
  int16_t width = kCwUseDefault, height = kCwUseDefault;
  uint32_t style = 0x00FF0000;
  int16_t font = kSystemFixedFont;
  std::string title;  // at most 79; default: the program's module file name
  std::string inactive_title_format = "(Inactive %s)";
};
ConsoleSettings& GetConsoleSettings();

// Reads the colour scheme, binds the display (NUV_DISPLAY or the automatic choice)
// and sets the default title. Called once by each program's main before anything else.
void ConsoleInit();

void ConsoleOpen();
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text);
// The line editor: a typed line of at most capacity - 2 characters, without CR LF.
std::string ConsoleReadLine(size_t capacity = 128);
char ConsoleReadKey();
bool ConsoleKeyPressed();
void ConsoleClear();
void ConsoleClearToEol();
void ConsoleGotoXY(int column, int row);  // 1-based, clamped
int ConsoleWhereX();                      // 1-based
int ConsoleWhereY();                      // 1-based
// Destroys the window and ends the program with exit code 0.
[[noreturn]] void ConsoleDone();
// The main program has finished: the window stays, inactive, until the user closes
// it; then the program ends with `exit_code`.
[[noreturn]] void ConsoleProgramEnd(int exit_code = 0);
void ProcessPendingMessages();
void ShowWaitCursor();
void ShowArrowCursor();
void ConsoleSetTitle(std::string_view title);
void ConsoleMinimise();
// The window's screen rectangle in pixels (the terminal display reports its origin
// setting and its size in cells times a nominal cell size).
void ConsoleWindowRect(int& left, int& top, int& right, int& bottom);

// ---------------------------------------------------------------------------
// Beeps, prompts and message boxes. Captions and texts may hold CR, which starts a
// new line.

void MessageBeep(unsigned type = 0);

inline constexpr unsigned kMbOk = 0;
inline constexpr unsigned kMbYesNo = 4;
inline constexpr unsigned kMbIconHand = 0x10;
inline constexpr unsigned kMbIconExclamation = 0x30;
inline constexpr unsigned kMbIconAsterisk = 0x40;
inline constexpr unsigned kMbSystemModal = 0x1000;
inline constexpr int kIdOk = 1;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// The raw box: owner none or the focus window; returns the button code.
int MessageBox(bool owned, std::string_view caption, std::string_view text, unsigned flags);

bool AskYesNo(std::string_view caption, std::string_view text);
bool AskYesNoModal(std::string_view caption, std::string_view text);
void ShowBox(std::string_view caption, std::string_view text, unsigned flags);
void ShowError(std::string_view caption, std::string_view text);
void PlainBox(std::string_view caption, std::string_view text);
void WarningBox(std::string_view caption, std::string_view text);
bool AskYesNoPlain(std::string_view caption, std::string_view text);
void WriteTwoLines(std::string_view first, std::string_view second);
void ReportLine(std::string_view text);

// ---------------------------------------------------------------------------
// For tests: replaces the display with an in-memory one that behaves like the plain
// display (same transcript and box format); `keys` is everything the user types
// (UTF-8, as the plain display reads it). The end of the keys is the window closing.
// The console starts afresh (no window, empty key buffer) with the current settings.
// While the transcript is in use, the end of the program (ConsoleDone, Ctrl+C, the
// window closing) throws ConsoleExit instead of ending the test process.
void ConsoleUseTranscript(std::string_view keys);
// Everything written since the last call, in the plain display's UTF-8 form: text as
// written, "\n" for each new line, "\b" for a BS, "\a" for a beep, and a message box as
//   ".-- BOX ERROR [stop]\n| first line\n| second line\n'-- OK -> OK\n"
//   ".-- BOX DELETE [stop] system-modal\n| Sure?\n'-- Yes/No -> Yes\n"
// (icons stop, exclamation, information, none; see docs/console.md).
std::string ConsoleTakeTranscript();

// Thrown instead of ending the process while a test display is in use.
struct ConsoleExit {
  int code = 0;
};
