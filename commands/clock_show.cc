// TIME and DATE: the clock shown, with the question whether to change it.
#include <string>

#include "commands/clock_commands.h"
#include "commands/clock_text.h"
#include "commands/system_limits.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"

void ShowDateAndTime() {
  const DosDateTime now = DosGetDateTime();  // one reading, so that midnight cannot split them
  ConsoleWriteLine("Current Date is " + DateText(now));
  ConsoleWriteLine("Current Time is " + TimeText(now));
  ConsoleWrite("Change? : [T]ime   [D]ate    [N]either  : ");
  const char key = UpCaseChar(ConsoleReadKey());
  ConsoleWriteLine("");
  if (key == 'N') return;
  if (key == 'T') {
    (void)AskNewDateOrTime("TIME");  // whether a value was typed changes nothing here
  } else if (key == 'D') {
    (void)AskNewDateOrTime("DATE");
  }
  ConsoleWriteLine("");
}

bool AskNewDateOrTime(std::string_view what) {
  const std::string asked = Limit(what, kClockQuestionMax);
  const bool time = asked == "TIME";
  ConsoleWriteLine("");
  ConsoleWriteLine(time ? "Syntax for time setting = hh:mm:ss"
                        : "Syntax for date setting = dd/mm/yyyy");
  ConsoleWrite("NEW " + asked + " : ");
  const std::string line = ConsoleReadLine(kCommandLineMax + 2);
  if (Trim(line).empty()) return false;
  if (time) SetTimeFromText(line);
  else SetDateFromText(line);
  return true;
}
