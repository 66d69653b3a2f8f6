#include "commands/copy_reports.h"

#include "foundation/console.h"
#include "foundation/text.h"

namespace {

constexpr std::string_view kSizesDifferText =
    "There are different sizes for the SOURCE and TARGET files.\r"
    "The copy is inaccurate, probably due to insufficient free\r"
    "space, and I have now DELETED it. Please try again! ";
constexpr std::string_view kNoSpaceText = "Insufficent Space on Target Drive for this File!";

void WriteConsoleReport(CopyReport report, const CopyReportNames& names) {
  switch (report) {
    case CopyReport::kSourceNotFound:
      WriteTwoLines(InQuoteMarks(names.source), " I cannot find the above file! ");
      break;
    case CopyReport::kNoTarget:
      ConsoleWriteLine("No TARGET file name is supplied! ");
      break;
    case CopyReport::kSameFilesEarly:
      ConsoleWriteLine("Same Source and Target file names! ");
      break;
    case CopyReport::kSameFilesLate:
      WriteTwoLines(names.source + " --> " + names.target,
                    "Same Source and Target files! I will NOT copy.");
      break;
    case CopyReport::kNoSpace:
      WriteTwoLines(InQuoteMarks(FileNamePart(names.source)), kNoSpaceText);
      break;
    case CopyReport::kCannotOpenSource:
      WriteTwoLines(InQuoteMarks(names.source),
                    " I am unable to open the above file!\r"
                    " The file is marked READ ONLY and I\r"
                    " cannot reset the attribute for copying.\r"
                    " Please remove the write-protect tab, \r"
                    " and then try again. I will stop now. ");
      break;
    case CopyReport::kCannotCreateTarget:
      WriteTwoLines("ERROR", " I am unable to execute this File Copy ");
      break;
    case CopyReport::kTransferError:
      ConsoleWriteLine("An error has occured. Aborting ...");
      break;
    case CopyReport::kSizesDiffer:
      WriteTwoLines(FileNamePart(names.source), kSizesDifferText);
      break;
  }
}

void ShowBoxReport(CopyReport report, const CopyReportNames& names) {
  switch (report) {
    case CopyReport::kSourceNotFound:
      WarningBox(InQuoteMarks(names.source), " I cannot find the above file!");
      break;
    case CopyReport::kNoTarget:
      WarningBox("ERROR", "No TARGET filename is supplied!");
      break;
    case CopyReport::kSameFilesEarly:
      WarningBox("ERROR", "Same Source and Target files!\rI will NOT copy.");
      break;
    case CopyReport::kSameFilesLate:
      WarningBox(names.source + " --> " + names.target,
                 "Same Source and Target files!\rI will NOT copy.");
      break;
    case CopyReport::kNoSpace:
      WarningBox(InQuoteMarks(FileNamePart(names.source)), kNoSpaceText);
      break;
    case CopyReport::kCannotOpenSource:
      WarningBox(InQuoteMarks(names.source),
                 " I am unable to open the above file!\r"
                 " It is either locked by some other\r"
                 " process or the operating system is not\r"
                 " permitting access. I will stop now.");
      break;
    case CopyReport::kCannotCreateTarget:
      WarningBox("ERROR", " I am unable to execute this File Copy");
      break;
    case CopyReport::kTransferError:
      WarningBox("ERROR", "A disk read/write error has occured!");
      break;
    case CopyReport::kSizesDiffer:
      WarningBox(FileNamePart(names.source), kSizesDifferText);
      break;
  }
}

}  // namespace

std::string InQuoteMarks(std::string_view text) {
  std::string quoted = "\"";
  quoted.append(text);
  quoted += '"';
  return quoted;
}

void BeepForCopyReport(const CopyVariant& variant, CopyReport report) {
  if (variant.console_reports && report == CopyReport::kTransferError) return;
  MessageBeep(0);
}

void WriteCopyReport(const CopyVariant& variant, CopyReport report,
                     const CopyReportNames& names) {
  if (variant.console_reports) {
    WriteConsoleReport(report, names);
  } else {
    ShowBoxReport(report, names);
  }
}

void ShowCopyReport(const CopyVariant& variant, CopyReport report,
                    const CopyReportNames& names) {
  BeepForCopyReport(variant, report);
  WriteCopyReport(variant, report, names);
}
