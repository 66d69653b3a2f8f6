// Where the two programs' directory listings differ, as data (in the manner of the
// copy engine's variants): the line format, how the listing is written, and a few
// rules of the search.
#pragma once

#include "commands/dir_format.h"
#include "commands/dir_output.h"

struct DirVariant {
  DirFormat format;
  DirOutputStyle output;
  bool wide_allowed = true;  // /W and the program's wide setting
  // The directory is searched twice: first to count, then to fill tables taken for
  // exactly that count. Otherwise tables of the sorted sizes are taken first.
  bool count_first = false;
  // A directory part that cannot be entered is looked up as a directory alias.
  bool alias_for_directory_part = false;
  // A directory in which nothing matches is listed whole instead of reported empty.
  bool empty_directory_listed = false;
};

inline constexpr DirVariant kShellDir{
    .format = kShellDirFormat,
    .output = kShellDirOutput,
    .wide_allowed = true,
    .count_first = false,
    .alias_for_directory_part = false,
    .empty_directory_listed = false,
};

inline constexpr DirVariant kExecutorDir{
    .format = kExecutorDirFormat,
    .output = kExecutorDirOutput,
    .wide_allowed = false,
    .count_first = true,
    .alias_for_directory_part = true,
    .empty_directory_listed = true,
};
