// The switches and the output file of a DIR argument.
#pragma once

#include <optional>
#include <string>

#include "commands/dir_sort_keys.h"
#include "foundation/words.h"

struct DirSwitches {
  bool lower = false;           // /L
  bool subdirectories = false;  // /S
  bool wide = false;            // /W
  bool by_size = false;         // /OS
  bool by_date = false;         // /OD
  bool by_extension = false;    // /OE
};

// Reads every word that starts with "/": its second character decides; after "/O"
// only the very next character counts (so /O:S and /ON change nothing).
DirSwitches ReadDirSwitches(const WordList& words);
// Size wins over date, date over extension; the default is the name.
DirOrder OrderOf(const DirSwitches& switches);
// The file after the last ">" word that has a word after it, when there are at
// least three words; nothing means the console.
std::optional<std::string> DirOutputFile(const WordList& words);
