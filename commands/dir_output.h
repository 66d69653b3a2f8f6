// Writing a finished directory listing: to the console with its page prompt, or to a
// file. The entries are formatted here, as they are written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dir_format.h"
#include "commands/dir_switches.h"
#include "commands/dir_tables.h"
#include "commands/program_interface.h"

struct DirListing {
  std::string header;  // " Directory of C:\WORK\*.*"
  DirTables tables;
  DirSwitches switches;  // the order, /L and (in the shell) the wide format
  int64_t bytes_free = 0;
  std::string label;  // the drive's volume label, "" for none
  char drive = 'C';   // the drive of the listed directory
};

// Where the two programs' listings are written differently.
enum class DirSummary {
  kShell,     // counts, free space and "Volume label of drive" everywhere
  kExecutor,  // the shell's counts in the window; a sentence each in a file
};
struct DirOutputStyle {
  // The shell writes an empty line and the header first; the executor's window shows
  // the header as its title.
  bool header_on_console = true;
  std::string_view page_prompt;
  std::string_view file_header_prefix;  // before the header in a file
  // One more line end after the entries in a file: the end of the last wide row, or
  // an empty line after a normal listing.
  bool file_line_end_after_entries = true;
  DirSummary summary = DirSummary::kShell;
};

inline constexpr DirOutputStyle kShellDirOutput{
    true, "Press ENTER to continue or ESC to end ... ", "", true, DirSummary::kShell};
inline constexpr DirOutputStyle kExecutorDirOutput{
    false, "Press ENTER to continue or ESC to CLOSE ... ", "DIRECTORY OF ", false,
    DirSummary::kExecutor};

// The lines after the entries.
std::vector<std::string> DirSummaryLines(const DirListing& listing, DirSummary summary,
                                         bool to_file);
// Pages every `page_lines` counted lines. False when the user ended the listing with
// ESC at a page prompt (there is no summary then).
[[nodiscard]] bool WriteDirListingToConsole(ProgramInterface& program,
                                            const DirListing& listing,
                                            const DirFormat& format,
                                            const DirOutputStyle& style, int page_lines);
// Replaces `file` (a name relative to the current directory) with the listing. A
// listing that cannot be written completely is reported and not left behind.
void WriteDirListingToFile(ProgramInterface& program, const DirListing& listing,
                           const DirFormat& format, const DirOutputStyle& style,
                           const std::string& file);
