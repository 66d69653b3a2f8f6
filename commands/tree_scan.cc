// Collects a directory and everything below it, depth first, into the walk's table.
#include <algorithm>
#include <string>
#include <vector>

#include "commands/tree_engine.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

struct TreeScan {
  std::string start;  // full path of the start directory
  DirectoryTable table;
};

// Searches the current directory (full path `here`) and adds each new subdirectory,
// followed at once by its whole subtree. False when the table is full and the whole
// scan ends. The current directory is `here` again on return.
bool ScanCurrentDirectory(TreeScan& scan, const std::string& here) {
  SearchRec rec;
  // Directory and Hidden: subdirectories come back, hidden ones included; a System
  // directory is not found. Plain files are passed over unread.
  for (int rc = DosFindFirstDirectory("*.*", kAttrHidden, rec); rc == kDosOk;
       rc = DosFindNext(rec)) {
    // A linked directory belongs to another tree: walking it would let a removal or
    // a copy reach files the user never named.
    if (rec.host_link) continue;
    if (DosChDir(rec.name) != kDosOk) continue;  // too deep or not enterable: not listed
    const std::string found = CurrentDirectory();
    // Only a directory inside the start directory is taken. Without links a
    // directory's path is its parent's and its own name, so none comes twice.
    const bool inside = found.starts_with(scan.start) && found != scan.start;
    bool go_on = true;
    if (inside) {
      if (scan.table.size() >= kDirectoryTableCapacity) {
        go_on = false;
      } else {
        scan.table.emplace_back(found);
        go_on = ScanCurrentDirectory(scan, found);
      }
    }
    // A parent that cannot be entered again ends the search of this directory.
    if (DosChDir("..") != kDosOk || CurrentDirectory() != here) return go_on;
    if (!go_on) return false;
  }
  return true;
}

}  // namespace

TreeDirectory::TreeDirectory(std::string_view path) {
  const std::string kept = Limit(path, kDirectoryTablePathMax);
  std::copy(kept.begin(), kept.end(), text_.begin());
  length_ = static_cast<uint8_t>(kept.size());
}

std::vector<std::string> DirectoryPaths(const DirectoryTable& table) {
  std::vector<std::string> paths;
  paths.reserve(table.size());
  for (const TreeDirectory& directory : table) paths.push_back(directory.PathText());
  return paths;
}

DirectoryTable ScanDirectoryTree(std::string_view start) {
  TreeScan scan;
  const CurrentDirectoryGuard guard(start);
  if (start.empty() || DosChDir(start) != kDosOk) return scan.table;
  scan.start = CurrentDirectory();
  scan.table.reserve(64);
  scan.table.emplace_back(scan.start);
  ScanCurrentDirectory(scan, scan.start);
  scan.table.shrink_to_fit();  // the table holds what it found, no more
  return scan.table;
}
