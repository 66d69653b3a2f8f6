/*
 * Maps the mode text, trimmed and upper-cased, and its argument to a TreeRequest; any mode other
 * than DELETE or COPY leaves the default listing.
 */
#include "commands/tree_mode.h"

#include <vector>

#include "foundation/limits.h"
#include "foundation/text.h"

TreeRequest ChooseTreeMode(std::string_view mode_text, std::string_view argument) {
  const std::string mode = Trim(UpperCase(Limit(mode_text, kCommandLineMax)));
  const std::string arg = Limit(argument, kCommandLineMax);
  TreeRequest request;
  if (mode == "DELETE") {
    // The argument is neither trimmed nor upper-cased here, so "delete-tree" gives a plain delete.
    request.mode = arg == "DELETE-TREE" ? TreeMode::kTreeRemoval : TreeMode::kDelete;
  } else if (mode == "COPY") {
    const std::vector<std::string> words = SplitUpperWords(arg);
    if (words.empty()) {
      request.copy_without_target = true;
    } else {
      request.target = Trim(words[0]);
      // Only the second word can ask for recursion; any later words are ignored.
      const bool recursive = words.size() >= 2 && Trim(UpperCase(words[1])) == "/S";
      request.mode = recursive ? TreeMode::kRecursiveCopy : TreeMode::kFlatCopy;
    }
  }
  return request;
}
