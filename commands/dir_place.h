// Where a DIR listing is taken from: the directory, the pattern searched in it and
// the header that names it. Both programs choose it by the same rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/words.h"

struct DirPlace {
  std::string directory;  // the listed directory
  std::string pattern;    // directory + mask, searched (at most 79)
  std::string header;     // " Directory of " + the pattern (at most 79)
};

// Changes into the spec, or else into its directory part (the current directory when
// it has none; a directory part with wildcards is the mask). Nothing when that
// directory cannot be entered.
std::optional<DirPlace> ChooseDirPlace(const std::string& spec);
// The place of `directory` (the current one, as DOS reports it) and `mask`: "*.*" for
// none, upper case, without a leading "\".
DirPlace DirPlaceOf(const std::string& directory, std::string mask);
// A spec that names a directory alias of `settings_path`: the alias's directory, with
// word 2 of the argument as the mask when it is a name. Nothing when there is no such
// alias or its directory does not exist. The header has no leading blank.
std::optional<DirPlace> AliasDirPlace(const std::string& spec, const WordList& words,
                                      std::string_view settings_path);
// The spec's directory part taken as a directory alias of `settings_path`: changes into
// the alias's directory and keeps the spec's name part as the mask. Nothing when there
// is no such alias or its directory cannot be entered.
std::optional<DirPlace> DirectoryPartAliasPlace(const std::string& spec,
                                                std::string_view settings_path);
// All of `directory` ("*.*"); the header has no leading blank.
DirPlace WholeDirectoryPlace(const std::string& directory);
