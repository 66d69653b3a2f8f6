#include "commands/copy_reports.h"

#include <array>

#include "foundation/text.h"

namespace {

using enum ReportId;
using enum ReportForm;

// The boxed copy's reports: a beep, then the owned box with the exclamation icon. The
// sizes-differ report has no beep of its own: the engine beeps before it deletes the
// bad copy, whichever way it reports.
constexpr ReportText kBoxedCopyReports[] = {
    {kCopySourceNotFound, kWarningBox, true, "\"%1\"", " I cannot find the above file!"},
    {kCopyNoTarget, kWarningBox, true, "ERROR", "No TARGET filename is supplied!"},
    {kCopySameFilesEarly, kWarningBox, true, "ERROR",
     "Same Source and Target files!\rI will NOT copy."},
    {kCopySameFilesLate, kWarningBox, true, "%1 --> %2",
     "Same Source and Target files!\rI will NOT copy."},
    {kCopyNoSpace, kWarningBox, true, "\"%n1\"",
     "Insufficent Space on Target Drive for this File!"},
    {kCopyCannotOpenSource, kWarningBox, true, "\"%1\"",
     " I am unable to open the above file!\r"
     " It is either locked by some other\r"
     " process or the operating system is not\r"
     " permitting access. I will stop now."},
    {kCopyCannotCreateTarget, kWarningBox, true, "ERROR", " I am unable to execute this File Copy"},
    {kCopyTransferError, kWarningBox, true, "ERROR", "A disk read/write error has occured!"},
    {kCopySizesDiffer, kWarningBox, false, "%n1",
     "There are different sizes for the SOURCE and TARGET files.\r"
     "The copy is inaccurate, probably due to insufficient free\r"
     "space, and I have now DELETED it. Please try again! "},
};

const ReportText* BoxedCopyReport(ReportId id) {
  for (const ReportText& row : kBoxedCopyReports) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

std::string InQuoteMarks(std::string_view text) {
  std::string quoted = "\"";
  quoted.append(text);
  quoted += '"';
  return quoted;
}

void ShowCopyReport(ProgramInterface& program, const CopyVariant& variant, ReportId id,
                    const CopyReportNames& names) {
  if (variant.reports == CopyReports::kThroughProgram) {
    program.Report(id, names.source, names.target);
    return;
  }
  const ReportText* row = BoxedCopyReport(id);
  if (row == nullptr) return;  // the boxed copy has no such report
  if (row->beep) program.Beep();
  program.WarningBox(ExpandReportText(row->first, names.source, names.target),
                     ExpandReportText(row->second, names.source, names.target));
}
