#include "executor/executor_program.h"

#include "executor/endings.h"
#include "foundation/console.h"

ExecutorProgram::ExecutorProgram(ExecutorState& state) : state_(state) {
  settings_.ConfirmOverwrites = state.ConfirmOverwrites;
  settings_.FileCopy = kExecutorCopy;
}

void ExecutorProgram::Report(ReportId id, std::string_view first, std::string_view second) {
  const ReportText& row = ExecutorReportText(id);
  const std::string one = ExpandReportText(row.first, first, second);
  const std::string two = ExpandReportText(row.second, first, second);
  if (row.form == ReportForm::kErrorAndEnd) ReportErrorAndQuit(two);  // beeps itself
  if (row.beep) MessageBeep(0);
  switch (row.form) {
    case ReportForm::kNothing:
    case ReportForm::kQuestion:  // asked through Confirm
    case ReportForm::kModalQuestion:
    case ReportForm::kErrorAndEnd:
      break;
    case ReportForm::kLine:
      ConsoleWriteLine(one);
      break;
    case ReportForm::kTwoLines:
    case ReportForm::kBox:
      ::ShowBox(one, two, row.icon);
      break;
    case ReportForm::kWarningBox:
      ::WarningBox(one, two);
      break;
    case ReportForm::kBoxAndEnd:
      ::ShowBox(one, two, row.icon);
      ConsoleDone();
  }
}

bool ExecutorProgram::Confirm(ReportId id, std::string_view first, std::string_view second) {
  const ReportText& row = ExecutorReportText(id);
  if (row.beep) MessageBeep(0);
  const std::string caption = ExpandReportText(row.first, first, second);
  const std::string text = ExpandReportText(row.second, first, second);
  if (row.form == ReportForm::kModalQuestion) return AskYesNoModal(caption, text);
  return AskYesNo(caption, text);
}

void ExecutorProgram::ReportTwoLines(std::string_view first, std::string_view second,
                                     BoxIcon icon) {
  ::ShowBox(first, second, static_cast<unsigned>(icon));
}

void ExecutorProgram::ReportProblem(std::string_view text) { ReportErrorAndQuit(text); }

void ExecutorProgram::Write(std::string_view text) { ConsoleWrite(text); }
void ExecutorProgram::WriteLine(std::string_view text) { ConsoleWriteLine(text); }
char ExecutorProgram::ReadKey() { return ConsoleReadKey(); }
std::string ExecutorProgram::ReadLine(size_t capacity) { return ConsoleReadLine(capacity); }

void ExecutorProgram::Beep() { MessageBeep(0); }

void ExecutorProgram::ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) {
  ::ShowBox(caption, text, static_cast<unsigned>(icon));
}

void ExecutorProgram::WarningBox(std::string_view caption, std::string_view text) {
  ::WarningBox(caption, text);
}

bool ExecutorProgram::Ask(Question kind, std::string_view caption, std::string_view text) {
  switch (kind) {
    case Question::kSystemModal:
      return AskYesNoModal(caption, text);
    case Question::kPlain:
      return AskYesNoPlain(caption, text);
    case Question::kYesNo:
      break;
  }
  return AskYesNo(caption, text);
}

const std::string& ExecutorProgram::SettingsPath() {
  LocateExecutorSettings(state_);
  return state_.SettingsPath;
}

// A print clears the progress window first, so that its line stands alone.
void ExecutorProgram::Announce(std::string_view line, bool print) {
  if (print) ConsoleClear();
  ConsoleWriteLine(line);
}

void ExecutorProgram::ProcessPendingMessages() { ::ProcessPendingMessages(); }
void ExecutorProgram::ShowWaitCursor() { ::ShowWaitCursor(); }
void ExecutorProgram::ShowArrowCursor() { ::ShowArrowCursor(); }
