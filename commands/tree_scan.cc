// Collects a directory and everything below it, depth first, into the walk's table.
#include <string>
#include <unordered_set>

#include "commands/tree_engine.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

struct TreeScan {
  std::string start;  // full path of the start directory
  std::vector<std::string> table;
  std::unordered_set<std::string> seen;
};

// Searches the current directory (full path `here`) and adds each new subdirectory,
// followed at once by its whole subtree. False when the table is full and the whole
// scan ends. The current directory is `here` again on return.
bool ScanCurrentDirectory(TreeScan& scan, const std::string& here) {
  SearchRec rec;
  // Directory and Hidden: subdirectories come back, hidden ones included (with the
  // plain files, which are passed over); a System directory is not found.
  for (int rc = DosFindFirst("*.*", kAttrDirectory | kAttrHidden, rec); rc == kDosOk;
       rc = DosFindNext(rec)) {
    if ((rec.attr & kAttrDirectory) == 0 || rec.name == "." || rec.name == "..") continue;
    // A linked directory belongs to another tree: walking it would let a removal or
    // a copy reach files the user never named.
    if (DosIsHostLink(rec.name)) continue;
    if (DosChDir(rec.name) != kDosOk) continue;  // too deep or not enterable: not listed
    const std::string found = CurrentDirectory();
    // Only a directory inside the start directory and not met before is taken, so
    // a link that leads back up or sideways adds nothing twice.
    const bool is_new = found.starts_with(scan.start) && found != scan.start &&
                        !scan.seen.contains(found);
    bool go_on = true;
    if (is_new) {
      if (scan.table.size() >= kDirectoryTableCapacity) {
        go_on = false;
      } else {
        scan.table.push_back(Limit(found, kDirectoryTablePathMax));
        scan.seen.insert(found);
        go_on = ScanCurrentDirectory(scan, found);
      }
    }
    // A parent that cannot be entered again ends the search of this directory.
    if (DosChDir(here) != kDosOk) return go_on;
    if (!go_on) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ScanDirectoryTree(std::string_view start) {
  TreeScan scan;
  const CurrentDirectoryGuard guard(start);
  if (start.empty() || DosChDir(start) != kDosOk) return scan.table;
  scan.start = CurrentDirectory();
  scan.table.reserve(64);
  scan.table.push_back(Limit(scan.start, kDirectoryTablePathMax));
  scan.seen.insert(scan.start);
  ScanCurrentDirectory(scan, scan.start);
  return scan.table;
}
