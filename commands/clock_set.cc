// SETTIME and SETDATE: the clock set from a typed text.
#include <string>

#include "commands/clock_commands.h"
#include "commands/clock_fields.h"
#include "foundation/limits.h"
#include "platform/dos.h"

namespace {

// The clock is always set to these hundredths, since the typed text carries none.
constexpr int kSetHundredths = 50;

}  // namespace

void SetTimeFromText(ProgramInterface& program, std::string_view text) {
  // Both the parser and the problem report see the same text, cut to at most 79 characters.
  const std::string shown = Limit(text, kCommandLineMax);
  ClockTime time;
  switch (ParseTimeText(shown, time)) {
    case ClockCheck::kInvalidCharacters:
      // On either refusal, nothing reaches the clock and only the problem report is shown.
      program.ReportProblem(shown + "! - Invalid characters in TIME settings!");
      return;
    case ClockCheck::kOutOfRange:
      program.ReportProblem(shown + "!" + " - TIME settings are out of range!");
      return;
    case ClockCheck::kOk:
      break;
  }
  // The values were checked above, so the clock takes them.
  (void)DosSetTime(static_cast<int>(time.hour), static_cast<int>(time.minute),
                   static_cast<int>(time.second), kSetHundredths);
}

void SetDateFromText(ProgramInterface& program, std::string_view text) {
  const std::string shown = Limit(text, kCommandLineMax);
  ClockDate date;
  switch (ParseDateText(shown, date)) {
    case ClockCheck::kInvalidCharacters:
      program.ReportProblem(shown + "! - Invalid characters in DATE settings!");
      return;
    case ClockCheck::kOutOfRange:
      program.ReportProblem(shown + "! - DATE settings are out of range!");
      return;
    case ClockCheck::kOk:
      break;
  }
  // A day the month does not have (31/2) is refused by the clock and left unset.
  (void)DosSetDate(static_cast<int>(date.year), static_cast<int>(date.month),
                   static_cast<int>(date.day));
}

void SetTimeCommand(ProgramInterface& program, std::string_view rest) {
  // Only a wholly empty argument shows the usage; a blank one is passed to the parser, which gives
  // its own report.
  if (rest.empty()) {
    program.ReportProblem("Usage = SETTIME Hh:Mm:Ss\re.g.,   SETTIME 07:15:00  for 7:15 am");
    return;
  }
  // The typed text goes to the parser untrimmed, because the splitter drops the surrounding blanks
  // itself.
  SetTimeFromText(program, rest);
}

void SetDateCommand(ProgramInterface& program, std::string_view rest) {
  if (rest.empty()) {
    program.ReportProblem("Usage = SETDATE Dd/Mm/Yyyy\re.g.,   SETDATE 28/8/1992 for 28th Aug. 1992");
    return;
  }
  SetDateFromText(program, rest);
}
