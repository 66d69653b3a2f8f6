#include "platform/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/host_fd.h"
#include "platform/host_file_replace.h"
#include "platform/host_open.h"
#include "platform/profile_text.h"

namespace {

// A symbolic link is followed, so that an edit changes the file it names rather
// than replacing the link with a file.
std::string FollowLink(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace

std::optional<std::string> ReadProfileFile(const std::string& host_path) {
  // A FIFO or a device in a profile file's place counts as missing; opening it
  // must not wait for a writer.
  HostFd fd(OpenRegularFile(host_path.c_str(), O_RDONLY));
  if (fd.get() < 0) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

bool WriteProfileFile(const std::string& host_path, std::string_view section,
                      std::optional<std::string_view> key,
                      std::optional<std::string_view> value) {
  if (!ProfileTextStorable(section) || (key && !ProfileTextStorable(*key)) ||
      (value && !ProfileTextStorable(*value)))
    return false;

  std::string path = FollowLink(host_path);
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return false;

  const DirectoryWriteLock lock(dir);
  if (!lock.held()) return false;

  struct stat st;
  bool exists = stat(path.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return false;
    // A read-only file stays as it is, as on DOS; renaming over it would not care.
    if ((st.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0) return false;
  }
  std::string old_text;
  if (exists) {
    std::optional<std::string> read = ReadProfileFile(path);
    if (!read) return false;
    old_text = std::move(*read);
  }
  std::string new_text = ProfileApplyWrite(old_text, section, key, value);
  if (new_text == old_text) return true;  // nothing to change (or nothing to delete)
  return ReplaceHostFile(path, dir, base, new_text, exists ? &st : nullptr);
}
