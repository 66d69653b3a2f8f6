// The two tables of a directory listing: its subdirectories and its files, each entry
// as the search found it. Both programs fill them the same way and format them only
// when the listing is written (commands/dir_format.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"

// Every entry but the volume label: files and directories, hidden and system ones too.
inline constexpr uint8_t kDirSearchMask =
    kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrDirectory | kAttrArchive;

// One entry found: its DOS name, size, packed date and time and attribute bits.
struct ListedEntry {
  std::string name;
  uint64_t size = 0;
  uint32_t stamp = 0;
  uint8_t attr = 0;

  bool IsDirectory() const { return (attr & kAttrDirectory) != 0; }
};

struct DirCounts {
  uint32_t directories = 0;
  uint32_t files = 0;
  uint64_t Total() const { return uint64_t{directories} + files; }
};

struct DirTables {
  std::vector<ListedEntry> directories;
  std::vector<ListedEntry> files;
  DirCounts room;   // what the tables were taken for; later entries are not stored
  DirCounts found;  // every entry found, stored or not
  // Every file's size, stored or not; never wrapped.
  int64_t total_size = 0;

  uint64_t Entries() const { return found.Total(); }
  // More found than `limit`: the listing asks before it goes on.
  bool MoreThan(DirCounts limit) const {
    return found.directories > limit.directories || found.files > limit.files;
  }
};

// Takes room for `room` entries at once; false when the memory is not there.
[[nodiscard]] bool TakeDirTables(DirTables& tables, DirCounts room);
// The counting pass: what `pattern` matches, the volume label left out.
DirCounts CountDirEntries(std::string_view pattern);
// Adds `entry` and every further one of its search.
void CollectDirEntries(DirTables& tables, SearchRec& entry);
// The listing pass: a new search of `pattern`.
void FillDirTables(DirTables& tables, std::string_view pattern);
