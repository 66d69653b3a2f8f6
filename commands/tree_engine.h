// The directory-tree engine: walks a directory and everything below it, listing,
// finding, copying or deleting matching files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/program_interface.h"

// The directory table of one walk: at most 850 directories, each a full path of at
// most 67 characters. Directories beyond the 850th are not visited.
inline constexpr size_t kDirectoryTableCapacity = 850;
inline constexpr size_t kDirectoryTablePathMax = 67;

// One directory of a walk's table: its full path, held in a buffer of the table's
// path length rather than a string of its own.
class TreeDirectory {
 public:
  explicit TreeDirectory(std::string_view path);
  std::string_view Path() const { return {text_.data(), length_}; }
  std::string PathText() const { return std::string(Path()); }

 private:
  std::array<char, kDirectoryTablePathMax> text_{};
  uint8_t length_ = 0;
};
using DirectoryTable = std::vector<TreeDirectory>;

// Walks the tree in the given mode. True when the walk was stopped by ESC at a paging
// prompt or by a deletion that failed.
[[nodiscard]] bool TreeOperation(ProgramInterface& program, std::string_view pattern, std::string_view mode,
                   std::string_view argument);
// The directories below `start` (start included), depth first, at most 850 of at most
// 67 characters.
DirectoryTable ScanDirectoryTree(std::string_view start);
// The paths of a table, as texts.
std::vector<std::string> DirectoryPaths(const DirectoryTable& table);
// Creates every missing level of a directory path.
void MakeDirectoryPath(std::string_view path);
// The listing text of a packed DOS date-and-time stamp.
std::string FileDateTimeText(uint32_t stamp);
