// A machine of two drives over temporary host directories for in-process tests of
// the DOS layer: C: and D:, both empty, C:\ current.
#pragma once

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/machine.h"

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[4096];
    // Keeps the starting directory so that TearDown can return to it before root_ is removed.
    saved_cwd_ = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/";
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR is used only when it is set and non-empty. mkdtemp fills the six Xs in place, which
    // is why pattern then becomes root_.
    std::string pattern = std::string(tmp != nullptr && *tmp ? tmp : "/tmp") + "/dos-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/c");
    std::filesystem::create_directories(root_ + "/d");
    config_.prefix = root_;
    // Indexes 2 and 3 are drives C: and D:, counting A: as 0.
    config_.drive_roots[2] = root_ + "/c";
    config_.drive_roots[3] = root_ + "/d";
    Install();
  }

  void TearDown() override {
    // Leaves root_ first, since a test may have left the process inside it.
    if (chdir(saved_cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_cwd_;
    // Gives every directory under root_ owner rwx so that remove_all can enter and empty
    // directories a test locked.
    OpenUp(root_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    // Installs a default MachineConfig so that no later test sees this test's drives.
    SetMachine(MachineConfig());
  }

  // Installs `config_` again after a test changed it.
  void Install() {
    SetMachine(config_);
    ASSERT_EQ(DosChDir("C:\\"), kDosOk);
  }

  std::string C(const std::string& relative = "") const { return root_ + "/c/" + relative; }
  std::string D(const std::string& relative = "") const { return root_ + "/d/" + relative; }

  // Creates missing parents, writes the content, then applies mode, so 0444 yields a read-only
  // file.
  static void Touch(const std::string& path, const std::string& content = "", mode_t mode = 0644) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    chmod(path.c_str(), mode);
  }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static std::string RawXattr(const std::string& path) {
    char buffer[128];
    ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", buffer, sizeof buffer);
    return n < 0 ? std::string("<none>") : std::string(buffer, static_cast<size_t>(n));
  }

  // Every name a search returns, in order.
  static std::vector<std::string> List(const std::string& pattern, uint8_t mask) {
    std::vector<std::string> names;
    SearchRec rec;
    for (int r = DosFindFirst(pattern, mask, rec); r == kDosOk; r = DosFindNext(rec)) {
      names.push_back(rec.name);
    }
    return names;
  }

  static void OpenUp(const std::string& dir) {
    std::error_code ec;
    // symlink_status keeps the walk from following links out of the tree. Anything that is not a
    // directory ends the recursion.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(dir, ec))) return;
    chmod(dir.c_str(), 0700);
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      OpenUp(it->path());
    }
  }

  std::string root_;
  std::string saved_cwd_;
  MachineConfig config_;
};
