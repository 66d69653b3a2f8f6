#include "commands/dir_tables.h"

#include <algorithm>
#include <new>

#include "commands/dir_columns.h"
#include "commands/dir_sort_keys.h"
#include "foundation/text.h"

bool ReserveDirTables(DirTables& tables) {
  try {
    tables.directories.reserve(kDirDirectoryTableCapacity);
    tables.files.reserve(kDirFileTableCapacity);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void AddDirEntry(DirTables& tables, const SearchRec& entry, const DirSwitches& switches) {
  ++tables.entries;
  const bool directory = (entry.attr & kAttrDirectory) != 0;
  DirFileColumns columns;
  columns.name = DirNameColumn(entry.name, switches.lower);
  columns.attribute = DirAttributeColumn(entry.attr);
  columns.size = DirSizeColumn(entry.size, directory);
  columns.stamp = entry.time;
  DirItem item;
  if (directory) {
    ++tables.directory_count;
    item.text = switches.wide
                    ? DirWideItem(entry.name, true)
                    : DirListingLine(columns.name, columns.attribute, columns.size, entry.time);
    item.key = item.text;
    if (tables.directories.size() < kDirDirectoryTableCapacity) {
      tables.directories.push_back(std::move(item));
    }
    return;
  }
  ++tables.file_count;
  tables.total_size += static_cast<int64_t>(entry.size);
  if (tables.files.size() >= kDirFileTableCapacity) return;
  if (switches.wide) {
    item.text = DirWideItem(entry.name, false);
    item.key = item.text;
  } else {
    columns.extension = ExtensionPart(entry.name);
    item.text = DirListingLine(columns.name, columns.attribute, columns.size, entry.time);
    item.key = DirSortKey(OrderOf(switches), columns);
  }
  tables.files.push_back(std::move(item));
}

void SortDirTables(DirTables& tables) {
  // std::string compares bytes as unsigned characters, and a text that is the start
  // of a longer one comes first: the order DOS listings have always had.
  const auto by_key = [](const DirItem& a, const DirItem& b) { return a.key < b.key; };
  std::sort(tables.directories.begin(), tables.directories.end(), by_key);
  std::sort(tables.files.begin(), tables.files.end(), by_key);
}
