/*
 * Implements the shared program interface over the console. A report looks up its row in the
 * program's table through TextOf, fills both lines with the two arguments, and lets the row's form
 * choose how they are shown. Confirm uses the same table for questions and asks system-modal for
 * kModalQuestion rows. The remaining methods forward to the free console, box, cursor and message
 * functions of the same names.
 */
#include "commands/console_program.h"

#include "foundation/console.h"

void ConsoleProgram::Report(ReportId id, std::string_view first, std::string_view second) {
  const ReportText& row = TextOf(id);
  const std::string one = ExpandReportText(row.first, first, second);
  const std::string two = ExpandReportText(row.second, first, second);
  // Only the second line is shown for an error row, and it returns before the row's own beep
  // below.
  if (row.form == ReportForm::kErrorAndEnd) {
    ReportProblem(two);  // with its own beep
    return;
  }
  if (row.beep) MessageBeep(0);
  switch (row.form) {
    case ReportForm::kNothing:
    case ReportForm::kQuestion:  // asked through Confirm, never shown as a report
    case ReportForm::kModalQuestion:
    case ReportForm::kErrorAndEnd:
      break;
    case ReportForm::kLine:
      ConsoleWriteLine(one);
      break;
    case ReportForm::kTwoLines:
      // The table stores the icon as a number; it becomes a BoxIcon here, while the free box
      // functions take it as stored.
      ReportTwoLines(one, two, static_cast<BoxIcon>(row.icon));
      break;
    // The :: prefix reaches the free console function, not this class's ShowBox override.
    case ReportForm::kBox:
      ::ShowBox(one, two, row.icon);
      break;
    case ReportForm::kWarningBox:
      ::WarningBox(one, two);
      break;
    case ReportForm::kBoxAndEnd:
      ::ShowBox(one, two, row.icon);
      // The program decides what follows the box; the base does nothing.
      EndAfterBox();
      break;
    case ReportForm::kPlainBox:
      ::PlainBox(one, two);
      break;
    case ReportForm::kWindow:
    case ReportForm::kOpenWindow:
      // kOpenWindow differs from kWindow only in asking for the window to be opened at once.
      SetUpWindow(id, one, row.form == ReportForm::kOpenWindow);
      break;
    case ReportForm::kPiece:  // shown as part of another report
      break;
  }
}

std::string ConsoleProgram::Wording(ReportId id, std::string_view first,
                                    std::string_view second) {
  return ExpandReportText(TextOf(id).first, first, second);
}

bool ConsoleProgram::Confirm(ReportId id, std::string_view first, std::string_view second) {
  const ReportText& row = TextOf(id);
  if (row.beep) MessageBeep(0);
  // Confirm never picks kPlain: a row is either system-modal or a plain yes/no.
  const Question kind =
      row.form == ReportForm::kModalQuestion ? Question::kSystemModal : Question::kYesNo;
  return Ask(kind, ExpandReportText(row.first, first, second),
             ExpandReportText(row.second, first, second));
}

void ConsoleProgram::Write(std::string_view text) { ConsoleWrite(text); }
void ConsoleProgram::WriteLine(std::string_view text) { ConsoleWriteLine(text); }
char ConsoleProgram::ReadKey() { return ConsoleReadKey(); }
std::string ConsoleProgram::ReadLine(size_t capacity) { return ConsoleReadLine(capacity); }

void ConsoleProgram::Beep() { MessageBeep(0); }

void ConsoleProgram::ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) {
  ::ShowBox(caption, text, static_cast<unsigned>(icon));
}

void ConsoleProgram::WarningBox(std::string_view caption, std::string_view text) {
  ::WarningBox(caption, text);
}

void ConsoleProgram::PlainBox(std::string_view caption, std::string_view text) {
  ::PlainBox(caption, text);
}

bool ConsoleProgram::Ask(Question kind, std::string_view caption, std::string_view text) {
  switch (kind) {
    case Question::kSystemModal:
      return AskYesNoModal(caption, text);
    case Question::kPlain:
      return AskYesNoPlain(caption, text);
    // kYesNo falls out of the switch to the ordinary yes/no question.
    case Question::kYesNo:
      break;
  }
  return AskYesNo(caption, text);
}

void ConsoleProgram::ProcessPendingMessages() { ::ProcessPendingMessages(); }
void ConsoleProgram::ShowWaitCursor() { ::ShowWaitCursor(); }
void ConsoleProgram::ShowArrowCursor() { ::ShowArrowCursor(); }
