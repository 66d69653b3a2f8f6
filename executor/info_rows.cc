// The executor's information and clock rows: FREE, WHO, TIME and the SETTIME and
// SETDATE checks, each answered in one box.
#include <string>

#include "commands/system_info.h"
#include "executor/clock.h"
#include "executor/endings.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"

namespace {

// FREE's box holds at most this much of the shell's line.
constexpr size_t kFreeTextMax = 80;

}  // namespace

void FreeRow(ExecutorState&, const ExecutorCall& call) {
  ShowBox("Free Disk Space ", Limit(FreeSpaceText(call.rest), kFreeTextMax), kMbIconAsterisk);
}

void WhoRow(ExecutorState& state, const ExecutorCall&) {
  ExecutorProgram program(state);
  ShowCredits(program);
}

void TimeRow(ExecutorState&, const ExecutorCall&) { ExecutorShowDateAndTime(); }

void SetTimeRow(ExecutorState&, const ExecutorCall& call) {
  if (call.rest.empty()) {
    ReportErrorAndQuit("Usage = SETTIME Hh:Mm:Ss\re.g.,        SETTIME 07:15:00  for 7:15 am");
  }
  ExecutorSetTime(call.rest);
}

void SetDateRow(ExecutorState&, const ExecutorCall& call) {
  if (call.rest.empty()) {
    ReportErrorAndQuit(
        "Usage = SETDATE Dd/Mm/Yyyy\re.g., SETDATE 28/8/1992 for 28th Aug. 1992");
  }
  ExecutorSetDate(call.rest);
}
