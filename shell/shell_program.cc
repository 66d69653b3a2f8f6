/*
 * Routes ShellProgram's reports to console lines and its texts to ShellReportText.
 */
#include "shell/shell_program.h"

#include "foundation/console.h"

// The icon is dropped, because the console shows none.
void ShellProgram::ReportTwoLines(std::string_view first, std::string_view second, BoxIcon) {
  WriteTwoLines(first, second);
}

void ShellProgram::ReportProblem(std::string_view text) { ReportLine(text); }

void ShellProgram::Announce(std::string_view line, bool) { ConsoleWriteLine(line); }

const ReportText& ShellProgram::TextOf(ReportId id) const { return ShellReportText(id); }
