/*
 * Builds the prefix's first-start layout: drive_c with its WINDOWS, SYSTEM and NUV directories,
 * then platform.ini, WIN.INI and SYSTEM.INI from built-in texts, then NUV.INI, NUV.HLP and NUV.TXT
 * copied from the data directory. Existing directories and files are reused and never overwritten.
 * EntryPath finds a name already present in another letter case, so no second spelling is made.
 * Each new file is written whole to a temporary file and linked into place, so it never appears
 * half written.
 */
#include "platform/machine_load_layout.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/profile_store.h"

namespace {

constexpr const char* kWinIniText = "[windows]\nload=\nrun=\n";
constexpr const char* kSystemIniText = "[boot]\nshell=PROGMAN.EXE\n";

constexpr const char* kPlatformIniText =
    "; The emulated machine. Remove the ';' in front of a line to change a default.\n"
    "; Every section and key is described in docs/platform-services.md.\n"
    "\n"
    "[drives]\n"
    "; letter=host directory; an empty value removes a drive\n"
    ";C=drive_c\n"
    ";H=~\n"
    ";Z=/\n"
    "\n"
    "[printers]\n"
    "; PRN, LPT1..LPT4 = |command args (started without a shell) or a host file\n"
    "; PRN and LPT1 print through lp when it is installed\n"
    ";LPT2=~/lpt2.txt\n"
    "\n"
    "[clock]\n"
    "; seconds added to the host clock, hundredths after a dot (SETTIME and SETDATE\n"
    "; change it)\n"
    ";offset=0\n"
    "\n"
    "[names]\n"
    "; case of new host file names: lower or upper\n"
    ";case=lower\n"
    "\n"
    "[windows]\n"
    "; mode=enhanced, standard or real; version of Windows and of DOS\n"
    ";mode=enhanced\n"
    ";version=3.10\n"
    ";dos=6.22\n";

bool MakeDirectory(const std::string& path, std::string& error) {
  // The mode 0777 is reduced by the umask.
  if (mkdir(path.c_str(), 0777) == 0) return true;
  struct stat st;
  // An existing directory counts as success, so a later start, or another process making it
  // meanwhile, passes. A non-directory under the name fails with the EEXIST message.
  if (errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  error = "cannot make " + path + ": " + strerror(errno);
  return false;
}

// mkdir -p: every missing parent as well.
bool MakeDirectories(const std::string& path, std::string& error) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (!MakeDirectory(path.substr(0, slash), error)) return false;
  }
  return MakeDirectory(path, error);
}

bool WriteWhole(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  // lstat counts a link that leads nowhere as existing, so nothing is ever created through it.
  return lstat(path.c_str(), &st) == 0;
}

// `dir`/`name`, spelt as an entry that already exists there in another case
// (drive_c/windows/win.ini is the same DOS file as WINDOWS\WIN.INI).
std::string EntryPath(const std::string& dir, const char* name) {
  // The first case-insensitive match wins. Without one, the name keeps the spelling passed in.
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (strcasecmp(e->d_name, name) == 0) {
        std::string found = dir + "/" + e->d_name;
        closedir(d);
        return found;
      }
    }
    closedir(d);
  }
  return dir + "/" + name;
}

}  // namespace

bool CreateFileIfMissing(const std::string& path, const std::string& content) {
  if (Exists(path)) return true;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  // The temporary file sits in the target's directory because a hard link cannot cross file
  // systems.
  std::string temp = dir + "/.new.XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // The umask can only be read by setting it, so it is restored at once. The file then gets 0666
  // less the mask, as open would give it.
  mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteWhole(fd, content) && fsync(fd) == 0;
  // The result of close counts as well, since a write error may only show at close.
  ok = (close(fd) == 0) && ok;
  // link() refuses an existing target, so a file made meanwhile by another process wins.
  if (ok && link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) ok = false;
  // The temporary name goes on every path; after a successful link the file remains under `path`.
  unlink(temp.c_str());
  // The final check confirms that a file stands at `path`, whether this one or another process's.
  return ok && Exists(path);
}

bool CreatePrefixLayout(const std::string& prefix, const std::string& data_dir,
                        std::string& error) {
  const std::string c = prefix + "/drive_c";
  if (!MakeDirectories(c, error)) return false;
  const std::string windows = EntryPath(c, "WINDOWS");
  if (!MakeDirectory(windows, error)) return false;
  const std::string system = EntryPath(windows, "SYSTEM");
  const std::string nuv = EntryPath(c, "NUV");
  if (!MakeDirectory(system, error) || !MakeDirectory(nuv, error)) return false;
  struct NewFile {
    std::string path;
    std::optional<std::string> content;
  };
  std::vector<NewFile> files = {
      {prefix + "/platform.ini", kPlatformIniText},
      {EntryPath(windows, "WIN.INI"), kWinIniText},
      {EntryPath(windows, "SYSTEM.INI"), kSystemIniText},
  };
  // Shipped files are added only with a data directory and a missing target. A shipped file that
  // cannot be read is skipped rather than failing the layout.
  if (!data_dir.empty()) {
    for (const char* name : {"NUV.INI", "NUV.HLP", "NUV.TXT"}) {
      std::string target = EntryPath(nuv, name);
      if (Exists(target)) continue;
      std::optional<std::string> shipped = ReadProfileFile(data_dir + "/" + name);
      if (shipped) files.push_back({target, std::move(shipped)});
    }
  }
  for (const NewFile& file : files) {
    // Every entry has content: the three built-in texts, or a shipped file that was read.
    if (!CreateFileIfMissing(file.path, *file.content)) {
      error = "cannot create " + file.path + ": " + strerror(errno);
      return false;
    }
  }
  return true;
}
