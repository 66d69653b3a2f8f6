// Counting running programs by DOS name, from /proc: every process of this user
// whose executable, seen through the drives, carries that file name.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos.h"
#include "platform/windows.h"

namespace {

std::string Upper(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

std::string FileNamePart(std::string_view path) {
  size_t slash = path.find_last_of("\\:/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string WithoutExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The DOS file name a short host name keeps as it is (upper case, EXE for a
// program without an extension); "" when the DOS layer would have to shorten it.
std::string PlainDosName(const std::string& host_name) {
  size_t dot = host_name.find('.');
  size_t base = dot == std::string::npos ? host_name.size() : dot;
  size_t ext = dot == std::string::npos ? 0 : host_name.size() - dot - 1;
  if (base == 0 || base > 8 || ext > 3 || host_name.find('.', base + 1) != std::string::npos)
    return {};
  for (char c : host_name)
    if (static_cast<unsigned char>(c) >= 0x80 || c == ' ' || c == '+' || c == ',' || c == ';' ||
        c == '=' || c == '[' || c == ']')
      return {};
  return Upper(host_name) + (dot == std::string::npos ? ".EXE" : "");
}

// The DOS file name of a process's program, or "" (not ours, gone, deleted,
// unmapped). Short names are judged directly; only long ones ask the DOS layer.
std::string ProcessModuleName(const std::string& pid_dir, uid_t uid) {
  struct stat st;
  if (stat(pid_dir.c_str(), &st) != 0 || st.st_uid != uid) return {};
  char exe[PATH_MAX];
  ssize_t n = readlink((pid_dir + "/exe").c_str(), exe, sizeof exe - 1);
  if (n <= 0) return {};
  std::string host(exe, static_cast<size_t>(n));
  if (host.size() > 10 && host.compare(host.size() - 10, 10, " (deleted)") == 0) return {};
  std::string plain = PlainDosName(host.substr(host.rfind('/') + 1));
  if (!plain.empty()) return plain;
  std::string dos;
  if (HostToDosPath(host, dos) != kDosOk) return {};
  return FileNamePart(dos);
}

// The machine prefix a process runs on, as its NUV_PREFIX says ("" for the default).
std::string ProcessPrefix(const std::string& pid_dir) {
  std::ifstream in(pid_dir + "/environ", std::ios::binary);
  const std::string block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static constexpr std::string_view kKey = "NUV_PREFIX=";
  for (size_t start = 0; start < block.size();) {
    size_t end = block.find('\0', start);
    if (end == std::string::npos) end = block.size();
    const std::string_view entry(block.data() + start, end - start);
    if (entry.starts_with(kKey)) return std::string(entry.substr(kKey.size()));
    start = end + 1;
  }
  return {};
}

}  // namespace

int GetModuleUsage(std::string_view program_name) {
  // Windows names a module by its file name; without an extension the base name
  // alone is compared.
  std::string wanted = Upper(FileNamePart(program_name));
  if (wanted.empty()) return 0;
  bool compare_base = wanted.find('.') == std::string::npos;

  DIR* proc = opendir("/proc");
  if (!proc) return 0;
  uid_t uid = getuid();
  // A running copy counts only on the same emulated machine: programs of another
  // prefix belong to another session, as another Windows would.
  const char* own = std::getenv("NUV_PREFIX");
  const std::string own_prefix = own != nullptr ? own : "";
  int count = 0;
  while (dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    std::string dos = ProcessModuleName(std::string("/proc/") + entry->d_name, uid);
    if (dos.empty()) continue;
    std::string name = Upper(dos);
    if (compare_base) name = WithoutExtension(name);
    if (name == wanted && ProcessPrefix(std::string("/proc/") + entry->d_name) == own_prefix) {
      ++count;
    }
  }
  closedir(proc);
  return count;
}
