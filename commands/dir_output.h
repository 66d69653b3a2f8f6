// Writing a finished DIR listing: to the console with its page prompt, or to a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/dir_tables.h"
#include "commands/program_interface.h"

struct DirListing {
  std::string header;    // " Directory of C:\WORK\*.*"
  DirTables tables;      // sorted
  bool wide = false;
  int64_t bytes_free = 0;
  std::string label;     // the drive's volume label, "" for none
  char drive = 'C';      // the drive of the listed directory
};

// The entry count and total size, the free space, and the label line when there is
// a label.
std::vector<std::string> DirSummaryLines(const DirListing& listing);
// Pages every 20 counted lines; ESC at the prompt ends the listing without summary.
void WriteDirListingToConsole(ProgramInterface& program, const DirListing& listing);
// Replaces `file` (a name relative to the current directory) with the listing. A
// listing that cannot be written completely is reported and not left behind.
void WriteDirListingToFile(ProgramInterface& program, const DirListing& listing,
                           const std::string& file);
