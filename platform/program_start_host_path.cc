/*
 * Resolves a program name to a host executable path. A name containing a slash is checked as
 * given. Otherwise the name is searched for in each entry of $PATH in turn.
 */
#include "platform/program_start_host_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The file must be regular and executable by this process, so directories that carry an execute
// bit are skipped.
bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindHostProgram(std::string_view name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string_view::npos) {
    std::string path(name);
    return IsExecutableFile(path) ? path : std::string();
  }
  const char* env = getenv("PATH");
  // When PATH is unset, this fixed list is searched instead.
  std::string_view list = env ? env : "/usr/local/bin:/usr/bin:/bin";
  size_t pos = 0;
  // The `<=` lets a trailing colon produce a last empty entry, which means "." just like any other
  // empty entry. With PATH "/bin:", "/bin/name" is tried first and then "./name".
  while (pos <= list.size()) {
    size_t colon = list.find(':', pos);
    if (colon == std::string_view::npos) colon = list.size();
    std::string dir(list.substr(pos, colon - pos));
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + std::string(name);
    if (IsExecutableFile(candidate)) return candidate;
    pos = colon + 1;
  }
  return {};
}
