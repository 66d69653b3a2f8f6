// What a tree walk does with each matching entry, chosen from its mode text and
// argument.
#pragma once

#include <string>
#include <string_view>

enum class TreeMode { kListing, kFlatCopy, kRecursiveCopy, kDelete, kTreeRemoval };

struct TreeRequest {
  TreeMode mode = TreeMode::kListing;
  std::string target;             // copy modes: the target directory, upper case
  bool copy_without_target = false;  // "COPY" with nothing to copy to: a listing
};

// "COPY" with a target (and "/S" as its second word for the recursive copy), "COPY"
// without one (a listing), "DELETE" with "DELETE-TREE" (tree removal), "DELETE",
// anything else (a listing).
TreeRequest ChooseTreeMode(std::string_view mode_text, std::string_view argument);
