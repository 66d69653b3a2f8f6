// Every report of the shell whose wording differs from the executor's, in one table.
#include <array>

#include "commands/system_info.h"
#include "foundation/console.h"
#include "shell/shell_program.h"

namespace {

using enum ReportId;
using enum ReportForm;

// The text of kCopySizesDiffer, named apart so its row stays short. As in every text of the table,
// \r separates the lines of the shown message, so this one shows as three lines.
constexpr std::string_view kSizesDiffer =
    "There are different sizes for the SOURCE and TARGET files.\r"
    "The copy is inaccurate, probably due to insufficient free\r"
    "space, and I have now DELETED it. Please try again! ";

// There is one row per ReportId, found by the id's value. Each row holds the id, its ReportForm (a
// line, two lines, a question, a box, nothing and so on), a flag, the first and second text, and
// an icon for kBox. kNothing rows with empty texts keep their place, so later rows stay at their
// index. Placeholders such as %1 and %2 mark where the report's values go, and \r splits a text
// into lines.
constexpr ReportText kShellReports[] = {
    {kCopySourceNotFound, kTwoLines, true, "\"%1\"", " I cannot find the above file! "},
    {kCopyNoTarget, kLine, true, "No TARGET file name is supplied! ", ""},
    {kCopySameFilesEarly, kLine, true, "Same Source and Target file names! ", ""},
    {kCopySameFilesLate, kTwoLines, true, "%1 --> %2",
     "Same Source and Target files! I will NOT copy."},
    {kCopyNoSpace, kTwoLines, true, "\"%n1\"", "Insufficent Space on Target Drive for this File!"},
    {kCopyCannotOpenSource, kTwoLines, true, "\"%1\"",
     " I am unable to open the above file!\r"
     " The file is marked READ ONLY and I\r"
     " cannot reset the attribute for copying.\r"
     " Please remove the write-protect tab, \r"
     " and then try again. I will stop now. "},
    {kCopyCannotCreateTarget, kTwoLines, true, "ERROR", " I am unable to execute this File Copy "},
    {kCopyTransferError, kLine, false, "An error has occured. Aborting ...", ""},
    {kCopySizesDiffer, kTwoLines, false, "%n1", kSizesDiffer},  // beeped before the delete
    {kCopyOverwriteQuestion, kQuestion, true, "\"%1\"",
     " This file already exists! Should I\r        OVERWRITE it?"},
    {kCopyWindow, kNothing, false, "", ""},  // the console is the window
    {kMoveWindow, kNothing, false, "", ""},
    {kCopyNothingNamed, kLine, true, "The file to be copied is not specified ", ""},
    {kCopySameSourceAndTarget, kLine, true, "Same Source and Target File!", ""},
    {kCopyWildcardTarget, kLine, true, "Do Not use Wildcards in Target File Name!", ""},
    {kCopyNoneThroughAlias, kTwoLines, true, "%1", " I cannot any file of the above description "},
    {kCopyCount, kLine, false, "%1 file(s) copied.", ""},
    {kCopyFilesFound, kNothing, false, "", ""},
    {kMoveAllQuestion, kModalQuestion, true, "MOVE %1 to %2",
     "All the files WILL be deleted after copying!\r Should I continue anyway?"},
    {kMoveSomeQuestion, kModalQuestion, true, "MOVE %1 to %2",
     "These files WILL be deleted after copying!\r Should I continue anyway?"},
    {kDirNoMemory, kTwoLines, true, "Memory Error", "Insufficient memory for directory listing"},
    {kDirCannotBeFound, kLine, true, "%1 cannot be found", ""},
    {kDirEmptyDirectory, kLine, false, "%1 is an empty directory", ""},
    {kDirCannotFind, kLine, true, "I cannot find %1", ""},
    {kDirTooManyFiles, kModalQuestion, true, "Too Many Files!",
     "There are more FILES/DIRECTORIES than I can display. Should I continue?"},
    {kDirCannotCreateOutput, kTwoLines, false, "ERROR", "I am unable to create the output file!"},
    {kDirCannotWriteOutput, kErrorAndEnd, false, "", "I am unable to write to %1"},
    {kPrinterNotReady, kLine, true, "The Printer is not ready!", ""},
    {kTreeDeltreeSyntax, kBox, true, "\"DELTREE\"", "Syntax = \rDELTREE <directoryname> ",
     kMbIconAsterisk},
    {kTreeSearching, kLine, false, "Scanning subdirectories. Please wait patiently ... ", ""},
    {kConsoleCopyOverwriteQuestion, kQuestion, true, "\"%1\"",
     " This file already exists! Should I\r        OVERWRITE it?"},
    // Four lines: the name, how to end, a rule and an empty one.
    {kConsoleCopyHeading, kLine, false,
     "Enter the text for file: %1\rType a DOT (\".\") on an empty line to finish.\r"
     "-----------------------\r",
     ""},
    {kConsoleCopyCreated, kLine, false, "%1 created, with %2 lines of text", ""},
    {kAddTransferError, kLine, false, "An error has occured. Aborting ...", ""},
    {kAttribSyntax, kTwoLines, true, "ATTRIB",
     "Syntax = ATTRIB  [<operator><attr>] <Filename>\r"
     "Operator = \"+\"  or  \"-\";   Attr = H, R, S, or A \r"
     "e.g. ATTRIB +R READONLY.TXT;  ATTRIB -RHS XSYS.SYS"},
    {kAttribCurrent, kTwoLines, false, "%1", "Current Attributes = %2"},
    {kAttribNew, kTwoLines, false, "%1", "New Attributes = %2"},
    {kAttribGap, kPiece, false, "  ", ""},
    {kAttribReadOnlyCurrent, kPiece, false, "Read-Only;", ""},
    {kAttribReadOnlyNew, kPiece, false, "Read Only;", ""},
    {kProgramNotFound, kTwoLines, true, "\"%1\"", "This command cannot be found"},
    {kProgramLineTooLong, kTwoLines, true, "\"%1\"", "The command line is too long."},
    {kProgramCannotRun, kTwoLines, true, "%2",
     "I am unable to run above command. This \ris probably due to memory allocation by\r"
     "Windows. Try Program Managers \"RUN\"."},
    {kProgramVanished, kLine, true, "\"%1\". Command not found.", ""},
    {kCredits, kPlainBox, true, kCreditsCaption, "%1"},
};

// The table in the order of the ids, checked when the program is built.
constexpr bool InIdOrder() {
  // A missing or extra row would shift every later report onto the wrong id, so the row count must
  // equal kReportCount first.
  if (std::size(kShellReports) != kReportCount) return false;
  for (size_t i = 0; i < std::size(kShellReports); ++i) {
    // Each row's id must equal its index. For example, the row at index 3 must be
    // kCopySameFilesLate, so a swapped pair fails the build instead of showing the wrong wording.
    if (static_cast<size_t>(kShellReports[i].id) != i) return false;
  }
  return true;
}
// This is evaluated at compile time, so a table out of order stops the build, and ShellReportText
// can index the table without searching it.
static_assert(InIdOrder(), "one row per report, in the order of ReportId");

}  // namespace

// Returns a reference into the constexpr table, which lives for the whole program. The
// static_assert above ensures that the row found carries the same id.
const ReportText& ShellReportText(ReportId id) { return kShellReports[static_cast<size_t>(id)]; }
