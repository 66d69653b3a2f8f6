// A command line on its way through the reader.
#pragma once

#include <string>

// `line` is upper-cased and trimmed, as the commands read it; `typed` is the same line
// trimmed in the case in which it was typed, for the programs that care about case.
struct ReaderLine {
  std::string line;
  std::string typed;
};
