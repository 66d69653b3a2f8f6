#include "commands/dir_format.h"

#include <algorithm>
#include <utility>

#include "commands/dir_sort_keys.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

void AppendSizeColumn(std::string& line, const ListedEntry& entry, const DirFormat& format) {
  if (format.kilobytes) {
    AppendDirKilobyteSizeColumn(line, entry.size, entry.IsDirectory());
  } else {
    AppendDirSizeColumn(line, entry.size, entry.IsDirectory());
  }
}

// The key is what is shown: a wide item, or the line in name order.
bool KeyIsText(const ListedEntry& entry, const DirSwitches& switches) {
  return switches.wide || entry.IsDirectory() || OrderOf(switches) == DirOrder::kName;
}

std::string TextOf(const ListedEntry& entry, const DirFormat& format, const DirSwitches& switches) {
  if (!switches.wide) return DirLine(entry, format, switches.lower);
  std::string item;
  AppendDirWideItem(item, entry.name, entry.IsDirectory());
  return item;
}

// The key `entry` is sorted by: its text for a directory or a wide item, the order's
// key for a file.
std::string KeyOf(const ListedEntry& entry, const DirFormat& format, const DirSwitches& switches) {
  if (KeyIsText(entry, switches)) return TextOf(entry, format, switches);
  DirFileColumns columns;
  AppendDirNameColumn(columns.name, entry.name, switches.lower);
  AppendDirAttributeColumn(columns.attribute, entry.attr);
  AppendSizeColumn(columns.size, entry, format);
  columns.extension = ExtensionPart(entry.name);
  columns.stamp = entry.stamp;
  return DirSortKey(OrderOf(switches), columns, format.line_max);
}

// The first `sorted` entries in the order of their keys, then the rest as found.
std::vector<std::string> Format(const std::vector<ListedEntry>& entries, size_t sorted,
                                const DirFormat& format, const DirSwitches& switches) {
  const size_t count = std::min(sorted, entries.size());
  std::vector<std::pair<std::string, const ListedEntry*>> keyed;
  keyed.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    keyed.emplace_back(KeyOf(entries[i], format, switches), &entries[i]);
  }
  // std::string compares bytes as unsigned characters, and a text that is the start
  // of a longer one comes first: the order DOS listings have always had. Keys hold
  // the name, so no two are equal.
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> texts;
  texts.reserve(entries.size());
  for (auto& [key, entry] : keyed) {
    texts.push_back(KeyIsText(*entry, switches) ? std::move(key)
                                                : TextOf(*entry, format, switches));
  }
  for (size_t i = count; i < entries.size(); ++i) {
    texts.push_back(TextOf(entries[i], format, switches));
  }
  return texts;
}

}  // namespace

std::string DirLine(const ListedEntry& entry, const DirFormat& format, bool lower) {
  std::string line;
  line.reserve(kDirLineMax + kDirSizeWidth);
  AppendDirNameColumn(line, entry.name, lower);
  AppendDirAttributeColumn(line, entry.attr);
  AppendSizeColumn(line, entry, format);
  AppendDirDateTime(line, entry.stamp);
  LimitInPlace(line, format.line_max);
  return line;
}

DirLines FormatDirTables(const DirTables& tables, const DirFormat& format,
                         const DirSwitches& switches) {
  return {Format(tables.directories, format.sorted.directories, format, switches),
          Format(tables.files, format.sorted.files, format, switches)};
}
