// The two tables of a DIR listing: subdirectories and files, each entry its display
// text and the key it is sorted by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/dir_switches.h"
#include "platform/dos.h"

inline constexpr size_t kDirDirectoryTableCapacity = 512;
inline constexpr size_t kDirFileTableCapacity = 1300;

struct DirItem {
  std::string key;   // the sort key (the text itself for directories and wide items)
  std::string text;  // the listing line or the wide item
};

struct DirTables {
  std::vector<DirItem> directories;  // the first 512 directories found
  std::vector<DirItem> files;        // the first 1300 files found
  // Every entry is counted and summed, stored or not. The counts are wider than
  // DOS's 16 bits and the size is never wrapped.
  uint32_t entries = 0;
  uint32_t directory_count = 0;
  uint32_t file_count = 0;
  int64_t total_size = 0;

  bool Overfull() const {
    return directory_count > kDirDirectoryTableCapacity || file_count > kDirFileTableCapacity;
  }
};

// Takes the tables' room at once; false when the memory is not there.
bool ReserveDirTables(DirTables& tables);
void AddDirEntry(DirTables& tables, const SearchRec& entry, const DirSwitches& switches);
// Both tables in ascending byte order of their keys.
void SortDirTables(DirTables& tables);
