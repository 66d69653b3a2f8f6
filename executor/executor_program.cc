#include "executor/executor_program.h"

#include "executor/endings.h"
#include "executor/handlers.h"
#include "foundation/console.h"

ExecutorProgram::ExecutorProgram(ExecutorState& state) : state_(state) {
  settings_.ConfirmOverwrites = state.ConfirmOverwrites;
  settings_.FileCopy = kExecutorCopy;
}

void ExecutorProgram::ReportTwoLines(std::string_view first, std::string_view second,
                                     BoxIcon icon) {
  ::ShowBox(first, second, static_cast<unsigned>(icon));
}

void ExecutorProgram::ReportProblem(std::string_view text) { ReportErrorAndQuit(text); }

const std::string& ExecutorProgram::SettingsPath() {
  LocateExecutorSettings(state_);
  return state_.SettingsPath;
}

// A print clears the progress window first, so that its line stands alone.
void ExecutorProgram::Announce(std::string_view line, bool print) {
  if (print) ConsoleClear();
  ConsoleWriteLine(line);
}

const ReportText& ExecutorProgram::TextOf(ReportId id) const { return ExecutorReportText(id); }

void ExecutorProgram::EndAfterBox() { ConsoleDone(); }

// COPY CON types into a text window at the top left; the copy commands show their
// progress in the small window that the display word places.
void ExecutorProgram::SetUpWindow(ReportId id, std::string_view title, bool open) {
  if (id == ReportId::kConsoleCopyHeading) {
    PrepareTextWindow(kTextWindowColumns, title);
  } else {
    PrepareProgressWindow(state_, title);
  }
  if (open) ConsoleOpen();
}
