// The temporary machine prefix and the host-file helpers.
#include "tests/support/test_machine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An unset or empty TMPDIR both fall back to /tmp.
std::string TempRoot() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

std::string MakeTempDirectory(const std::string& stem) {
  // mkdtemp replaces the trailing XXXXXX in place, e.g. "/tmp/nuv-test-XXXXXX" becomes
  // "/tmp/nuv-test-a1B2c3", which is why pattern.data() is passed.
  std::string pattern = TempRoot() + "/" + stem + "XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp " << pattern << ": " << std::strerror(errno);
    // An empty result marks failure; RemoveTree treats "" as nothing to remove.
    return "";
  }
  return pattern;
}

// Gives the owner full access to every directory below `dir` first, so that a tree
// with read-only directories (as the ReadOnly attribute leaves them) can be removed.
void OpenUpTree(const fs::path& dir) {
  std::error_code ec;
  // symlink_status does not follow links, so a symlink to a directory is neither chmodded nor
  // descended into.
  if (!fs::is_directory(fs::symlink_status(dir, ec))) return;
  ::chmod(dir.c_str(), S_IRWXU);
  // An unreadable directory or an iteration error just ends this level without failing the test.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    OpenUpTree(it->path());
  }
}

void RemoveTree(const std::string& dir) {
  if (dir.empty()) return;
  OpenUpTree(dir);
  std::error_code ec;
  // The error_code form keeps a removal failure from throwing out of the destructor.
  fs::remove_all(dir, ec);
}

// Replaces `path` as a whole: a temporary file beside it, then a rename.
void ReplaceHostFile(const std::string& path, const std::string& content) {
  // The temporary file sits in the same directory, so the rename stays on one filesystem and
  // readers see either the old file or the new one.
  const std::string temp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) ADD_FAILURE() << "cannot write " << temp;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ADD_FAILURE() << "cannot rename " << temp << ": " << std::strerror(errno);
  }
}

}  // namespace

TempMachine::TempMachine() {
  prefix_ = MakeTempDirectory("nuv-test-");
  std::error_code ec;
  fs::create_directories(DriveC(), ec);
  if (ec) ADD_FAILURE() << "cannot create " << DriveC() << ": " << ec.message();
}

TempMachine::~TempMachine() {
  if (loaded_) {
    // The host working directory followed the machine's current directory.
    if (!host_cwd_before_load_.empty() && ::chdir(host_cwd_before_load_.c_str()) != 0) {
      [[maybe_unused]] int ignored = ::chdir("/");
    }
    if (had_prefix_env_) {
      ::setenv("NUV_PREFIX", prefix_env_before_load_.c_str(), 1);
    } else {
      ::unsetenv("NUV_PREFIX");
    }
  }
  // The prefix is removed before the extra drive directories, and both removals run whether or not
  // the machine was loaded.
  RemoveTree(prefix_);
  for (const std::string& dir : extra_dirs_) RemoveTree(dir);
}

std::string TempMachine::AddDrive(char letter) {
  // The letter is upper-cased for both the directory stem and the ini line, e.g. 'd' gives
  // "nuv-drive-D-XXXXXX" and "D=...".
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::string dir = MakeTempDirectory(std::string("nuv-drive-") + upper + "-");
  if (dir.empty()) return dir;
  extra_dirs_.push_back(dir);
  drive_lines_.push_back(std::string(1, upper) + "=" + dir);
  // The whole file is rewritten each time, so drive lines and appended text always appear
  // together.
  WritePlatformIni();
  return dir;
}

void TempMachine::AppendPlatformIni(const std::string& text) {
  extra_ini_ += text;
  // A missing final newline is added, e.g. "[clock]\noffset=60" ends with "\n", so later text
  // starts on a new line.
  if (!extra_ini_.empty() && extra_ini_.back() != '\n') extra_ini_ += '\n';
  WritePlatformIni();
}

void TempMachine::WritePlatformIni() const {
  std::string text;
  // A [drives] section appears only once AddDrive has run, and it always lists C first.
  if (!drive_lines_.empty()) {
    text += "[drives]\nC=" + DriveC() + "\n";
    for (const std::string& line : drive_lines_) text += line + "\n";
  }
  text += extra_ini_;
  ReplaceHostFile(prefix_ + "/platform.ini", text);
}

void WriteHostFile(const std::string& path, const std::string& content) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // Errors from creating the parents are ignored here; a failed open then shows up as the write
  // failure below.
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out.flush()) ADD_FAILURE() << "cannot write host file " << path;
}

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read host file " << path;
    return "";
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool HostPathExists(const std::string& path) {
  struct stat info;
  // lstat counts a dangling symlink as existing.
  return ::lstat(path.c_str(), &info) == 0;
}
