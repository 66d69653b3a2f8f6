// The directory-tree engine: walks a directory and everything below it, listing,
// finding, copying or deleting matching files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/program_interface.h"

// The directory table of one walk: at most 850 directories, each a full path of at
// most 67 characters. Directories beyond the 850th are not visited.
inline constexpr size_t kDirectoryTableCapacity = 850;
inline constexpr size_t kDirectoryTablePathMax = 67;

// Walks the tree in the given mode. True when the walk was stopped by ESC at a paging
// prompt or by a deletion that failed.
[[nodiscard]] bool TreeOperation(ProgramInterface& program, std::string_view pattern, std::string_view mode,
                   std::string_view argument);
// The directories below `start` (start included), depth first, at most 850 of at most
// 67 characters.
std::vector<std::string> ScanDirectoryTree(std::string_view start);
// Creates every missing level of a directory path.
void MakeDirectoryPath(std::string_view path);
// The listing text of a packed DOS date-and-time stamp.
std::string FileDateTimeText(uint32_t stamp);
