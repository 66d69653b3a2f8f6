#include "shell/shell_program.h"

#include "foundation/console.h"

void ShellProgram::Report(ReportId id, std::string_view first, std::string_view second) {
  const ReportText& row = ShellReportText(id);
  const std::string one = ExpandReportText(row.first, first, second);
  const std::string two = ExpandReportText(row.second, first, second);
  if (row.beep) MessageBeep(0);
  switch (row.form) {
    case ReportForm::kNothing:
    case ReportForm::kQuestion:  // asked through Ask, never shown as a report
    case ReportForm::kModalQuestion:
      break;
    case ReportForm::kLine:
      ConsoleWriteLine(one);
      break;
    case ReportForm::kTwoLines:
      WriteTwoLines(one, two);
      break;
    case ReportForm::kBox:
    case ReportForm::kBoxAndEnd:  // the shell goes on after every report
      ::ShowBox(one, two, row.icon);
      break;
    case ReportForm::kWarningBox:
      ::WarningBox(one, two);
      break;
    case ReportForm::kErrorAndEnd:  // the shell goes on after every problem
      ReportLine(two);
      break;
  }
}

bool ShellProgram::Confirm(ReportId id, std::string_view first, std::string_view second) {
  const ReportText& row = ShellReportText(id);
  if (row.beep) MessageBeep(0);
  const std::string caption = ExpandReportText(row.first, first, second);
  const std::string text = ExpandReportText(row.second, first, second);
  if (row.form == ReportForm::kModalQuestion) return AskYesNoModal(caption, text);
  return AskYesNo(caption, text);
}

void ShellProgram::ReportTwoLines(std::string_view first, std::string_view second, BoxIcon) {
  WriteTwoLines(first, second);
}

void ShellProgram::ReportProblem(std::string_view text) { ReportLine(text); }

void ShellProgram::Write(std::string_view text) { ConsoleWrite(text); }
void ShellProgram::WriteLine(std::string_view text) { ConsoleWriteLine(text); }
char ShellProgram::ReadKey() { return ConsoleReadKey(); }
std::string ShellProgram::ReadLine(size_t capacity) { return ConsoleReadLine(capacity); }

void ShellProgram::Beep() { MessageBeep(0); }

void ShellProgram::ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) {
  ::ShowBox(caption, text, static_cast<unsigned>(icon));
}

void ShellProgram::WarningBox(std::string_view caption, std::string_view text) {
  ::WarningBox(caption, text);
}

bool ShellProgram::Ask(Question kind, std::string_view caption, std::string_view text) {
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

void ShellProgram::Announce(std::string_view line, bool) { ConsoleWriteLine(line); }
void ShellProgram::ProcessPendingMessages() { ::ProcessPendingMessages(); }
void ShellProgram::ShowWaitCursor() { ::ShowWaitCursor(); }
void ShellProgram::ShowArrowCursor() { ::ShowArrowCursor(); }
