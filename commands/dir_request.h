// Everything of a directory listing before it is written, the same in both programs:
// the argument read, the place chosen, the directory searched into the tables, and
// the question when it holds more entries than a listing sorts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/dir_output.h"
#include "commands/dir_place.h"
#include "commands/dir_variant.h"
#include "commands/program_interface.h"
#include "foundation/guards.h"

struct DirRequest {
  enum class Next {
    kDone,     // a refusal was reported (or ended the program)
    kRefused,  // the user would not list more entries than can be sorted
    kTree,     // /S: the tree listing of `place.pattern` follows
    kList,     // `listing` is ready to be written
  };
  Next next = Next::kDone;
  DirPlace place;
  DirListing listing;
  std::optional<std::string> output_file;  // nothing: the console
};

// Reads `argument` and searches the place it names. The hourglass shows while the
// directory is read and the arrow is back before any report or question. `guard`
// holds the directory that was current; the listing may have left it for the listed
// one, which the program's output may need.
[[nodiscard]] DirRequest PrepareDirListing(ProgramInterface& program, std::string_view argument,
                                           const DirVariant& variant,
                                           CurrentDirectoryGuard& guard);
