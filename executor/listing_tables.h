// The executor's listing tables: the directory is searched twice, first to count its
// entries and then to fill two tables taken for exactly that many.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dir_switches.h"

// Entries beyond these are listed unsorted after the sorted ones.
inline constexpr size_t kListingSortedDirectories = 512;
inline constexpr size_t kListingSortedFiles = 1380;

struct ListingCounts {
  uint32_t directories = 0;
  uint32_t files = 0;
  uint64_t Total() const { return uint64_t{directories} + files; }
};

// What `pattern` matches: directories and files, hidden and system ones too; the
// volume label is not counted.
ListingCounts CountListingEntries(std::string_view pattern);

struct ListingEntry {
  std::string key;   // what the table is sorted by
  std::string line;  // what is shown
};

struct ListingTables {
  std::vector<ListingEntry> directories;
  std::vector<ListingEntry> files;
  ListingCounts room;    // taken in the counting pass
  ListingCounts found;   // found in the listing pass, stored or not
  uint32_t entries = 0;  // every entry of the listing pass
  int64_t total_size = 0;

  bool TooManyToSort() const {
    return found.files > kListingSortedFiles || found.directories > kListingSortedDirectories;
  }
};

// Takes room for `counts` entries; false when the memory is not there.
[[nodiscard]] bool TakeListingTables(ListingTables& tables, ListingCounts counts);
// The listing pass. Entries that appeared since the counting pass find no room and
// are counted but not stored.
void FillListingTables(ListingTables& tables, std::string_view pattern,
                       const DirSwitches& switches);
// The first 512 directories and the first 1380 files in ascending byte order of their
// keys; any further ones stay in the order they were found, after them.
void SortListingTables(ListingTables& tables);
