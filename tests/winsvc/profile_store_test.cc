/*
 * Exercises WriteProfileFile and ReadProfileFile on real files. The tests cover creation on first
 * write, refusal of line breaks, read-only files, symlinks, kept mode and ownership, and files
 * left beside the target. The last two tests fork writer processes: one checks that concurrent
 * writers lose no key, the other that a writer killed mid-write leaves a whole version behind.
 * Each test works in its own ScratchDirectory and checks results with the lookups from
 * profile_text.h.
 */
#include "platform/profile_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile_text.h"
#include "tests/winsvc/winsvc_test_support.h"

namespace {

namespace fs = std::filesystem;

// An unreadable file comes back as a marker string, so an equality check prints something readable
// instead of failing on an empty optional.
std::string Slurp(const std::string& path) {
  std::optional<std::string> text = ReadProfileFile(path);
  return text ? *text : std::string("<unreadable>");
}

TEST(ProfileStore, FirstWriteCreatesFile) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/NUV.INI";
  EXPECT_FALSE(ReadProfileFile(file));
  ASSERT_TRUE(WriteProfileFile(file, "NUV", "NUV-PROMPT", "$p$g"));
  EXPECT_EQ(Slurp(file), "[NUV]\nNUV-PROMPT=$p$g\n");
}

// A nullopt value deletes the key. With no file there is nothing to delete, so the call succeeds
// and creates no file.
TEST(ProfileStore, DeletingInMissingFileCreatesNothing) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/WIN.INI";
  EXPECT_TRUE(WriteProfileFile(file, "windows", "run", std::nullopt));
  EXPECT_FALSE(fs::exists(file));
}

// Line breaks are refused in the value, the key and the section name, since "a\n[b]" would
// otherwise open a new section. The file must still hold the first write.
TEST(ProfileStore, LineBreaksRefusedAndNothingChanges) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/A.INI";
  ASSERT_TRUE(WriteProfileFile(file, "a", "k", "v"));
  EXPECT_FALSE(WriteProfileFile(file, "a", "k", "two\nlines"));
  EXPECT_FALSE(WriteProfileFile(file, "a", "k\r", "v"));
  EXPECT_FALSE(WriteProfileFile(file, "a\n[b]", "k", "v"));
  EXPECT_EQ(Slurp(file), "[a]\nk=v\n");
}

TEST(ProfileStore, ReadOnlyFileIsNotReplaced) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/A.INI";
  ASSERT_TRUE(WriteProfileFile(file, "a", "k", "v"));
  chmod(file.c_str(), 0444);
  EXPECT_FALSE(WriteProfileFile(file, "a", "k", "changed"));
  EXPECT_EQ(Slurp(file), "[a]\nk=v\n");
}

// The write goes through the link to the real file: the link stays a link, and the target keeps
// its 0640 mode.
TEST(ProfileStore, KeepsModeAndFollowsSymlink) {
  ScratchDirectory dir;
  std::string real = dir.path() + "/real.ini";
  std::string link = dir.path() + "/LINK.INI";
  ASSERT_TRUE(WriteProfileFile(real, "a", "k", "1"));
  chmod(real.c_str(), 0640);
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  ASSERT_TRUE(WriteProfileFile(link, "a", "k", "2"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(real), "[a]\nk=2\n");
  struct stat st;
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(ProfileStore, MissingDirectoryFails) {
  ScratchDirectory dir;
  EXPECT_FALSE(WriteProfileFile(dir.path() + "/no/such/A.INI", "a", "k", "v"));
}

// The names in a directory.
std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Writing leaves nothing beside the file: no lock file, and the temporary files a
// killed writer left behind are gone after the next write.
TEST(ProfileStore, LeavesNothingBesideTheFile) {
  ScratchDirectory dir;
  const std::string file = dir.path() + "/NUV.INI";
  ASSERT_TRUE(WriteProfileFile(file, "a", "k", "1"));
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>({"NUV.INI"}));

  // The leftover of a killed write and the old lock file for NUV.INI must go. A name with another
  // suffix (.keep) and another file's leftover must stay.
  std::ofstream(dir.path() + "/.NUV.INI.Ab12Cd") << "a killed write";
  std::ofstream(dir.path() + "/.NUV.INI.lock");  // an earlier version's lock file
  std::ofstream(dir.path() + "/.OTHER.INI.Ab12Cd") << "another file's";
  std::ofstream(dir.path() + "/.NUV.INI.keep") << "not a temporary name";
  ASSERT_TRUE(WriteProfileFile(file, "a", "k", "2"));
  // In byte order '.' sorts before 'N', hence this order.
  EXPECT_EQ(NamesIn(dir.path()),
            std::vector<std::string>({".NUV.INI.keep", ".OTHER.INI.Ab12Cd", "NUV.INI"}));
  EXPECT_EQ(ProfileFindValue(Slurp(file), "a", "k"), "2");
}

// A write by another user (root, say) leaves the file with its owner and group.
TEST(ProfileStore, KeepsOwnerAndGroup) {
  // Giving a file to another owner needs root.
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  ScratchDirectory dir;
  const std::string file = dir.path() + "/NUV.INI";
  ASSERT_TRUE(WriteProfileFile(file, "a", "k", "1"));
  // 12345 and 23456 need not be real accounts; they only have to differ from root's ids.
  ASSERT_EQ(chown(file.c_str(), 12345, 23456), 0);
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(WriteProfileFile(file, "a", "k", "2"));
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 23456u);
  // 07777 also covers the setuid, setgid and sticky bits, so the rewrite may add none of them.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ProfileFindValue(Slurp(file), "a", "k"), "2");
}

// Two processes writing different keys of one file at the same time lose nothing.
TEST(ProfileStore, ConcurrentWritersLoseNoWrite) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/SHARED.INI";
  // Key names carry the child's number, w0k0 to w1k199, so no two writes touch the same key.
  constexpr int kKeys = 200;
  pid_t children[2];
  for (int w = 0; w < 2; ++w) {
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      bool ok = true;
      for (int i = 0; i < kKeys; ++i) {
        std::string key = "w" + std::to_string(w) + "k" + std::to_string(i);
        // ok is folded over every write, so a single failure makes the exit status 1.
        ok = WriteProfileFile(file, "shared", key, std::to_string(i)) && ok;
      }
      // _exit skips the atexit handlers and stdio flushing inherited from the test process.
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string text = Slurp(file);
  int found = 0;
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < kKeys; ++i) {
      std::string key = "w" + std::to_string(w) + "k" + std::to_string(i);
      if (ProfileFindValue(text, "shared", key) == std::to_string(i)) ++found;
    }
  }
  // Every key of both children must be present with its own value: 2 * 200 = 400.
  EXPECT_EQ(found, 2 * kKeys);
}

// A writer killed at any moment leaves either the version before or the version after
// its last write: every key up to some point, in order, and the file's final line.
TEST(ProfileStore, KilledWriterLeavesCompleteVersion) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/KILLED.INI";
  // A large entry makes each write long enough to be interrupted.
  ASSERT_TRUE(WriteProfileFile(file, "data", "pad", std::string(300'000, 'p')));
  ASSERT_TRUE(WriteProfileFile(file, "end", "last", "line"));
  int next = 0;
  // A fixed seed makes the sleep lengths, 2000 to 21999 microseconds, the same on every run.
  srand(12345);
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Killed at a random moment: only the file left behind is checked.
      for (int i = next;; ++i) (void)WriteProfileFile(file, "data", "k" + std::to_string(i), "v");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rand() % 20000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    std::optional<std::string> text = ReadProfileFile(file);
    ASSERT_TRUE(text) << "round " << round;
    ASSERT_EQ(ProfileFindValue(*text, "end", "last"), "line") << "round " << round;
    ASSERT_EQ(ProfileFindValue(*text, "data", "pad")->size(), 300'000u);
    int count = 0;
    while (ProfileFindValue(*text, "data", "k" + std::to_string(count))) ++count;
    ASSERT_GE(count, next) << "a finished write was lost";
    for (int gap = count + 1; gap < count + 5; ++gap)
      ASSERT_FALSE(ProfileFindValue(*text, "data", "k" + std::to_string(gap)));
    next = count;
  }
  // At least one write must have finished across the 25 rounds, or the checks above prove nothing.
  EXPECT_GT(next, 0);
  // Whatever the killed writers left is gone after one more write.
  ASSERT_TRUE(WriteProfileFile(file, "end", "last", "line again"));
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>({"KILLED.INI"}));
}

}  // namespace
