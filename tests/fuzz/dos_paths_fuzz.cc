// DOS path resolution on any path text from any current directory. A machine of two
// drives over a small host tree (one chain deep enough to reach the DOS directory
// limit); the first input byte picks the current directory, the rest is the path.
// Properties: a path is refused with an error code or resolves to a host directory
// under its drive's root, through names that never climb, within the DOS limit; a
// resolved directory resolves again to itself from its own DOS path.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/dos.h"
#include "platform/dos_paths.h"
#include "platform/machine.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

constexpr std::array<std::string_view, 5> kCurrent = {
    "C:\\", "C:\\DOS\\SUB", "D:\\X", "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE",
    "C:\\LONG HOST DIRECTORY\\INNER"};

// The machine and its host tree, for the whole run; removed at exit.
class Machine2 {
 public:
  Machine2() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuv-fuzz-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr);
    root_ = pattern;
    namespace fs = std::filesystem;
    fs::create_directories(root_ + "/c/dos/sub");
    fs::create_directories(root_ + "/c/aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/hhhhhhhh");
    fs::create_directories(root_ + "/c/Long Host Directory/inner");
    fs::create_directories(root_ + "/d/x/y");
    const int fd = open((root_ + "/c/dos/file.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) close(fd);
    config_.prefix = root_;
    config_.drive_roots[2] = root_ + "/c";
    config_.drive_roots[3] = root_ + "/d";
    SetMachine(config_);
  }
  ~Machine2() {
    SetMachine(MachineConfig());
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  Machine2(const Machine2&) = delete;
  Machine2& operator=(const Machine2&) = delete;
  const MachineConfig& config() const { return config_; }

 private:
  std::string root_;
  MachineConfig config_;
};

void CheckLocation(const MachineConfig& config, const DosLocation& loc) {
  Check(loc.drive >= 1 && loc.drive <= 26);
  const std::string& root = config.drive_roots[static_cast<size_t>(loc.drive - 1)];
  Check(!root.empty());
  Check(loc.host_dir == root || loc.host_dir.rfind(root + "/", 0) == 0);
  Check(loc.dos_names.size() == loc.host_names.size());
  for (const std::string& name : loc.host_names)
    Check(!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos);
  Check(loc.DosPath().size() <= kDosDirectoryPathMax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Machine2 machine;
  if (size == 0) return 0;
  Check(DosChDir(kCurrent[data[0] % kCurrent.size()]) == kDosOk);
  const std::string_view path(reinterpret_cast<const char*>(data + 1), size - 1);

  DosLocation parent;
  if (LocateParent(path, parent) == kDosOk) CheckLocation(machine.config(), parent);
  DosLocation dir;
  if (LocateDirectory(path, dir) == kDosOk) {
    CheckLocation(machine.config(), dir);
    DosLocation again;
    Check(LocateDirectory(dir.DosPath(), again) == kDosOk && again.host_dir == dir.host_dir);
  }
  return 0;
}
