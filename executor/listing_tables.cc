/*
 * Builds the listing's two tables by searching the same pattern twice. CountListingEntries counts
 * directories and files. TakeListingTables reserves exactly that room and records it in `room`.
 * FillListingTables searches again. It stores each entry only while its kind's `found` count stays
 * within `room`, sums the file sizes and counts every entry. SortListingTables then orders the
 * leading entries. The calls must come in that order.
 */
#include "executor/listing_tables.h"

#include <algorithm>
#include <new>

#include "commands/dir_columns.h"
#include "commands/dir_sort_keys.h"
#include "executor/listing_columns.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

// Files and directories, hidden and system ones too; no volume label.
constexpr uint8_t kListingSearchMask =
    kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrDirectory | kAttrArchive;

// Calls `visit` for every entry `pattern` matches, the volume label left out.
template <typename Visit>
void ForEachEntry(std::string_view pattern, Visit visit) {
  SearchRec entry;
  // The loop stops at the first non-OK code, so a pattern with no match visits nothing.
  for (int rc = DosFindFirst(pattern, kListingSearchMask, entry); rc == kDosOk;
       rc = DosFindNext(entry)) {
    if ((entry.attr & kAttrVolumeId) == 0) visit(entry);
  }
}

ListingEntry DirectoryEntry(const SearchRec& entry, const DirSwitches& switches) {
  const std::string line =
      ListingLine(DirNameColumn(entry.name, switches.lower), DirAttributeColumn(entry.attr),
                  ListingSizeColumn(entry.size, true), entry.time);
  // A directory's key is its shown line, so directories sort by that line. Its size column is
  // always the directory form.
  return {line, line};
}

ListingEntry FileEntry(const SearchRec& entry, const DirSwitches& switches) {
  DirFileColumns columns;
  columns.name = DirNameColumn(entry.name, switches.lower);
  columns.attribute = DirAttributeColumn(entry.attr);
  columns.size = ListingSizeColumn(entry.size, false);
  columns.extension = ExtensionPart(entry.name);
  columns.stamp = entry.time;
  // The key is cut to 46 characters, so keys that agree that far compare equal. std::sort is not
  // stable, so such entries keep no set order.
  return {Limit(DirSortKey(OrderOf(switches), columns), kListingLineMax),
          ListingLine(columns.name, columns.attribute, columns.size, columns.stamp)};
}

void SortFirst(std::vector<ListingEntry>& entries, size_t count) {
  // For example, 300 files under a limit of 1380 sorts all 300.
  const auto end =
      entries.begin() + static_cast<std::ptrdiff_t>(std::min(count, entries.size()));
  std::sort(entries.begin(), end,
            [](const ListingEntry& a, const ListingEntry& b) { return a.key < b.key; });
}

}  // namespace

ListingCounts CountListingEntries(std::string_view pattern) {
  ListingCounts counts;
  ForEachEntry(pattern, [&counts](const SearchRec& entry) {
    if (entry.attr & kAttrDirectory)
      ++counts.directories;
    else
      ++counts.files;
  });
  return counts;
}

bool TakeListingTables(ListingTables& tables, ListingCounts counts) {
  try {
    tables.directories.reserve(counts.directories);
    tables.files.reserve(counts.files);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  tables.room = counts;
  return true;
}

void FillListingTables(ListingTables& tables, std::string_view pattern,
                       const DirSwitches& switches) {
  ForEachEntry(pattern, [&](const SearchRec& entry) {
    ++tables.entries;
    if (entry.attr & kAttrDirectory) {  // a directory has no size of its own
      // The count is raised before the test. With room for 3, the 4th directory makes `found` 4,
      // so it is counted but not stored.
      if (++tables.found.directories <= tables.room.directories) {
        tables.directories.push_back(DirectoryEntry(entry, switches));
      }
      return;
    }
    // Only files add to the total; a directory has no size of its own.
    tables.total_size += static_cast<int64_t>(entry.size);
    if (++tables.found.files <= tables.room.files)
      tables.files.push_back(FileEntry(entry, switches));
  });
}

void SortListingTables(ListingTables& tables) {
  SortFirst(tables.directories, kListingSortedDirectories);
  SortFirst(tables.files, kListingSortedFiles);
}
