#include "executor/endings.h"

#include "foundation/console.h"

void ReportErrorAndQuit(std::string_view message) {
  MessageBeep(0);
  ShowBox("ERROR", message, kMbIconHand);
  ConsoleDone();
}

void CloseAfterKey(std::string_view prompt) {
  ConsoleWrite(prompt);
  // Whatever the prompt names, any key closes.
  ConsoleReadKey();
  ConsoleDone();
}
