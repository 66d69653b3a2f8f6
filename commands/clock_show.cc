// TIME and DATE: the clock shown, with the question whether to change it.
#include <string>

#include "commands/clock_commands.h"
#include "commands/clock_text.h"
#include "commands/system_limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

void ShowDateAndTime(ProgramInterface& program) {
  const DosDateTime now = DosGetDateTime();  // one reading, so that midnight cannot split them
  program.WriteLine("Current Date is " + DateText(now));
  program.WriteLine("Current Time is " + TimeText(now));
  program.Write("Change? : [T]ime   [D]ate    [N]either  : ");
  const char key = UpCaseChar(program.ReadKey());
  program.WriteLine("");
  if (key == 'N') return;
  if (key == 'T') {
    (void)AskNewDateOrTime(program, "TIME");  // whether a value was typed changes nothing here
  } else if (key == 'D') {
    (void)AskNewDateOrTime(program, "DATE");
  }
  program.WriteLine("");
}

bool AskNewDateOrTime(ProgramInterface& program, std::string_view what) {
  const std::string asked = Limit(what, kClockQuestionMax);
  const bool time = asked == "TIME";
  program.WriteLine("");
  program.WriteLine(time ? "Syntax for time setting = hh:mm:ss"
                        : "Syntax for date setting = dd/mm/yyyy");
  program.Write("NEW " + asked + " : ");
  const std::string line = program.ReadLine(kCommandLineMax + 2);
  if (Trim(line).empty()) return false;
  if (time) SetTimeFromText(program, line);
  else SetDateFromText(program, line);
  return true;
}
