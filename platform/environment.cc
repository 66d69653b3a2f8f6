// The DOS environment derived from the host's: the variables the system looks at
// (PATH, TEMP, TMP, COMSPEC, WINDIR) speak DOS paths, everything else passes through
// in the system's character set.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/windows.h"

extern char** environ;

namespace {

std::string DosPathOf(const std::string& host_path) {
  std::string dos;
  // Relative entries (the host's "current directory" PATH forms) have no DOS form.
  if (host_path.empty() || host_path[0] != '/' || HostToDosPath(host_path, dos) != kDosOk)
    return {};
  return dos;
}

// Host PATH directories in DOS form, joined by ';'. A directory that no drive maps
// (or that does not exist) is left out.
std::string TranslatePath(std::string_view host_path_list) {
  std::string result;
  size_t pos = 0;
  while (pos <= host_path_list.size()) {
    size_t colon = host_path_list.find(':', pos);
    if (colon == std::string_view::npos) colon = host_path_list.size();
    std::string dir(host_path_list.substr(pos, colon - pos));
    std::string dos = DosPathOf(dir);
    if (!dos.empty()) {
      if (!result.empty()) result += ';';
      result += dos;
    }
    pos = colon + 1;
  }
  return result;
}

std::string HostVariable(const char* name) {
  const char* v = getenv(name);
  return v ? v : "";
}

}  // namespace

std::vector<std::string> GetDOSEnvironment() {
  std::string temp_dir = HostVariable("TMPDIR");
  if (temp_dir.empty()) temp_dir = "/tmp";
  std::string temp = DosPathOf(temp_dir);
  std::string comspec = DosPathOf(HostVariable("SHELL"));

  std::vector<std::string> entries;
  bool have_path = false;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    size_t eq = entry.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    std::string_view name = entry.substr(0, eq);
    if (name == "TEMP" || name == "TMP" || name == "COMSPEC" || name == "WINDIR") continue;
    if (name == "PATH") {
      entries.push_back("PATH=" + TranslatePath(entry.substr(eq + 1)));
      have_path = true;
      continue;
    }
    entries.push_back(Utf8ToAnsi(entry));
  }
  if (!have_path) entries.push_back("PATH=");
  if (!temp.empty()) {
    entries.push_back("TEMP=" + temp);
    entries.push_back("TMP=" + temp);
  }
  if (!comspec.empty()) entries.push_back("COMSPEC=" + comspec);
  entries.push_back("WINDIR=" + GetWindowsDirectory());
  return entries;
}
