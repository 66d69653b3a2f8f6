/*
 * Fills the DIR tables from DOS searches. CountDirEntries can size the tables in a first pass, and
 * TakeDirTables reserves that room. FillDirTables or CollectDirEntries then store entries through
 * AddDirEntry, which keeps counting past the room so the totals stay complete. Both passes drop
 * the volume label.
 */
#include "commands/dir_tables.h"

#include <new>
#include <stdexcept>

namespace {

void AddDirEntry(DirTables& tables, const SearchRec& found) {
  if (found.attr & kAttrVolumeId) return;
  ListedEntry entry{found.name, found.size, found.time, found.attr};
  if (entry.IsDirectory()) {  // a directory has no size of its own
    entry.size = 0;
    // The found count rises for every directory: with room for 2, a third directory makes the
    // count 3 but is not stored.
    if (++tables.found.directories <= tables.room.directories) {
      tables.directories.push_back(std::move(entry));
    }
    return;
  }
  // The size is summed before the room check, so the total includes files that were found but not
  // stored.
  tables.total_size += static_cast<int64_t>(entry.size);
  if (++tables.found.files <= tables.room.files) tables.files.push_back(std::move(entry));
}

}  // namespace

bool TakeDirTables(DirTables& tables, DirCounts room) {
  try {
    tables.directories.reserve(room.directories);
    tables.files.reserve(room.files);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  tables.room = room;
  return true;
}

DirCounts CountDirEntries(std::string_view pattern) {
  DirCounts counts;
  SearchRec entry;
  for (int rc = DosFindFirst(pattern, kDirSearchMask, entry); rc == kDosOk;
       rc = DosFindNext(entry)) {
    if (entry.attr & kAttrVolumeId) continue;
    if (entry.attr & kAttrDirectory) {
      ++counts.directories;
    } else {
      ++counts.files;
    }
  }
  return counts;
}

void CollectDirEntries(DirTables& tables, SearchRec& entry) {
  int rc = kDosOk;
  // A do-while, because the caller's entry already came back from DosFindFirst and is added before
  // the search moves on.
  do {
    AddDirEntry(tables, entry);
    rc = DosFindNext(entry);
  } while (rc == kDosOk);
}

void FillDirTables(DirTables& tables, std::string_view pattern) {
  SearchRec entry;
  if (DosFindFirst(pattern, kDirSearchMask, entry) == kDosOk) CollectDirEntries(tables, entry);
}
