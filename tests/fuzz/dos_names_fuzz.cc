// Host names to DOS names over a whole directory. The input is a listing: names
// separated by "/" or NUL (the two bytes a Linux name cannot hold); the first byte
// marks which of the first eight names are host programs. Each input is written to a
// fresh host directory and read as a DOS directory table. Properties: every entry
// has a valid 8.3 name, unique in the directory; looking the short name (and the host
// name) up finds the same entry; a second read gives every entry the same name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/dos_dirtable.h"
#include "platform/dos_names.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// A scratch directory for the whole run, removed at exit.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuv-fuzz-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Closes a directory descriptor.
class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  ~FdGuard() {
    if (fd_ >= 0) close(fd_);
  }
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Host name -> DOS name, after checking the table's own properties.
std::map<std::string, std::string> ReadNames(const std::string& dir) {
  FdGuard fd(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Check(fd.fd() >= 0);
  ClearDirTableCache();
  std::shared_ptr<const DirTable> table;
  Check(ReadDirTable(fd.fd(), dir, table) == 0 && table);
  std::map<std::string, std::string> names;
  std::set<std::string> short_names;
  for (size_t i = 0; i < table->entries.size(); ++i) {
    const DirEntry& e = table->entries[i];
    Check(IsValidShortName(e.dos_name));
    Check(short_names.insert(e.dos_name).second);
    Check(table->FindDosName(e.dos_name) == static_cast<int>(i));
    Check(table->Find(e.dos_name) == static_cast<int>(i));
    Check(table->Find(DosLower(e.dos_name)) == static_cast<int>(i));
    Check(table->FindHostName(e.host_name) == static_cast<int>(i));
    names[e.host_name] = e.dos_name;
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchDirectory scratch;
  if (size == 0) return 0;
  const unsigned programs = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string dir = scratch.path() + "/d";
  std::error_code error;
  std::filesystem::remove_all(dir, error);
  Check(mkdir(dir.c_str(), 0700) == 0);

  std::set<std::string> written;
  size_t start = 0;
  while (start <= text.size() && written.size() < 64) {
    size_t end = text.find_first_of(std::string_view("/\0", 2), start);
    if (end == std::string_view::npos) end = text.size();
    std::string name(text.substr(start, end - start));
    start = end + 1;
    if (name.empty() || name == "." || name == ".." || name.size() > 255) continue;
    if (name == kLabelFileName || !written.insert(name).second) continue;
    const bool program = written.size() <= 8 && (programs >> (written.size() - 1) & 1) != 0;
    const int fd = open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        program ? 0700 : 0600);
    Check(fd >= 0);
    if (program) Check(write(fd, "#!/bin/sh\n", 10) == 10);
    close(fd);
  }

  const std::map<std::string, std::string> first = ReadNames(dir);
  Check(first.size() == written.size());
  for (const std::string& name : written) Check(first.count(name) == 1);
  Check(ReadNames(dir) == first);
  return 0;
}
