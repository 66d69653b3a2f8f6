// Drives every console operation, in whichever display NUV_DISPLAY chooses: the
// terminal tests run it under tmux, and it is a quick way to look at the displays.
//   console_drive            the tour: output, cursor moves, boxes, a question, a line
//   console_drive lines N    N lines of 70 characters, then reports a buffered key
//   console_drive slow N     N lines, one every 60 ms (each one painted on its own)
//   console_drive exec LINE  starts the DOS command LINE in the foreground between two
//                            lines of output, then waits for a key
//   console_drive busy       the hourglass up during a key wait, then during a box
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "foundation/console.h"
#include "platform/machine.h"
#include "platform/windows.h"

namespace {

void Tour() {
  ConsoleSetTitle("CONSOLE TEST");
  ConsoleOpen();
  ConsoleWriteLine("Hello from the console.");
  ConsoleWriteLine("Accents: caf\xe9 \xab\xbb \x80");
  ShowWaitCursor();
  for (int i = 1; i <= 30; ++i) {
    ConsoleWriteLine("Line " + std::to_string(i) + " of the scrolling test");
    ProcessPendingMessages();
  }
  ShowArrowCursor();
  ConsoleWrite("Cursor at ");
  ConsoleWriteLine(std::to_string(ConsoleWhereX()) + "," + std::to_string(ConsoleWhereY()));
  ConsoleWrite("XXXXXXXXXX");
  ConsoleGotoXY(4, ConsoleWhereY());
  ConsoleClearToEol();
  ConsoleWriteLine("");
  WriteTwoLines("First of two", "Second of two");
  ReportLine("A report line with a beep");
  ShowBox("INFO", "Information box\rsecond line\rthird line", kMbIconAsterisk);
  WarningBox("WARNING!", "A warning");
  bool yes = AskYesNo("QUESTION", "Answer the question?");
  ConsoleWriteLine(yes ? "ANSWER YES" : "ANSWER NO");
  ConsoleWrite("Type a line> ");
  std::string line = ConsoleReadLine();
  ConsoleWriteLine("LINE [" + line + "]");
  ConsoleWrite("Press a key> ");
  char key = ConsoleReadKey();
  ConsoleWriteLine("KEY " + std::to_string(static_cast<unsigned char>(key)));
  if (AskYesNoModal("CLOSE", "Clear and finish?")) {
    ConsoleClear();
    ConsoleWriteLine("Cleared. Finished.");
  }
  ConsoleProgramEnd(0);
}

void Lines(int count) {
  std::string line(70, 'x');
  for (int i = 0; i < count; ++i) {
    std::string number = std::to_string(i);
    line.replace(0, number.size(), number);
    ConsoleWriteLine(line);
  }
  ConsoleWriteLine(ConsoleKeyPressed() ? "KEY BUFFERED" : "NO KEY");
  ConsoleDone();
}

void Slow(int count) {
  for (int i = 0; i < count; ++i) {
    ConsoleWriteLine("slow line " + std::to_string(i));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  ConsoleWrite("done> ");
  ConsoleReadKey();
  ConsoleDone();
}

void Exec(const std::string& command_line) {
  ConsoleSetTitle("CONSOLE TEST");
  ConsoleWriteLine("before the program");
  int result = WinExec(command_line, kSwShowNormal);
  ConsoleWriteLine("after the program: " + std::string(result >= 32 ? "started" : "failed"));
  ConsoleReadKey();
  ConsoleDone();
}

void Busy() {
  ConsoleSetTitle("CONSOLE TEST");
  ShowWaitCursor();
  ConsoleWrite("Busy, press a key> ");
  ConsoleReadKey();
  ShowBox("BUSY", "A box while busy", kMbIconAsterisk);
  ShowArrowCursor();
  ConsoleWrite("Done> ");
  ConsoleReadKey();
  ConsoleDone();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (!LoadMachine("", error)) return 2;
  SetModuleFileName("C:\\NUV\\DRIVE.EXE");
  ConsoleInit();
  std::string mode = argc > 1 ? argv[1] : "tour";
  if (mode == "lines" && argc > 2) Lines(std::atoi(argv[2]));
  if (mode == "slow" && argc > 2) Slow(std::atoi(argv[2]));
  if (mode == "exec" && argc > 2) Exec(argv[2]);
  if (mode == "busy") Busy();
  Tour();
}
