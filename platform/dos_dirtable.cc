// Reading host directories into DOS name tables, and the table cache.
#include "platform/dos_dirtable.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <unordered_map>
#include <unordered_set>

#include "platform/dos.h"
#include "platform/dos_names.h"
#include "platform/machine.h"
#include "platform/windows.h"

namespace {

constexpr size_t kCacheCapacity = 4096;
// A directory changed this recently may change again within one tick of the file
// system's clock without its modification time moving; such tables are not cached.
constexpr int64_t kSettleNanoseconds = 100'000'000;

std::unordered_map<std::string, std::shared_ptr<const DirTable>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const DirTable>> cache;
  return cache;
}

bool SameVersion(const DirTable& table, const struct stat& st) {
  return table.dev == st.st_dev && table.ino == st.st_ino &&
         table.mtime.tv_sec == st.st_mtim.tv_sec && table.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

bool Settled(const struct timespec& mtime, const struct timespec& read_started) {
  int64_t age = (static_cast<int64_t>(read_started.tv_sec) - mtime.tv_sec) * 1'000'000'000 +
                (read_started.tv_nsec - mtime.tv_nsec);
  return age > kSettleNanoseconds;
}

void Remember(const std::shared_ptr<const DirTable>& table) {
  auto& cache = Cache();
  if (cache.size() >= kCacheCapacity) cache.clear();
  cache[table->host_dir] = table;
}

bool HasDot(std::string_view name) { return name.find('.') != std::string_view::npos; }

// A hashed name for `host_name` that no entry has taken. Each width of hash gets a few
// tries before the next wider one: a directory of more names sharing their first
// letters and extension than three characters can tell apart (36^3 = 46,656, as in
// data_000001.json ...) still ends, in time that grows about linearly with its size.
std::string FreeHashedName(const std::string& host_name, bool program,
                           const std::unordered_set<std::string>& taken) {
  constexpr int kTriesPerWidth = 8;
  int variant = 1;
  for (int width = 3; width < kMaxHashWidth; ++width) {
    for (int i = 0; i < kTriesPerWidth; ++i, ++variant) {
      std::string name = MangledName(host_name, program, variant, width);
      if (taken.count(name) == 0) return name;
    }
  }
  // 36^6 names: far more than a directory holds, so a free one comes within a try or two.
  for (;; ++variant) {
    std::string name = MangledName(host_name, program, variant, kMaxHashWidth);
    if (taken.count(name) == 0) return name;
  }
}

void SortByDosName(std::vector<DirEntry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.dos_name < b.dos_name; });
}

// Settles the names of entries whose first choices clash. Names that are their own 8.3
// form win over names that only upper-case to it, and those over hashed names; within
// a class the host name decides. A loser takes the next hashed variant.
void SettleClashingNames(std::vector<DirEntry>& entries) {
  std::unordered_map<std::string, int> count;
  count.reserve(entries.size());
  for (const DirEntry& entry : entries) ++count[entry.dos_name];
  std::vector<int> rank(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (OemToUtf8(entries[i].dos_name) == entries[i].host_name) {
      rank[i] = 0;
    } else {
      rank[i] = HasNaturalShortName(entries[i].host_name, entries[i].program) ? 1 : 2;
    }
  }
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (rank[a] != rank[b]) return rank[a] < rank[b];
    return entries[a].host_name < entries[b].host_name;
  });
  std::unordered_set<std::string> taken;
  taken.reserve(entries.size() * 2);
  // Names nobody else wants are settled first, so a loser's variant never takes one.
  for (const DirEntry& entry : entries) {
    if (count[entry.dos_name] == 1) taken.insert(entry.dos_name);
  }
  for (size_t i : order) {
    DirEntry& entry = entries[i];
    if (count[entry.dos_name] == 1) continue;
    if (taken.count(entry.dos_name) != 0) {
      entry.dos_name = FreeHashedName(entry.host_name, entry.program, taken);
    }
    taken.insert(entry.dos_name);
  }
}

// Gives every entry a unique DOS name and sorts the entries by it. Each entry takes its
// first choice; only when two first choices are the same (rare) are the names settled
// again with the rules above.
void AssignShortNames(std::vector<DirEntry>& entries) {
  for (DirEntry& entry : entries) entry.dos_name = ShortNameFor(entry.host_name, entry.program, 0);
  SortByDosName(entries);
  const auto clash = std::adjacent_find(entries.begin(), entries.end(),
                                        [](const DirEntry& a, const DirEntry& b) {
                                          return a.dos_name == b.dos_name;
                                        });
  if (clash == entries.end()) return;
  SettleClashingNames(entries);
  SortByDosName(entries);
}

}  // namespace

int DirTable::FindDosName(std::string_view oem_upper) const {
  auto sorted_end = entries.begin() + static_cast<std::ptrdiff_t>(sorted_count);
  auto it = std::lower_bound(entries.begin(), sorted_end, oem_upper,
                             [](const DirEntry& e, std::string_view n) { return e.dos_name < n; });
  if (it != sorted_end && it->dos_name == oem_upper && !it->removed) {
    return static_cast<int>(it - entries.begin());
  }
  if (added_by_dos_name.empty()) return -1;
  auto added = added_by_dos_name.find(std::string(oem_upper));
  if (added != added_by_dos_name.end() && !entries[added->second].removed) return added->second;
  return -1;
}

void DirTable::Index() const {
  if (indexed_) return;
  by_host_name_.reserve(entries.size());
  by_upper_host_name_.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    by_host_name_[entries[i].host_name] = static_cast<int>(i);
    by_upper_host_name_.emplace(DosUpper(Utf8ToOem(entries[i].host_name)), static_cast<int>(i));
  }
  indexed_ = true;
}

int DirTable::Find(std::string_view oem_name) const {
  std::string upper = DosUpper(oem_name);
  // "README." names README, as on DOS.
  if (upper.size() > 1 && upper.back() == '.' && upper.find_first_not_of('.') != std::string::npos) {
    upper.erase(upper.find_last_not_of('.') + 1);
  }
  int index = FindDosName(upper);
  if (index >= 0) return index;
  // A device name is the device, never a host file named like it.
  if (DosIsDeviceName(upper)) return -1;
  // A long host name typed in full, in any case.
  Index();
  auto it = by_upper_host_name_.find(upper);
  if (it != by_upper_host_name_.end() && !entries[it->second].removed) return it->second;
  // A long program name typed in full, with the EXE its DOS name carries: a search
  // along PATH for "clang-format" asks for CLANG-FORMAT.EXE.
  constexpr std::string_view kExe = ".EXE";
  if (upper.size() > kExe.size() && upper.ends_with(kExe)) {
    it = by_upper_host_name_.find(upper.substr(0, upper.size() - kExe.size()));
    if (it != by_upper_host_name_.end() && !entries[it->second].removed &&
        entries[it->second].program) {
      return it->second;
    }
  }
  return -1;
}

int DirTable::FindHostName(std::string_view host_name) const {
  Index();
  auto it = by_host_name_.find(std::string(host_name));
  if (it != by_host_name_.end() && !entries[it->second].removed) return it->second;
  return -1;
}

void DirTable::Add(DirEntry entry) {
  int index = static_cast<int>(entries.size());
  added_by_dos_name[entry.dos_name] = index;
  if (indexed_) {
    by_host_name_[entry.host_name] = index;
    by_upper_host_name_[DosUpper(Utf8ToOem(entry.host_name))] = index;
  }
  entries.push_back(std::move(entry));
}

std::string HostJoin(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (path.empty() || path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

int DosErrorFromErrno(int error, int not_found) {
  switch (error) {
    case ENOENT: return not_found;
    case ENOTDIR: return kDosPathNotFound;
    case EACCES: case EPERM: case EISDIR: case ENOTEMPTY: case EEXIST: case EBUSY:
    case ETXTBSY: return kDosAccessDenied;
    case EROFS: return kDosWriteProtected;
    case ENOSPC: case EDQUOT: return kDosDiskFull;
    case EMFILE: case ENFILE: return kDosTooManyOpenFiles;
    case ENOMEM: return kDosInsufficientMemory;
    case ENAMETOOLONG: return kDosPathNotFound;
    case EXDEV: return kDosNotSameDevice;
    case EBADF: return kDosInvalidHandle;
    case EIO: return kDosGeneralFailure;
    default: return kDosAccessDenied;
  }
}

namespace {

// One raw pass over a directory: its names and their types as the directory reports
// them (DT_UNKNOWN where the file system does not), before any stat.
struct HostName {
  std::string name;
  unsigned char type = DT_UNKNOWN;
};
struct Listing {
  struct timespec read_started {};
  struct stat dir_stat {};
  std::vector<HostName> names;  // without ".", ".." and the label file
  size_t needing_stat = 0;      // names whose type says nothing of program or directory
};

// Only a stat tells a program (an executable without a dot) or a directory behind a
// link or an untyped entry.
bool NeedsStat(std::string_view name, unsigned char type) {
  return type == DT_UNKNOWN || type == DT_LNK || (type == DT_REG && !HasDot(name));
}

int ReadListing(int dir_fd, Listing& listing) {
  // Without the listing's types every entry is read with a stat, as on a file system
  // that gives none.
  const bool typed = Machine().entry_types_from_listing;
  clock_gettime(CLOCK_REALTIME, &listing.read_started);
  if (fstat(dir_fd, &listing.dir_stat) != 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  // getdents64 straight on the caller's descriptor: one pass, nothing else.
  alignas(8) char buffer[32768];
  if (lseek(dir_fd, 0, SEEK_SET) != 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  for (;;) {
    long got = syscall(SYS_getdents64, dir_fd, buffer, sizeof buffer);
    if (got < 0) return DosErrorFromErrno(errno, kDosPathNotFound);
    if (got == 0) break;
    for (long offset = 0; offset < got;) {
      struct LinuxDirent {
        ino64_t d_ino;
        off64_t d_off;
        unsigned short d_reclen;
        unsigned char d_type;
        char d_name[1];
      };
      const auto* d = reinterpret_cast<const LinuxDirent*>(buffer + offset);
      offset += d->d_reclen;
      std::string_view name = d->d_name;
      if (name == "." || name == ".." || name == kLabelFileName) continue;
      const unsigned char type = typed ? d->d_type : static_cast<unsigned char>(DT_UNKNOWN);
      if (NeedsStat(name, type)) ++listing.needing_stat;
      listing.names.push_back(HostName{std::string(name), type});
    }
  }
  return kDosOk;
}

EntryStat CompactStat(const struct stat& st) {
  return EntryStat{static_cast<uint32_t>(st.st_mode), static_cast<int64_t>(st.st_size),
                   static_cast<int64_t>(st.st_mtim.tv_sec)};
}

// The table's view of one host entry, its DOS name aside. A plain file or directory
// the listing typed needs nothing more (a plain file without a dot aside, which may
// be a program); any other entry is read with a stat of the entry itself first, so
// that a link is known as one, and then of what it leads to. False when it vanished
// while we read.
bool ReadEntry(int dir_fd, std::string host_name, unsigned char type, DirEntry& entry,
               std::vector<EntryStat>& stats) {
  entry.host_name = std::move(host_name);
  entry.is_dir = type == DT_DIR;
  entry.program = false;
  entry.link = type == DT_LNK;
  entry.type_known = type == DT_DIR || type == DT_REG;
  if (!NeedsStat(entry.host_name, type)) return true;
  const char* name = entry.host_name.c_str();
  struct stat st {};
  if (type == DT_UNKNOWN) {
    if (fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    entry.link = S_ISLNK(st.st_mode);
    entry.type_known = !entry.link;
  }
  // A link's target, or the own stat of a dangling one.
  if ((entry.link || type == DT_REG) && fstatat(dir_fd, name, &st, 0) != 0 &&
      fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  entry.stat_index = static_cast<int32_t>(stats.size());
  stats.push_back(CompactStat(st));
  entry.is_dir = S_ISDIR(st.st_mode);
  entry.program = S_ISREG(st.st_mode) && !HasDot(entry.host_name) && (st.st_mode & 0111) != 0;
  return true;
}

void SetDirectory(DirTable& table, const std::string& host_dir, const Listing& listing) {
  table.host_dir = host_dir;
  table.dev = listing.dir_stat.st_dev;
  table.ino = listing.dir_stat.st_ino;
  table.mtime = listing.dir_stat.st_mtim;
  table.dir_stat = listing.dir_stat;
}

int BuildDirTable(int dir_fd, const std::string& host_dir, Listing& listing,
                  std::shared_ptr<const DirTable>& out) {
  auto table = std::make_shared<DirTable>();
  SetDirectory(*table, host_dir, listing);
  table->entries.reserve(listing.names.size());
  table->stats.reserve(listing.needing_stat);
  for (HostName& host : listing.names) {
    DirEntry entry;
    if (!ReadEntry(dir_fd, std::move(host.name), host.type, entry, table->stats)) continue;
    table->entries.push_back(std::move(entry));
  }
  AssignShortNames(table->entries);
  table->sorted_count = table->entries.size();
  table->settled = Settled(table->mtime, listing.read_started);
  out = table;
  Remember(out);
  return kDosOk;
}

}  // namespace

DosResult ReadDirTable(int dir_fd, const std::string& host_dir, std::shared_ptr<const DirTable>& out) {
  Listing listing;
  int result = ReadListing(dir_fd, listing);
  if (result != kDosOk) return result;
  return BuildDirTable(dir_fd, host_dir, listing, out);
}

DosResult TableForOpenDirectory(int dir_fd, const std::string& host_dir,
                          std::shared_ptr<const DirTable>& table, bool& fresh) {
  auto& cache = Cache();
  auto it = cache.find(host_dir);
  if (it != cache.end()) {
    struct stat st {};
    if (it->second->settled && fstat(dir_fd, &st) == 0 && SameVersion(*it->second, st)) {
      table = it->second;
      fresh = false;
      return kDosOk;
    }
  }
  fresh = true;
  return ReadDirTable(dir_fd, host_dir, table);
}

void ForgetDirTable(const std::string& host_dir) { Cache().erase(host_dir); }

namespace {

bool HostEntryExists(const std::string& host_dir, const std::string& host_name) {
  struct stat st {};
  return fstatat(AT_FDCWD, HostJoin(host_dir, host_name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Could a host entry for `oem_name` have appeared unseen since the table was read?
// Checks the spellings a new entry usually has: as typed, lower case and upper case.
bool SpellingExists(const std::string& host_dir, std::string_view oem_name) {
  std::string typed = OemToUtf8(oem_name);
  std::string lower = OemToUtf8(DosLower(oem_name));
  std::string upper = OemToUtf8(DosUpper(oem_name));
  return HostEntryExists(host_dir, typed) || (lower != typed && HostEntryExists(host_dir, lower)) ||
         (upper != typed && HostEntryExists(host_dir, upper));
}

// The cached table of `host_dir` for a change this program makes; a table shared
// with a running search is copied first.
DirTable* TableToChange(const std::string& host_dir) {
  auto& cache = Cache();
  auto it = cache.find(host_dir);
  if (it == cache.end()) return nullptr;
  if (it->second.use_count() > 1) it->second = std::make_shared<DirTable>(*it->second);
  // Every table is made non-const by ReadDirTable; the cache holds the only reference.
  return const_cast<DirTable*>(it->second.get());
}

// After a change of our own: the directory's new time, so the table stays current.
void Restamp(DirTable& table) {
  struct stat st {};
  if (stat(table.host_dir.c_str(), &st) != 0) {
    Cache().erase(table.host_dir);
    return;
  }
  table.mtime = st.st_mtim;
  table.dir_stat = st;
  table.settled = false;
}

}  // namespace

namespace {

// Directories with at least this many entries that need a stat are too costly to
// read into a table for a single exact name.
size_t quick_lookup_threshold = 64;
// A directory looked up this often is read into a cached table after all, as the
// cache then pays: filling a large directory file by file would otherwise read all
// its names again for every file.
constexpr int kQuickLookupsPerDirectory = 8;

std::unordered_map<std::string, int>& QuickLookupCounts() {
  static std::unordered_map<std::string, int> counts;
  return counts;
}

// The host name in DOS upper case, as the table compares names typed in full and
// derives short names. ASCII names (nearly all) need no conversion.
std::string UpperHostName(std::string_view host_name) {
  for (unsigned char c : host_name) {
    if (c >= 0x80) return DosUpper(Utf8ToOem(host_name));
  }
  return DosUpper(host_name);
}

bool UpperNameIs(std::string_view host_name, std::string_view oem_upper) {
  bool ascii = true;
  for (unsigned char c : host_name) ascii &= c < 0x80;
  if (!ascii) return DosUpper(Utf8ToOem(host_name)) == oem_upper;
  if (host_name.size() != oem_upper.size()) return false;
  for (size_t i = 0; i < host_name.size(); ++i) {
    if (DosUpperChar(static_cast<unsigned char>(host_name[i])) !=
        static_cast<unsigned char>(oem_upper[i])) {
      return false;
    }
  }
  return true;
}

// Reads the entry `listing.names[found]` and gives it the DOS name the table would.
// That is certain when its own name, upper-cased, is a valid 8.3 name without '~'
// (every hashed name has one) and no other entry's first choice is that name: one
// that upper-cases to the same name, or (for a NAME.EXE) a possible program NAME.
// Returns false when only the table can tell.
bool ReadNamedEntry(int dir_fd, const Listing& listing, size_t found, DirEntry& entry) {
  const HostName& host = listing.names[found];
  // A table of one entry never serves a search as freshly read: its stat is not kept.
  std::vector<EntryStat> unused;
  if (!ReadEntry(dir_fd, host.name, host.type, entry, unused)) return false;
  std::string upper = UpperHostName(entry.host_name);
  if (!IsValidShortName(upper) || upper.find('~') != std::string::npos) return false;
  if (DosIsDeviceName(upper)) return false;  // such a host name gets a hashed name
  if (entry.program && upper.size() > 8) return false;
  std::string dos_name = entry.program ? upper + ".EXE" : upper;
  std::string program_base;
  if (dos_name.ends_with(".EXE")) program_base = dos_name.substr(0, dos_name.size() - 4);
  for (size_t i = 0; i < listing.names.size(); ++i) {
    if (i == found) continue;
    std::string other = UpperHostName(listing.names[i].name);
    if (other == upper || other == dos_name || (!program_base.empty() && other == program_base)) {
      return false;
    }
  }
  entry.dos_name = std::move(dos_name);
  return true;
}

// Looks up an exact DOS name without building the table. A valid 8.3 name without
// '~' whose extension is not EXE (every program's is) can only be a host entry that
// has this name in some case. Returns false when only the table can tell.
bool QuickLookup(int dir_fd, const Listing& listing, std::string_view oem_name, DirEntry& entry,
                 bool& found) {
  std::string upper = DosUpper(oem_name);
  if (upper.find('~') != std::string::npos || !IsValidShortName(upper)) return false;
  size_t dot = upper.find('.');
  if (dot != std::string::npos && upper.substr(dot + 1) == "EXE") return false;
  size_t match = listing.names.size();
  for (size_t i = 0; i < listing.names.size(); ++i) {
    if (!UpperNameIs(listing.names[i].name, upper)) continue;
    if (match != listing.names.size()) return false;  // two of that name
    match = i;
  }
  found = match != listing.names.size();
  return !found || ReadNamedEntry(dir_fd, listing, match, entry);
}

// Looks up an exact host name without building the table.
bool QuickLookupHost(int dir_fd, const Listing& listing, std::string_view host_name,
                     DirEntry& entry, bool& found) {
  size_t match = listing.names.size();
  for (size_t i = 0; i < listing.names.size() && match == listing.names.size(); ++i) {
    if (listing.names[i].name == host_name) match = i;
  }
  found = match != listing.names.size();
  return !found || ReadNamedEntry(dir_fd, listing, match, entry);
}

using QuickFinder = bool (*)(int, const Listing&, std::string_view, DirEntry&, bool&);

// The cached table of `host_dir` when it is current and `find` gives an answer in
// it; otherwise a new read of the directory, answered without a table when `quick`
// can (the cached table is then dropped: an out-of-date table must not be kept
// current by later changes), else read into a new table.
int Lookup(const std::string& host_dir, std::string_view name, QuickFinder quick,
           std::shared_ptr<const DirTable>& table, int& index, bool stale_unless_settled,
           int (DirTable::*find)(std::string_view) const) {
  index = -1;
  auto& cache = Cache();
  auto it = cache.find(host_dir);
  if (it != cache.end()) {
    std::shared_ptr<const DirTable> cached = it->second;
    struct stat st {};
    if (stat(host_dir.c_str(), &st) != 0) {
      cache.erase(it);
      return DosErrorFromErrno(errno, kDosPathNotFound);
    }
    if (SameVersion(*cached, st)) {
      table = cached;
      index = ((*cached).*find)(name);
      // A table read in the same clock tick as a change may lack a new entry.
      if (index >= 0) return kDosOk;
      if (stale_unless_settled && (cached->settled || !SpellingExists(host_dir, name))) {
        return kDosOk;
      }
      index = -1;
    }
  }
  int fd = open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  Listing listing;
  int result = ReadListing(fd, listing);
  if (result == kDosOk && listing.needing_stat >= quick_lookup_threshold) {
    auto& counts = QuickLookupCounts();
    if (counts.size() >= kCacheCapacity) counts.clear();
    int& quick_lookups = counts[host_dir];
    DirEntry entry;
    bool found = false;
    if (quick_lookups < kQuickLookupsPerDirectory && quick(fd, listing, name, entry, found)) {
      close(fd);
      ++quick_lookups;
      cache.erase(host_dir);
      auto single = std::make_shared<DirTable>();
      SetDirectory(*single, host_dir, listing);
      if (found) {
        single->entries.push_back(std::move(entry));
        single->sorted_count = 1;
        index = 0;
      }
      table = single;
      return kDosOk;
    }
  }
  if (result == kDosOk) result = BuildDirTable(fd, host_dir, listing, table);
  close(fd);
  if (result != kDosOk) return result;
  index = ((*table).*find)(name);
  return kDosOk;
}

}  // namespace

size_t SetQuickLookupThreshold(size_t entries) {
  size_t previous = quick_lookup_threshold;
  quick_lookup_threshold = entries;
  return previous;
}

DosResult LookupInDirectory(const std::string& host_dir, std::string_view oem_name,
                      std::shared_ptr<const DirTable>& table, int& index) {
  return Lookup(host_dir, oem_name, QuickLookup, table, index, true, &DirTable::Find);
}

DosResult LookupHostName(const std::string& host_dir, std::string_view host_name,
                   std::shared_ptr<const DirTable>& table, int& index) {
  return Lookup(host_dir, host_name, QuickLookupHost, table, index, false, &DirTable::FindHostName);
}

void NoteEntryAdded(const std::string& host_dir, const std::string& host_name, bool is_dir) {
  DirTable* table = TableToChange(host_dir);
  if (table == nullptr) return;
  std::string dos_name = ShortNameFor(host_name, false, 0);
  if (table->FindDosName(dos_name) >= 0 || table->FindHostName(host_name) >= 0) {
    Cache().erase(host_dir);  // a collision: names are settled by a new read
    return;
  }
  DirEntry entry;
  entry.host_name = host_name;
  entry.dos_name = std::move(dos_name);
  entry.is_dir = is_dir;
  table->Add(std::move(entry));
  Restamp(*table);
}

void NoteEntryRemoved(const std::string& host_dir, const std::string& host_name) {
  DirTable* table = TableToChange(host_dir);
  if (table == nullptr) return;
  int index = table->FindHostName(host_name);
  if (index < 0) {
    Cache().erase(host_dir);
    return;
  }
  table->entries[index].removed = true;
  Restamp(*table);
}

void ClearDirTableCache() {
  Cache().clear();
  QuickLookupCounts().clear();
}
