// The problems the single-file copy engine reports. A copy that reports through its
// program hands the report to the program's table (the shell writes console lines);
// the boxed copy shows the boxes below, the same in every program.
#pragma once

#include <string>
#include <string_view>

#include "commands/copy_variant.h"
#include "commands/program_interface.h"

// `source` and `target` as the engine holds them when the problem shows.
struct CopyReportNames {
  std::string source;
  std::string target;
};

// The report `id` (one of the kCopy... reports of the engine), with its beep.
void ShowCopyReport(ProgramInterface& program, const CopyVariant& variant, ReportId id,
                    const CopyReportNames& names);

// S with a double quote before and after.
std::string InQuoteMarks(std::string_view text);
