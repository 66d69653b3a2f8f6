// The problems the copy engine reports, in the console and the box wording.
#pragma once

#include <string>
#include <string_view>

#include "commands/copy_variant.h"

enum class CopyReport {
  kSourceNotFound,
  kNoTarget,
  kSameFilesEarly,
  kSameFilesLate,
  kNoSpace,
  kCannotOpenSource,
  kCannotCreateTarget,
  kTransferError,
  kSizesDiffer,
};

// `source` and `target` as the engine holds them when the problem shows.
struct CopyReportNames {
  std::string source;
  std::string target;
};

// The beep that opens a report (the console's transfer error has none).
void BeepForCopyReport(const CopyVariant& variant, CopyReport report);
// The report itself, without its beep.
void WriteCopyReport(const CopyVariant& variant, CopyReport report,
                     const CopyReportNames& names);
// Beep, then the report.
void ShowCopyReport(const CopyVariant& variant, CopyReport report,
                    const CopyReportNames& names);

// S with a double quote before and after.
std::string InQuoteMarks(std::string_view text);
