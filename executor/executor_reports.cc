// Every report of NUVRUN whose wording differs from the shell's, in one table: message
// boxes where the shell writes console lines.
#include <array>

#include "commands/system_info.h"
#include "executor/executor_program.h"

namespace {

using enum ReportId;
using enum ReportForm;

// These are the icon values carried in the last field of box rows. Warning, question, line,
// window, piece and kNothing rows leave that field out.
constexpr unsigned kStop = 0x10;
constexpr unsigned kExclamation = 0x30;
constexpr unsigned kInformation = 0x40;

// Holds the executor's wording of every report, indexed by ReportId. Each row gives the id, its
// form, a flag, the caption or line text, the body text and, for kBox and kBoxAndEnd rows, an
// icon. kNothing rows carry empty texts. The same wording can appear under two ids, as with the
// overwrite question of COPY and of COPY CON, because every id needs a row of its own. Reordering
// rows, or adding a ReportId without a row, fails the static_assert below at compile time.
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
    {kCopyWindow, kWindow, false, "Copy %1 --> %2", ""},  // the progress window
    {kMoveWindow, kWindow, false, "MOVE %1 --> %2", ""},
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
    {kConsoleCopyOverwriteQuestion, kQuestion, true, "\"%1\"",
     "This file already exists! Should I\r        OVERWRITE it?"},
    {kConsoleCopyHeading, kOpenWindow, false, "Text File: %1", ""},  // no heading lines
    {kConsoleCopyCreated, kBox, false, "Information", "%1 created, with %2 lines of text",
     kInformation},
    {kAddTransferError, kNothing, false, "", ""},  // B keeps what was appended
    {kAttribSyntax, kBox, true, "ATTRIB",
     "Syntax = \rATTRIB  [<operator><attr>] <Filename>\r"
     "Operator = \"+\"  or  \"-\";   Attr = H, R, S, or A \r"
     "e.g. ATTRIB   +R    READONLY.TXT",
     0},
    {kAttribCurrent, kBox, false, "%1", "Current Attributes = %2", kInformation},
    {kAttribNew, kBox, false, "%1", "New Attributes = %2", kInformation},
    {kAttribGap, kPiece, false, " ", ""},
    {kAttribReadOnlyCurrent, kPiece, false, "Read-Only;", ""},
    {kAttribReadOnlyNew, kPiece, false, "Read-Only;", ""},
    {kProgramNotFound, kBox, true, "\"%1\"", "This command cannot be found", kExclamation},
    {kProgramLineTooLong, kBox, true, "\"%1\"", "The command line is too long.", kExclamation},
    {kProgramCannotRun, kBox, true, "%2",
     "I am unable to run above command. This \ris probably due to memory allocation by\r"
     "Windows. Try Program Managers \"RUN\".",
     0},
    {kProgramVanished, kBox, true, "%1", "This command cannot be found.", kExclamation},
    {kCredits, kWarningBox, false, kCreditsCaption, "%1"},  // no beep
};

// Checked at compile time: the table has exactly kReportCount rows, and row i carries the id whose
// value is i. This is what lets ExecutorReportText index the table without searching.
constexpr bool InIdOrder() {
  // A missing or extra row fails here, before any id is compared.
  if (std::size(kExecutorReports) != kReportCount) return false;
  for (size_t i = 0; i < std::size(kExecutorReports); ++i) {
    // Catches a misplaced or duplicated row. For example, if rows 3 and 4 were swapped, row 3
    // would hold the id of value 4 and the check would return false.
    if (static_cast<size_t>(kExecutorReports[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "one row per report, in the order of ReportId");

}  // namespace

// The enum's value is used directly as the index, with no check at run time. The static_assert
// makes every declared ReportId land on its own row.
const ReportText& ExecutorReportText(ReportId id) {
  return kExecutorReports[static_cast<size_t>(id)];
}
