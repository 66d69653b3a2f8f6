// The DOS view of one host directory: every host entry with its unique short name,
// sorted by that name. Tables are read with one pass over the directory and kept in
// a cache that is checked against the directory's modification time, so resolving
// a path costs one stat per directory on the way.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos.h"

// What a search reports of an entry's stat: the mode for the directory, program and
// ReadOnly questions, the size and the modification time in seconds.
struct EntryStat {
  uint32_t mode = 0;
  int64_t size = 0;
  int64_t mtime = 0;
};

struct DirEntry {
  std::string host_name;  // UTF-8, as on disk
  std::string dos_name;   // OEM, upper case, unique in the directory
  bool is_dir = false;    // a directory, or a link to one
  bool program = false;   // a host program: its DOS name ends in .EXE
  bool removed = false;   // deleted by this program since the table was read
  // `is_dir` holds without another stat for as long as the table is current: the
  // entry is no link, as its type in the listing or a stat of it showed.
  bool type_known = false;
  bool link = false;      // a host symbolic link
  int32_t stat_index = -1;  // its stat in the table's `stats`, read with the table; -1 none
};

struct DirTable {
  std::string host_dir;
  dev_t dev = 0;
  ino_t ino = 0;
  struct timespec mtime {};
  struct stat dir_stat {};  // the directory itself when the table was read
  // The directory's time was old enough when it was read that no change within the
  // same tick of the file system's clock can have been missed.
  bool settled = false;
  // Sorted by dos_name up to `sorted_count`; entries this program added since the
  // table was read follow unsorted. Only settled tables (sorted, nothing removed)
  // serve a listing.
  std::vector<DirEntry> entries;
  // The stats read while the table was built, of the few entries that needed one;
  // kept apart so that the many entries without one carry no room for it.
  std::vector<EntryStat> stats;
  size_t sorted_count = 0;
  std::unordered_map<std::string, int> added_by_dos_name;  // the unsorted tail

  // Index of the entry named `oem_name`: its DOS name in any case, or else its host
  // name typed in full in any case; -1 when there is none.
  int Find(std::string_view oem_name) const;
  int FindDosName(std::string_view oem_upper) const;
  // Index of the entry with exactly this host name; -1 when there is none.
  int FindHostName(std::string_view host_name) const;
  // Adds an entry after the sorted ones.
  void Add(DirEntry entry);

 private:
  // Host-name indexes, built on the first lookup that needs them: most tables only
  // ever serve a listing.
  void Index() const;
  mutable bool indexed_ = false;
  mutable std::unordered_map<std::string, int> by_host_name_;
  mutable std::unordered_map<std::string, int> by_upper_host_name_;
};

// Reads the directory open at `dir_fd` (which stays open) into a new table and puts
// it in the cache: the names and types the listing gives, and a stat only of the
// entries whose type it leaves open (untyped entries, links) and of possible programs
// (plain files without a dot, whose execute bit names them). Returns kDosOk or a DOS
// error code.
DosResult ReadDirTable(int dir_fd, const std::string& host_dir,
                 std::shared_ptr<const DirTable>& table);
// The table of the directory open at `dir_fd`: the cached one while the directory
// has not changed (`fresh` false), else a new read (`fresh` true).
DosResult TableForOpenDirectory(int dir_fd, const std::string& host_dir,
                          std::shared_ptr<const DirTable>& table, bool& fresh);
// Drops the cached table of `host_dir` (a change the cache cannot see was noticed).
void ForgetDirTable(const std::string& host_dir);
// Looks `oem_name` up in `host_dir`, reading the directory again when a cached table
// does not know the name (it may be new). Sets `index` to -1 when it does not exist.
DosResult LookupInDirectory(const std::string& host_dir, std::string_view oem_name,
                      std::shared_ptr<const DirTable>& table, int& index);
// Looks the exact host name `host_name` up in `host_dir` the same way.
DosResult LookupHostName(const std::string& host_dir, std::string_view host_name,
                   std::shared_ptr<const DirTable>& table, int& index);
// An exact name looked up in a directory with this many entries that need a stat
// (a possible program, a link) and no current cached table is found with one pass
// over the names and one stat, without building the directory's table, wherever
// that gives the table's answer; the table it returns then holds just that entry.
// Tests set 0 (always) or SIZE_MAX (never) to compare the two. Returns the previous
// setting.
size_t SetQuickLookupThreshold(size_t entries);
// Keeps the cached table of `host_dir` current after this program added or removed
// the entry `host_name`, so that filling or emptying a directory does not read it
// again for every file.
void NoteEntryAdded(const std::string& host_dir, const std::string& host_name, bool is_dir);
void NoteEntryRemoved(const std::string& host_dir, const std::string& host_name);
// Forgets every cached table (after the machine changes).
void ClearDirTableCache();

// The file a drive keeps its volume label in; the DOS view never shows it.
inline constexpr std::string_view kLabelFileName = ".windows-label";

// Joins a host directory and a name.
std::string HostJoin(std::string_view dir, std::string_view name);
// Maps errno of a failed host call to a DOS error code.
int DosErrorFromErrno(int error, int not_found = 2);
