// Loading the emulated machine at program start: the prefix, its first-start layout,
// platform.ini, and the current drive and directory taken from the host's.
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/machine_load_config.h"
#include "platform/machine_load_layout.h"
#include "platform/profile_store.h"
#include "platform/program_start_host_path.h"

namespace {

std::string HostVariable(const char* name) {
  const char* v = getenv(name);
  return v ? v : "";
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "" when there is nowhere to put it (none of the three variables set).
std::string PrefixDirectory() {
  std::string prefix = HostVariable("NUV_PREFIX");
  if (prefix.empty()) {
    std::string data_home = HostVariable("XDG_DATA_HOME");
    if (data_home.empty()) {
      std::string home = HostVariable("HOME");
      if (home.empty()) return {};
      data_home = home + "/.local/share";
    }
    prefix = data_home + "/nuv";
  }
  while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
  return prefix;
}

// Where the shipped files are: the caller's choice, $NUV_DATA_DIR, data/ beside the
// program (the build puts it there), share/nuv beside an installed program's bin/ (so
// an unpacked package works from any root), or where the build installs them.
std::string DataDirectory(const std::string& requested) {
  if (!requested.empty()) return requested;
  std::string from_env = HostVariable("NUV_DATA_DIR");
  if (!from_env.empty()) return from_env;
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string path(exe, static_cast<size_t>(n));
    const std::string program_dir = path.substr(0, path.rfind('/'));
    for (const std::string& candidate :
         {program_dir + "/data", program_dir + "/../" NUV_RELATIVE_DATA_DIR}) {
      if (IsDirectory(candidate)) return candidate;
    }
  }
  return NUV_INSTALLED_DATA_DIR;
}

std::string HostWorkingDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// The current directory from the host's: the drive whose root is the longest prefix
// of it; a directory too deep for DOS gives its deepest parent DOS can enter; outside
// every drive C:\.
void EnterHostWorkingDirectory(const MachineConfig& config) {
  std::string cwd = HostWorkingDirectory();
  while (!cwd.empty()) {
    std::string dos;
    if (HostToDosPath(cwd, dos) == kDosOk && DosChDir(dos) == kDosOk) return;
    size_t slash = cwd.rfind('/');
    if (slash == std::string::npos || cwd == "/") break;
    cwd = slash == 0 ? "/" : cwd.substr(0, slash);
  }
  if (!config.drive_roots[2].empty()) {
    (void)DosChDir("C:\\");  // a root that cannot be entered leaves the default drive current
    return;
  }
  for (size_t i = 0; i < config.drive_roots.size(); ++i) {
    if (config.drive_roots[i].empty()) continue;
    std::string root = std::string(1, static_cast<char>('A' + i)) + ":\\";
    if (DosChDir(root) == kDosOk) return;
  }
}

std::string PlatformIniPath(const std::string& prefix) { return prefix + "/platform.ini"; }

}  // namespace

bool LoadMachine(const std::string& data_dir, std::string& error) {
  std::string prefix = PrefixDirectory();
  if (prefix.empty()) {
    error = "NUV_PREFIX, XDG_DATA_HOME and HOME are not set";
    return false;
  }
  if (!CreatePrefixLayout(prefix, DataDirectory(data_dir), error)) return false;
  char resolved[PATH_MAX];
  if (realpath(prefix.c_str(), resolved) != nullptr) prefix = resolved;

  PlatformDefaults defaults;
  defaults.home = HostVariable("HOME");
  defaults.lp_available = !FindHostProgram("lp").empty();
  std::optional<std::string> ini = ReadProfileFile(PlatformIniPath(prefix));
  MachineConfig config = ParsePlatformConfig(prefix, ini ? *ini : std::string(), defaults);
  SetMachine(config);
  EnterHostWorkingDirectory(config);
  return true;
}

bool SaveClockOffset(int64_t offset_seconds, int offset_hundredths) {
  const std::string& prefix = Machine().prefix;
  if (prefix.empty()) return false;
  return WriteProfileFile(PlatformIniPath(prefix), "clock", "offset",
                          ClockOffsetText(offset_seconds, offset_hundredths));
}
