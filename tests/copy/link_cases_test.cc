// The commands on a home directory as Linux users keep it: symbolic and hard links to
// files and directories, and names written with "/". Each case checks the files on
// disk afterwards, not only what was shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "commands/file_commands.h"
#include "commands/text_commands.h"
#include "foundation/text.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;

namespace {

// Fills drive C's host directory with plain files, then adds a symbolic link and a hard link to
// work/a.txt and a symbolic link to directory x, so that every case can name the same thing twice.
class LinkCasesTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    // The link targets are relative, so they resolve from the link's own directory: sym.txt
    // reaches work/a.txt and alias reaches x, wherever drive C lives on the host.
    const std::string c = machine_.DriveC();
    WriteHostFile(c + "/work/a.txt", "alpha");
    WriteHostFile(c + "/work/sub/a.txt", "sub-alpha");
    WriteHostFile(c + "/work/sub/b.txt", "sub-beta");
    WriteHostFile(c + "/x/one.txt", "one");
    WriteHostFile(c + "/x/two.txt", "two");
    ASSERT_EQ(symlink("a.txt", (c + "/work/sym.txt").c_str()), 0);
    // A hard link shares the data of a.txt, so any write through hard.txt would change a.txt as
    // well; the cases expect "alpha" to survive.
    ASSERT_EQ(link((c + "/work/a.txt").c_str(), (c + "/work/hard.txt").c_str()), 0);
    ASSERT_EQ(symlink("../x", (c + "/work/alias").c_str()), 0);
    // The current directory is set last so that bare names such as A.TXT and SYM.TXT resolve in
    // C:\WORK, and so each case can check that the command left it there.
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  }

  // The content of each host file below drive C that a case looks at.
  std::string Host(const std::string& relative) {
    const std::string path = machine_.DriveC() + "/" + relative;
    // A missing file gives the marker "<missing>" instead of failing, so a case table can expect a
    // deletion just as it expects a content.
    return HostPathExists(path) ? ReadHostFile(path) : "<missing>";
  }
};

// One row of a table-driven case: command runs with keys as its typed input, shown must appear
// somewhere in what it showed, and each listed host file must hold its content afterwards. An
// empty shown matches any output.
struct Case {
  const char* name;
  std::function<void()> command;
  std::string keys;
  const char* shown;                          // a part of what the command showed
  std::map<std::string, std::string> files;  // host path below C -> content afterwards
};

// Each case gives one file or directory a second name through a link and expects the command to
// refuse or to copy nothing. The files map then shows that the source kept its content, so no copy
// emptied a file by opening it as both source and target.
TEST_F(LinkCasesTest, SameFileUnderAnotherNameIsNeverEmptied) {
  const Case cases[] = {
      {"copy onto a symbolic link to the source", [] { CopyCommand(TestProgram(), "A.TXT SYM.TXT"); }, "",
       "Same Source and Target files! I will NOT copy.", {{"work/a.txt", "alpha"}}},
      {"copy onto a hard link of the source", [] { CopyCommand(TestProgram(), "A.TXT HARD.TXT"); }, "",
       "Same Source and Target files! I will NOT copy.", {{"work/a.txt", "alpha"}}},
      {"copy from a link onto its target", [] { CopyCommand(TestProgram(), "SYM.TXT A.TXT"); }, "",
       "Same Source and Target files! I will NOT copy.", {{"work/a.txt", "alpha"}}},
      {"move onto a symbolic link to the source", [] { MoveCommand(TestProgram(), "A.TXT SYM.TXT"); }, "y",
       "0 file(s) copied.", {{"work/a.txt", "alpha"}}},
      {"copy a directory's files into a link to it", [] { CopyCommand(TestProgram(), "C:\\X\\*.* ALIAS"); },
       "", "0 file(s) copied.", {{"x/one.txt", "one"}, {"x/two.txt", "two"}}},
      {"move a directory's files into a link to it", [] { MoveCommand(TestProgram(), "C:\\X\\*.* ALIAS"); },
       "y", "0 file(s) copied.", {{"x/one.txt", "one"}, {"x/two.txt", "two"}}},
      {"add a file to a link to it", [] { AddCommand(TestProgram(), "A.TXT SYM.TXT"); }, "",
       "I cannot add a file to itself!", {{"work/a.txt", "alpha"}}},
      {"add a file to a hard link of it", [] { AddCommand(TestProgram(), "HARD.TXT A.TXT"); }, "",
       "I cannot add a file to itself!", {{"work/a.txt", "alpha"}}},
      {"copy a tree into a link to it", [] { CopyTreeCommand(TestProgram(), "C:\\X C:\\WORK\\ALIAS"); }, "",
       "Same Source and Target files!", {{"x/one.txt", "one"}, {"x/two.txt", "two"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The moves get "y" as their keys, while the copies, adds and tree copy get none.
    const std::string shown = Run(c.command, c.keys);
    EXPECT_THAT(shown, HasSubstr(c.shown));
    for (const auto& [path, content] : c.files) EXPECT_EQ(Host(path), content) << path;
    // A command that refuses must still leave the current directory at C:\WORK, even when it
    // changed directory while it worked.
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  }
}

// Writing "/" where DOS writes "\" must reach the same files. Each case checks both the files that
// went and a file of the same name elsewhere, work/a.txt, that must stay.
TEST_F(LinkCasesTest, SlashInsideANameSeparatesAsBackslashDoes) {
  const Case cases[] = {
      {"delete with a slash", [] { DeleteCommand(TestProgram(), "SUB/A.TXT"); }, "", "",
       {{"work/a.txt", "alpha"}, {"work/sub/a.txt", "<missing>"}}},
      {"delete a pattern with a slash", [] { DeleteCommand(TestProgram(), "SUB/*.TXT"); }, "", "",
       {{"work/a.txt", "alpha"}, {"work/sub/a.txt", "<missing>"}, {"work/sub/b.txt", "<missing>"}}},
      {"move with a slash", [] { MoveCommand(TestProgram(), "SUB/*.TXT D:\\"); }, "y", "2 file(s) copied.",
       {{"work/a.txt", "alpha"}, {"work/sub/a.txt", "<missing>"}}},
      {"copy with slashes on both sides", [] { CopyCommand(TestProgram(), "C:/WORK/SUB/A.TXT C:/X/"); }, "",
       "1 file(s) copied.", {{"x/a.txt", "sub-alpha"}, {"work/a.txt", "alpha"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two deletes expect an empty shown text, which HasSubstr matches whatever they printed,
    // so only the files on disk decide those cases.
    const std::string shown = Run(c.command, c.keys);
    EXPECT_THAT(shown, HasSubstr(c.shown));
    for (const auto& [path, content] : c.files) EXPECT_EQ(Host(path), content) << path;
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
    // Every case starts from the same files.
    WriteHostFile(machine_.DriveC() + "/work/sub/a.txt", "sub-alpha");
    WriteHostFile(machine_.DriveC() + "/work/sub/b.txt", "sub-beta");
  }
}

// Each check masks a single attribute bit, so other bits the file already carries, such as
// archive, don't matter. Work/a.txt has the same name as a file in sub and must not be touched.
TEST_F(LinkCasesTest, AttributesWithASlashReachTheNamedFiles) {
  Run([] { HideFiles(TestProgram(), "SUB/*.TXT"); });
  EXPECT_EQ(Attributes("C:\\WORK\\SUB\\A.TXT") & kAttrHidden, kAttrHidden);
  EXPECT_EQ(Attributes("C:\\WORK\\A.TXT") & kAttrHidden, 0);
  Run([] { ChangeAttributes(TestProgram(), "+R SUB/B.TXT"); });
  EXPECT_EQ(Attributes("C:\\WORK\\SUB\\B.TXT") & kAttrReadOnly, kAttrReadOnly);
  EXPECT_EQ(Attributes("C:\\WORK\\A.TXT") & kAttrReadOnly, 0);
}

// The host names con, nul.txt, prn.doc and lpt1 read like DOS device names. The copy must treat
// each one as an ordinary file: four copies with their own contents, and nothing sent to the
// printer.
TEST_F(LinkCasesTest, HostFilesNamedLikeDevicesAreCopiedAsFiles) {
  const std::string c = machine_.DriveC();
  for (const char* name : {"con", "nul.txt", "prn.doc", "lpt1"}) {
    WriteHostFile(c + "/dev/" + name, std::string("file ") + name);
  }
  MakeDirC("DEV\\SUB");
  ASSERT_EQ(DosChDir("C:\\DEV"), kDosOk);
  // The typed keys are text that no copy should read. If CON had been opened as the console, its
  // copy would hold these keys instead of "file con".
  const std::string shown = Run([] { CopyCommand(TestProgram(), "*.* SUB"); }, "KEYS-NOT-FOR-COPY\r");
  EXPECT_THAT(shown, HasSubstr("4 file(s) copied."));
  std::vector<std::string> copied;
  SearchRec rec;
  // Searching with kAttrArchive finds the copies by their DOS names; sorting the contents makes
  // the check independent of directory order.
  for (int r = DosFindFirst("C:\\DEV\\SUB\\*.*", kAttrArchive, rec); r == kDosOk;
       r = DosFindNext(rec)) {
    copied.push_back(Content("C:\\DEV\\SUB\\" + rec.name));
  }
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied, (std::vector<std::string>{"file con", "file lpt1", "file nul.txt",
                                               "file prn.doc"}));
  EXPECT_EQ(Host("dev/con"), "file con");
  // The printer file exists only once something was printed. When it does exist, it must hold none
  // of the copied contents, each of which starts with "file".
  if (HostPathExists(printer_file_)) {
    EXPECT_EQ(ReadHostFile(printer_file_).find("file"), std::string::npos);  // nothing printed
  }
}

// Removals that meet links: the link goes, what it points to stays as it was,
// attributes included, and nothing outside the named tree is touched.
class LinkRemovalTest : public LinkCasesTest {
 protected:
  // Adds a read-only file and a directory outside work, reached by symbolic links both from work
  // and from work/tree/deep, so every removal can be checked against what its links point to.
  void SetUp() override {
    LinkCasesTest::SetUp();
    const std::string c = machine_.DriveC();
    WriteHostFile(c + "/elsewhere/ro.txt", "read-only");
    WriteHostFile(c + "/elsewhere/keep.txt", "keep");
    // Host mode 0444 is what the DOS side shows as the read-only attribute that
    // ExpectElsewhereUntouched checks.
    ASSERT_EQ(chmod((c + "/elsewhere/ro.txt").c_str(), 0444), 0);
    ASSERT_EQ(symlink("../elsewhere/ro.txt", (c + "/work/link.txt").c_str()), 0);
    ASSERT_EQ(symlink("../elsewhere", (c + "/work/linkdir").c_str()), 0);
    WriteHostFile(c + "/work/tree/own.txt", "own");
    WriteHostFile(c + "/work/tree/deep/own2.txt", "own2");
    // Three "../" steps climb from work/tree/deep back to drive C's root, where elsewhere lives.
    ASSERT_EQ(symlink("../../../elsewhere/ro.txt", (c + "/work/tree/deep/rolink.txt").c_str()), 0);
    ASSERT_EQ(symlink("../../../elsewhere", (c + "/work/tree/deep/dirlink").c_str()), 0);
  }
  void TearDown() override {
    // Gives ro.txt back its write permission before the base class tears down.
    chmod((machine_.DriveC() + "/elsewhere/ro.txt").c_str(), 0644);
    LinkCasesTest::TearDown();
  }
  // The files elsewhere are exactly as they were.
  void ExpectElsewhereUntouched() {
    EXPECT_EQ(Host("elsewhere/ro.txt"), "read-only");
    EXPECT_EQ(Host("elsewhere/keep.txt"), "keep");
    struct stat st {};
    ASSERT_EQ(stat((machine_.DriveC() + "/elsewhere/ro.txt").c_str(), &st), 0);
    // Masks the permission bits, so a command that followed a link and changed the target's mode
    // would be caught even if the target's content survived.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(Attributes("C:\\ELSEWHERE\\RO.TXT"), kAttrReadOnly | kAttrArchive);
  }
  bool LinkExists(const std::string& relative) {
    struct stat st {};
    // lstat does not follow a link, so this reports on the link itself; a link whose target is
    // gone still counts as existing.
    return lstat((machine_.DriveC() + "/" + relative).c_str(), &st) == 0;
  }
};

TEST_F(LinkRemovalTest, DeleteALinkToAReadOnlyFile) {
  Run([] { DeleteCommand(TestProgram(), "LINK.TXT"); }, "y");
  EXPECT_FALSE(LinkExists("work/link.txt"));
  ExpectElsewhereUntouched();
}

TEST_F(LinkRemovalTest, DeleteByPatternTakesTheLinksOnly) {
  Run([] { DeleteCommand(TestProgram(), "*.TXT"); }, "yyyyyy");
  EXPECT_FALSE(LinkExists("work/link.txt"));
  EXPECT_FALSE(LinkExists("work/sym.txt"));
  ExpectElsewhereUntouched();
}

TEST_F(LinkRemovalTest, MoveALinkLeavesWhatItPointsTo) {
  Run([] { MoveCommand(TestProgram(), "LINK.TXT D:\\"); }, "y");
  // A move through the link copies the content the link leads to, so D:\LINK.TXT is an ordinary
  // file holding "read-only". Only the link is removed from work.
  EXPECT_EQ(Content("D:\\LINK.TXT"), "read-only");
  EXPECT_FALSE(LinkExists("work/link.txt"));
  ExpectElsewhereUntouched();
}

TEST_F(LinkRemovalTest, DeltreeOfATreeHoldingLinks) {
  // TREE's deep directory holds links to a file and to a directory outside it. The whole tree,
  // links included, must go while their targets stay.
  const std::string shown = Run([] { TreeCommand(TestProgram(), "DELTREE", "TREE"); }, "yy");
  EXPECT_FALSE(LinkExists("work/tree")) << shown;
  ExpectElsewhereUntouched();
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(LinkRemovalTest, DeltreeOfALinkedDirectoryRemovesTheLink) {
  // Deleting a linked directory takes the link only and reports zero files, because nothing is
  // removed through it.
  const std::string shown = Run([] { TreeCommand(TestProgram(), "DELTREE", "LINKDIR"); }, "yy");
  EXPECT_FALSE(LinkExists("work/linkdir")) << shown;
  EXPECT_THAT(shown, HasSubstr(" 0 files DELETED."));
  ExpectElsewhereUntouched();
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(LinkRemovalTest, DeletingSearchNeverWalksThroughALinkedDirectory) {
  struct SeekCase {
    const char* name;
    const char* arguments;
    const char* shown;
    std::vector<std::string> gone, kept;  // paths below C
  } cases[] = {
      {"a linked directory as the start", "LINKDIR\\*.* /DELETE", "    0 files DELETED.",
       {}, {"work/linkdir", "work/tree/own.txt"}},
      // Three files, and the two directories the walk counts and leaves.
      {"a tree holding links", "TREE\\*.* /DELETE", "    5 files DELETED.",
       {"work/tree/own.txt", "work/tree/deep/own2.txt", "work/tree/deep/rolink.txt"},
       {"work/tree/deep/dirlink", "work/linkdir"}},
  };
  for (const SeekCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown =
        Run([&] { TreeCommand(TestProgram(), "SEEK", c.arguments); }, "y");
    EXPECT_THAT(shown, HasSubstr(c.shown));
    for (const std::string& path : c.gone) EXPECT_FALSE(LinkExists(path)) << path;
    // The kept paths include the links themselves, checked without following them, so a kept link
    // counts even though its target lies elsewhere.
    for (const std::string& path : c.kept) EXPECT_TRUE(LinkExists(path)) << path;
    ExpectElsewhereUntouched();
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  }
}

// A link that leads nowhere is not a place to create a file: the copy is refused as
// one that cannot create its target, and nothing appears where the link points.
TEST_F(LinkCasesTest, CopyOntoALinkThatLeadsNowhere) {
  // outside lies in the machine's prefix, beyond drive C, and is never created, so dangling.txt is
  // a link to nothing.
  const std::string outside = machine_.prefix() + "/outside.txt";
  ASSERT_EQ(symlink(outside.c_str(), (machine_.DriveC() + "/work/dangling.txt").c_str()), 0);
  const Case cases[] = {
      {"copy", [] { CopyCommand(TestProgram(), "A.TXT DANGLING.TXT"); }, "",
       "I am unable to execute this File Copy", {{"work/a.txt", "alpha"}}},
      {"move", [] { MoveCommand(TestProgram(), "A.TXT DANGLING.TXT"); }, "y",
       "0 file(s) copied.", {{"work/a.txt", "alpha"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Run(c.command, c.keys), HasSubstr(c.shown));
    for (const auto& [path, content] : c.files) EXPECT_EQ(Host(path), content) << path;
    // A copy that followed the link would have created outside; its absence shows that nothing was
    // written where the link points.
    EXPECT_FALSE(HostPathExists(outside));
    struct stat st {};
    ASSERT_EQ(lstat((machine_.DriveC() + "/work/dangling.txt").c_str(), &st), 0);
    // Neither refusal may remove the link or replace it with a file.
    EXPECT_TRUE(S_ISLNK(st.st_mode));
  }
}

}  // namespace
