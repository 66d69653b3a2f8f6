// Removals typed at the real shell over a tree that holds symbolic links: a link goes
// as a link, what it leads to (a read-only, hidden file and a directory outside the
// drive) stays exactly as it was, attributes included, and nothing is created where a
// link that leads nowhere points.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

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

// The two questions of a tree removal of C:\WORK\`name`, both answered Yes.
std::string TreeRemovalQuestions(const std::string& name) {
  return "\a.-- BOX C:\\WORK\\" + name +
         " [stop] system-modal\n"
         "| ALL files in the directory tree\n"
         "| will be DELETED!!! Continue?\n"
         "'-- Yes/No -> Yes\n"
         "\a.-- BOX C:\\WORK\\" +
         name +
         " [stop]\n"
         "| Are you sure you want to delete\n"
         "| ALL files in this directory?\n"
         "| THIS IS A VERY DRASTIC PROCESS!\n"
         "'-- Yes/No -> Yes\n"
         "ALL files matching \"C:\\WORK\\" +
         name +
         "\\*.*\" will be DELETED.\n"
         "Scanning subdirectories. Please wait patiently ... \n"
         "\n"
         "\n";
}

// The question of SEEK /DELETE for `pattern`, answered Yes.
std::string SeekDeleteQuestion(const std::string& pattern) {
  return "\a.-- BOX " + pattern +
         " [stop]\n"
         "| ALL matching files will be DELETED. Continue?\n"
         "'-- Yes/No -> Yes\n"
         "ALL files matching \"" +
         pattern +
         "\" will be DELETED.\n"
         "Scanning subdirectories. Please wait patiently ... \n"
         "\n"
         "\n";
}

TEST_F(LinkRemovalScenarioTest, RemovalsTakeLinksAsLinks) {
  // A tree removal and SEEK /DELETE count every entry they meet, a directory or a
  // link to one included, and add up the sizes DOS shows for them.
  struct Case {
    const char* name;
    const char* typed;     // in C:\WORK
    const char* answers;   // the keys typed after that line
    std::string shown;     // the command's whole output
    std::vector<std::string> gone, kept;  // paths below C:\WORK
  } cases[] = {
      {"DEL of a link to a read-only file", "del link.txt", "y",
       "Delete file(s): \"LINK.TXT\"\n"
       ".-- BOX C:\\WORK\\LINK.TXT [stop]\n"
       "| This file has protection attributes\n"
       "| Should I DELETE it anyway?\n"
       "'-- Yes/No -> Yes\n"
       "1 file(s) deleted.\n"
       "\n",
       {"link.txt"}, {"a.txt", "linkdir"}},
      {"DELTREE of a tree holding links", "deltree tree", "yy",
       TreeRemovalQuestions("TREE") +
           "NUKEing: C:\\WORK\\TREE \n"
           "NUKEing: C:\\WORK\\TREE\\DEEP \n"
           "    5 files DELETED. 16 bytes freed up.\n"
           "\n",
       {"tree"}, {"a.txt", "link.txt", "linkdir"}},
      {"DELTREE of a linked directory", "deltree linkdir", "yy",
       TreeRemovalQuestions("LINKDIR") +
           "NUKEing: C:\\WORK\\LINKDIR \n"
           "    0 files DELETED. 0 bytes freed up.\n"
           "\n",
       {"linkdir"}, {"a.txt", "link.txt", "tree/deep/dirlink"}},
      {"SEEK /DELETE in a linked directory", "seek linkdir\\*.* /delete", "y",
       SeekDeleteQuestion("LINKDIR\\*.*") +
           "    0 files DELETED. 0 bytes freed up.\n"
           "\n",
       {}, {"linkdir", "link.txt", "tree/own.txt"}},
      {"SEEK /DELETE over a tree holding links", "seek tree\\*.* /delete", "y",
       SeekDeleteQuestion("TREE\\*.*") +
           "\n"
           "C:\\WORK\\TREE\n"
           "\n"
           "    Deleting C:\\WORK\\TREE\\OWN.TXT ... \n"
           "\n"
           "\n"
           "C:\\WORK\\TREE\\DEEP\n"
           "\n"
           "    Deleting C:\\WORK\\TREE\\DEEP\\OWN2.TXT ... \n"
           "    Deleting C:\\WORK\\TREE\\DEEP\\ROLINK.TXT ... \n"
           "\n"
           "    5 files DELETED. 16 bytes freed up.\n"
           "\n",
       {"tree/own.txt", "tree/deep/own2.txt", "tree/deep/rolink.txt"},
       {"tree/deep/dirlink", "linkdir"}},
      {"COPY onto a link that leads nowhere", "copy a.txt dangling.txt", "",
       "\aERROR\n"
       " I am unable to execute this File Copy \n"
       "0 file(s) copied.\n"
       "\n",
       {}, {"dangling.txt", "a.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkedMachine linked;
    const ProgramRun run =
        Session(linked.machine(), std::string("cd work\n") + c.typed + "\n" + c.answers);
    EXPECT_FALSE(run.timed_out) << run.errors;
    ExpectBlocks(run.output, {{"cd work", "\n"}, {c.typed, c.shown}});
    for (const std::string& path : c.gone) EXPECT_FALSE(EntryExists(linked.Work(path))) << path;
    for (const std::string& path : c.kept) EXPECT_TRUE(EntryExists(linked.Work(path))) << path;
    linked.ExpectElsewhereUntouched();
  }
}

}  // namespace
