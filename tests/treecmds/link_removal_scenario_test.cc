// Removals typed at the real shell over a tree that holds symbolic links: a link goes
// as a link, what it leads to (a read-only, hidden file and a directory outside the
// drive) stays exactly as it was, attributes included, and nothing is created where a
// link that leads nowhere points.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"

namespace {

// The stored DOS attributes of a host file, "" when there are none.
std::string StoredAttributes(const std::string& path) {
  char value[64];
  const ssize_t size = ::getxattr(path.c_str(), "user.DOSATTRIB", value, sizeof value);
  return size > 0 ? std::string(value, static_cast<size_t>(size)) : "";
}

bool EntryExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Drive C holds WORK with links to a read-only, hidden file and to a directory that
// both lie outside the drive, and a tree holding such links; each case starts from a
// machine of its own.
class LinkedMachine {
 public:
  LinkedMachine() {
    const std::string c = machine_.DriveC();
    WriteHostFile(Elsewhere("ro.txt"), "read-only");
    WriteHostFile(Elsewhere("keep.txt"), "keep");
    // Hidden and Archive stored; ReadOnly is the cleared write bits.
    has_xattrs_ = ::setxattr(Elsewhere("ro.txt").c_str(), "user.DOSATTRIB", "0x22", 4, 0) == 0;
    Check(::chmod(Elsewhere("ro.txt").c_str(), 0444));
    WriteHostFile(c + "/work/a.txt", "alpha");
    Link(Elsewhere("ro.txt"), "link.txt");
    Link(Elsewhere(""), "linkdir");
    WriteHostFile(c + "/work/tree/own.txt", "own");
    WriteHostFile(c + "/work/tree/deep/own2.txt", "own2");
    Link(Elsewhere("ro.txt"), "tree/deep/rolink.txt");
    Link(Elsewhere(""), "tree/deep/dirlink");
    Link(Outside(), "dangling.txt");
  }
  ~LinkedMachine() { ::chmod(Elsewhere("ro.txt").c_str(), 0644); }

  const TempMachine& machine() const { return machine_; }
  std::string Work(const std::string& relative) const {
    return machine_.DriveC() + "/work/" + relative;
  }

  // What lies outside the drive is exactly as it was, and nothing new is there.
  void ExpectElsewhereUntouched() const {
    EXPECT_EQ(ReadHostFile(Elsewhere("keep.txt")), "keep");
    EXPECT_EQ(ReadHostFile(Elsewhere("ro.txt")), "read-only");
    struct stat st {};
    ASSERT_EQ(::stat(Elsewhere("ro.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    if (has_xattrs_) {
      EXPECT_EQ(StoredAttributes(Elsewhere("ro.txt")), "0x22");
    }
    EXPECT_FALSE(EntryExists(Outside()));
  }

 private:
  std::string Elsewhere(const std::string& name) const {
    return machine_.prefix() + "/elsewhere/" + name;
  }
  std::string Outside() const { return machine_.prefix() + "/outside.txt"; }
  void Link(const std::string& to, const std::string& relative) const {
    Check(::symlink(to.c_str(), Work(relative).c_str()));
  }
  static void Check(int result) { ASSERT_EQ(result, 0); }

  TempMachine machine_;
  bool has_xattrs_ = false;
};

using LinkRemovalScenarioTest = ShellScenarioTest;

TEST_F(LinkRemovalScenarioTest, RemovalsTakeLinksAsLinks) {
  struct Case {
    const char* name;
    const char* keys;      // typed in C:\WORK
    const char* shown;     // a part of the transcript
    std::vector<std::string> gone, kept;  // paths below C:\WORK
  } cases[] = {
      {"DEL of a link to a read-only file", "del link.txt\ny", "This file has protection attributes",
       {"link.txt"}, {"a.txt", "linkdir"}},
      {"DELTREE of a tree holding links", "deltree tree\nyy", "NUKEing: C:\\WORK\\TREE",
       {"tree"}, {"a.txt", "link.txt", "linkdir"}},
      {"DELTREE of a linked directory", "deltree linkdir\nyy", "    0 files DELETED.",
       {"linkdir"}, {"a.txt", "link.txt", "tree/deep/dirlink"}},
      {"SEEK /DELETE in a linked directory", "seek linkdir\\*.* /delete\ny",
       "    0 files DELETED.", {}, {"linkdir", "link.txt", "tree/own.txt"}},
      {"SEEK /DELETE over a tree holding links", "seek tree\\*.* /delete\ny",
       "Deleting C:\\WORK\\TREE\\DEEP\\ROLINK.TXT ... ",
       {"tree/own.txt", "tree/deep/own2.txt", "tree/deep/rolink.txt"},
       {"tree/deep/dirlink", "linkdir"}},
      {"COPY onto a link that leads nowhere", "copy a.txt dangling.txt\n",
       " I am unable to execute this File Copy ", {}, {"dangling.txt", "a.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkedMachine linked;
    const ProgramRun run = Session(linked.machine(), std::string("cd work\n") + c.keys);
    EXPECT_FALSE(run.timed_out) << run.errors;
    EXPECT_THAT(run.output, ::testing::HasSubstr(c.shown)) << run.output;
    for (const std::string& path : c.gone) EXPECT_FALSE(EntryExists(linked.Work(path))) << path;
    for (const std::string& path : c.kept) EXPECT_TRUE(EntryExists(linked.Work(path))) << path;
    linked.ExpectElsewhereUntouched();
  }
}

}  // namespace
