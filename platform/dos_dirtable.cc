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

void Remember(const std::shared_ptr<const DirTable>& table, const struct timespec& read_started) {
  auto& cache = Cache();
  if (!Settled(table->mtime, read_started)) {
    cache.erase(table->host_dir);
    return;
  }
  if (cache.size() >= kCacheCapacity) cache.clear();
  cache[table->host_dir] = table;
}

bool HasDot(std::string_view name) { return name.find('.') != std::string_view::npos; }

// Gives every entry a unique DOS name. Names that are their own 8.3 form win over
// names that only upper-case to it, and those over hashed names; within a class the
// host name decides. A loser takes the next hashed variant.
void AssignShortNames(std::vector<DirEntry>& entries, const std::vector<bool>& program) {
  std::vector<std::string> first(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    first[i] = ShortNameFor(entries[i].host_name, program[i], 0);
  }
  std::unordered_map<std::string, int> count;
  count.reserve(entries.size());
  bool clash = false;
  for (const auto& name : first) clash |= ++count[name] > 1;
  if (!clash) {
    for (size_t i = 0; i < entries.size(); ++i) entries[i].dos_name = std::move(first[i]);
    return;
  }
  std::vector<int> rank(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (OemToUtf8(first[i]) == entries[i].host_name) {
      rank[i] = 0;
    } else {
      rank[i] = HasNaturalShortName(entries[i].host_name, program[i]) ? 1 : 2;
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
  for (size_t i = 0; i < entries.size(); ++i) {
    if (count[first[i]] == 1) taken.insert(first[i]);
  }
  for (size_t i : order) {
    if (count[first[i]] == 1) {
      entries[i].dos_name = first[i];
      continue;
    }
    std::string name = first[i];
    for (int variant = 1; taken.count(name) != 0; ++variant) {
      name = MangledName(entries[i].host_name, program[i], variant);
    }
    taken.insert(name);
    entries[i].dos_name = std::move(name);
  }
}

}  // namespace

int DirTable::FindDosName(std::string_view oem_upper) const {
  auto it = std::lower_bound(entries.begin(), entries.end(), oem_upper,
                             [](const DirEntry& e, std::string_view n) { return e.dos_name < n; });
  if (it != entries.end() && it->dos_name == oem_upper) return static_cast<int>(it - entries.begin());
  return -1;
}

int DirTable::Find(std::string_view oem_name) const {
  std::string upper = DosUpper(oem_name);
  int index = FindDosName(upper);
  if (index >= 0) return index;
  // A long host name typed in full, in any case.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (DosUpper(Utf8ToOem(entries[i].host_name)) == upper) return static_cast<int>(i);
  }
  return -1;
}

int DirTable::FindHostName(std::string_view host_name) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].host_name == host_name) return static_cast<int>(i);
  }
  return -1;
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

int ReadDirTable(int dir_fd, const std::string& host_dir, std::shared_ptr<const DirTable>& out) {
  struct timespec read_started {};
  clock_gettime(CLOCK_REALTIME, &read_started);
  auto table = std::make_shared<DirTable>();
  table->host_dir = host_dir;
  struct stat dir_st {};
  if (fstat(dir_fd, &dir_st) != 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  table->dev = dir_st.st_dev;
  table->ino = dir_st.st_ino;
  table->mtime = dir_st.st_mtim;
  table->dir_stat = dir_st;

  std::vector<bool> program;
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
      DirEntry entry;
      entry.host_name = name;
      bool regular = d->d_type == DT_REG;
      entry.is_dir = d->d_type == DT_DIR;
      bool needs_stat = d->d_type == DT_UNKNOWN || d->d_type == DT_LNK || (regular && !HasDot(name));
      bool is_program = false;
      if (needs_stat) {
        if (fstatat(dir_fd, d->d_name, &entry.st, 0) != 0 &&
            fstatat(dir_fd, d->d_name, &entry.st, AT_SYMLINK_NOFOLLOW) != 0) {
          continue;  // vanished while we read
        }
        entry.has_stat = true;
        entry.is_dir = S_ISDIR(entry.st.st_mode);
        regular = S_ISREG(entry.st.st_mode);
        is_program = regular && !HasDot(name) && (entry.st.st_mode & 0111) != 0;
      }
      entry.program = is_program;
      table->entries.push_back(std::move(entry));
      program.push_back(is_program);
    }
  }
  AssignShortNames(table->entries, program);
  std::sort(table->entries.begin(), table->entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.dos_name < b.dos_name; });
  out = table;
  Remember(out, read_started);
  return kDosOk;
}

int TableForOpenDirectory(int dir_fd, const std::string& host_dir,
                          std::shared_ptr<const DirTable>& table, bool& fresh) {
  auto& cache = Cache();
  auto it = cache.find(host_dir);
  if (it != cache.end()) {
    struct stat st {};
    if (fstat(dir_fd, &st) == 0 && SameVersion(*it->second, st)) {
      table = it->second;
      fresh = false;
      return kDosOk;
    }
  }
  fresh = true;
  return ReadDirTable(dir_fd, host_dir, table);
}

void ForgetDirTable(const std::string& host_dir) { Cache().erase(host_dir); }

int LoadDirTable(const std::string& host_dir, bool fresh, std::shared_ptr<const DirTable>& table) {
  auto& cache = Cache();
  if (!fresh) {
    auto it = cache.find(host_dir);
    if (it != cache.end()) {
      struct stat st {};
      if (stat(host_dir.c_str(), &st) != 0) {
        cache.erase(it);
        return DosErrorFromErrno(errno, kDosPathNotFound);
      }
      if (SameVersion(*it->second, st)) {
        table = it->second;
        return kDosOk;
      }
    }
  }
  int fd = open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  int result = ReadDirTable(fd, host_dir, table);
  close(fd);
  return result;
}

int LookupInDirectory(const std::string& host_dir, std::string_view oem_name,
                      std::shared_ptr<const DirTable>& table, int& index) {
  index = -1;
  bool cached = Cache().count(host_dir) != 0;
  int result = LoadDirTable(host_dir, false, table);
  if (result != kDosOk) return result;
  index = table->Find(oem_name);
  if (index < 0 && cached) {
    result = LoadDirTable(host_dir, true, table);
    if (result != kDosOk) return result;
    index = table->Find(oem_name);
  }
  return kDosOk;
}

void ClearDirTableCache() { Cache().clear(); }
