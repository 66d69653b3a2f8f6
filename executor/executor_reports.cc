// Every report of NUVRUN whose wording differs from the shell's, in one table: message
// boxes where the shell writes console lines.
#include <array>

#include "executor/executor_program.h"

namespace {

using enum ReportId;
using enum ReportForm;

constexpr unsigned kStop = 0x10;
constexpr unsigned kExclamation = 0x30;
constexpr unsigned kInformation = 0x40;

constexpr ReportText kExecutorReports[] = {
    {kCopySourceNotFound, kBox, true, "\"%1\"", " I cannot find the above file! ",
     kExclamation},
    {kCopyNoTarget, kBox, true, "ERROR", " No TARGET file name is supplied! ", kExclamation},
    {kCopySameFilesEarly, kBox, true, "ERROR", " Same Source and Target file names! ",
     kExclamation},
    {kCopySameFilesLate, kBox, true, "%n1 --> %n2",
     "Same Source and Target files! \r I will NOT copy.", kExclamation},
    {kCopyNoSpace, kBox, true, "\"%n1\"", "Insufficent Space on Target Drive for this File!",
     kExclamation},
    {kCopyCannotOpenSource, kWarningBox, true, "\"%1\"",
     " I am unable to open the above file!\r"
     " The file is marked READ ONLY and I\r"
     " cannot reset the attribute for copying.\r"
     " Please remove the write-protect tab, \r"
     " and then try again. I will stop now. "},
    {kCopyCannotCreateTarget, kBox, true, "ERROR", " I am unable to execute this File Copy ",
     kExclamation},
    {kCopyTransferError, kBox, true, "ERROR", " Error encountered copying file! ", kStop},
    {kCopySizesDiffer, kWarningBox, false, "%n1",  // beeped before the delete
     "There are different sizes for the SOURCE and TARGET files.\r"
     "The copy is inaccurate, probably due to insufficient free\r"
     "space, and I have now DELETED it. Please try again! "},
    {kCopyOverwriteQuestion, kQuestion, true, "\"%1\"",
     "This file already exists! Should I\r        OVERWRITE it?"},
    {kCopyNothingNamed, kBox, true, "ERROR", " The file to be copied is not specified ",
     kExclamation},
    {kCopySameSourceAndTarget, kBox, true, "ERROR", "Same Source and Target File!",
     kExclamation},
    {kCopyWildcardTarget, kBox, true, "ERROR", "Do Not use Wildcards in Target File Name!",
     kExclamation},
    {kCopyNoneThroughAlias, kBox, true, "%1", " I cannot any file of the above description ",
     kExclamation},
    {kCopyCount, kNothing, false, "", ""},
    {kCopyFilesFound, kLine, false, "Scanning Directories. Please Wait ... ", ""},
    {kMoveAllQuestion, kQuestion, true, "MOVE %1 to %2",
     "All the files WILL be deleted after copying!\r Should I continue anyway?"},
    {kMoveSomeQuestion, kQuestion, true, "MOVE %1 to %2",
     "These files WILL be deleted after copying!\r Should I continue anyway?"},
    {kDirNoMemory, kBoxAndEnd, true, "Memory Error",
     "Insufficient memory for directory listing", kExclamation},
    {kDirCannotBeFound, kBoxAndEnd, true, "\"%1\"", "The above Directory cannot be found ",
     kExclamation},
    {kDirEmptyDirectory, kNothing, false, "", ""},  // the directory is listed whole
    {kDirCannotFind, kBoxAndEnd, true, "%1", "I cannot find any match", kExclamation},
    {kDirTooManyFiles, kQuestion, true, "Too Many Files!",
     "There are more FILES/DIRECTORIES than\rI can display. Should I continue?"},
    {kDirCannotCreateOutput, kBoxAndEnd, false, "ERROR",
     "I am unable to create the output file!", kExclamation},
    {kDirCannotWriteOutput, kErrorAndEnd, false, "", "I am unable to write to %1"},
    {kPrinterNotReady, kNothing, false, "", ""},  // the program just ends
    {kTreeDeltreeSyntax, kBox, true, "\"DELTREE\"", "Syntax = \rDELTREE <directoryname>",
     kInformation},
    // Three lines: the pattern, the wait, and an empty one.
    {kTreeSearching, kLine, false,
     "SEEK filespec : %1\rScanning subdirectories. Please wait patiently ... \r", ""},
};

constexpr bool InIdOrder() {
  if (std::size(kExecutorReports) != kReportCount) return false;
  for (size_t i = 0; i < std::size(kExecutorReports); ++i) {
    if (static_cast<size_t>(kExecutorReports[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "one row per report, in the order of ReportId");

}  // namespace

const ReportText& ExecutorReportText(ReportId id) {
  return kExecutorReports[static_cast<size_t>(id)];
}
