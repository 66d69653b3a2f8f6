// The reports whose wording or form differs between the two programs. An engine names
// the report and the texts it is about; each program keeps the wording of all of them
// in one table (the shell's in shell/shell_reports.cc), filled in by ExpandReportText.
// Reports with one wording in both programs are written next to the code that makes
// them and shown through ReportTwoLines, ReportProblem or a box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class ReportId {
  // The single-file copy engine (first: the source, second: the target).
  kCopySourceNotFound,
  kCopyNoTarget,
  kCopySameFilesEarly,
  kCopySameFilesLate,
  kCopyNoSpace,
  kCopyCannotOpenSource,
  kCopyCannotCreateTarget,
  kCopyTransferError,
  kCopySizesDiffer,
  kCopyOverwriteQuestion,  // a question (first: the existing target)
  // The copy commands.
  kCopyWindow,  // the copy starts (first: the source; second: the target)
  kMoveWindow,
  kCopyNothingNamed,
  kCopySameSourceAndTarget,
  kCopyWildcardTarget,
  kCopyNoneThroughAlias,  // first: the source in the alias directory
  kCopyCount,             // first: the number of files copied
  kCopyFilesFound,        // the search found files to copy
  kMoveAllQuestion,       // a question (first: the source in quote marks; second: target)
  kMoveSomeQuestion,
  // The directory listing (first: the spec or the output file).
  kDirNoMemory,
  kDirCannotBeFound,
  kDirEmptyDirectory,
  kDirCannotFind,
  kDirTooManyFiles,  // a question
  kDirCannotCreateOutput,
  kDirCannotWriteOutput,
  // TYPEWRITE.
  kPrinterNotReady,
  // The tree commands (first: the pattern).
  kTreeDeltreeSyntax,
  kTreeSearching,
  // COPY CON (first: the file's name).
  kConsoleCopyOverwriteQuestion,  // a question
  kConsoleCopyHeading,            // the typing starts
  kConsoleCopyCreated,            // second: the number of lines
  // ADD: a read or write error of the transfer.
  kAddTransferError,
  // ATTRIB (first: the file or pattern; second: the attribute text).
  kAttribSyntax,
  kAttribCurrent,
  kAttribNew,
  // Pieces of the attribute text (through Wording): the gap before each attribute and
  // the word for ReadOnly in the current and in the new attributes.
  kAttribGap,
  kAttribReadOnlyCurrent,
  kAttribReadOnlyNew,
  // Starting a program (first: the verb; second: the program's full name).
  kProgramNotFound,
  kProgramLineTooLong,
  kProgramCannotRun,
  kProgramVanished,
  // WHO, YOU, ME (first: the credits text).
  kCredits,
  kCount,  // not a report: the number of reports
};

inline constexpr size_t kReportCount = static_cast<size_t>(ReportId::kCount);

// How a program shows one report.
enum class ReportForm {
  kNothing,     // the program stays silent
  kLine,        // one console line: `first`
  kTwoLines,    // two console lines (or a box in a program without a console)
  kBox,         // a box captioned `first`
  kWarningBox,  // the owned box with the exclamation icon
  kQuestion,    // a Yes/No box; only Yes counts
  kModalQuestion,
  kBoxAndEnd,    // a box, then the end of the program
  kErrorAndEnd,  // an "ERROR" box with `second`, then the end of the program
  kPlainBox,     // the box without the custom controls, captioned `first`
  // The command's own window gets `first` as its title and the size and place the
  // program gives the report; it opens with the first line written (kWindow) or at
  // once (kOpenWindow).
  kWindow,
  kOpenWindow,
  kPiece,  // no report: a piece of text another report is made of (Wording)
};

// One row of a program's table of reports. In `first` and `second`, "%1" and "%2"
// stand for the texts the report is about, "%n1" and "%n2" for their file-name parts.
struct ReportText {
  ReportId id;
  ReportForm form;
  bool beep;
  std::string_view first;   // the line, the first line or the caption
  std::string_view second;  // the second line or the box text
  unsigned icon = 0;        // box flags
};

// The template with the report's texts put in.
std::string ExpandReportText(std::string_view text, std::string_view first,
                             std::string_view second);
