// Turning a listing's tables of entries into its lines, sorted. The two programs show
// the same columns in two formats: the shell's sizes in bytes on lines of 49
// characters (or the wide items), and the executor's sizes in kilobytes on lines of 46.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "commands/dir_columns.h"
#include "commands/dir_switches.h"
#include "commands/dir_tables.h"

struct DirFormat {
  size_t line_max = kDirLineMax;
  bool kilobytes = false;  // the size column in kilobytes
  // How many entries of each table are sorted; further ones follow in the order they
  // were found, and finding more asks the user first.
  DirCounts sorted;
};

inline constexpr DirFormat kShellDirFormat{kDirLineMax, false, {512, 1300}};
inline constexpr DirFormat kExecutorDirFormat{kDirShortLineMax, true, {512, 1380}};

// The listing line of `entry`: name, attribute, size and date-time columns.
std::string DirLine(const ListedEntry& entry, const DirFormat& format, bool lower);

// What is shown for each entry, directories first, in the order shown.
struct DirLines {
  std::vector<std::string> directories;
  std::vector<std::string> files;
};
// The lines (the wide items with /W) of both tables, each sorted in ascending byte
// order of its keys; directories always by name.
DirLines FormatDirTables(const DirTables& tables, const DirFormat& format,
                         const DirSwitches& switches);
