// The file and directory queries against a temporary machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/text.h"
#include "platform/dos.h"
#include "tests/support/scoped_host_variable.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;

// Drive C holds DOCS with two files, a dot-named file and SUB. Drive D holds WORK and TOOL.CBF.
// Every test starts in C:\DOCS.
class FileQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // d_ is the host directory behind drive D. Tests use it to write files there and to build PATH
    // entries.
    d_ = machine_.AddDrive('D');
    WriteHostFile(machine_.DriveC() + "/DOCS/README.TXT", "hello");
    WriteHostFile(machine_.DriveC() + "/DOCS/NOTES.TXT", "notes");
    WriteHostFile(machine_.DriveC() + "/DOCS/.hidden", "h");
    fs::create_directories(machine_.DriveC() + "/DOCS/SUB");
    fs::create_directories(d_ + "/WORK");
    WriteHostFile(d_ + "/TOOL.CBF", "rem");
    // All host files are written before LoadInProcess, and DosChDir is called only after it.
    machine_.LoadInProcess();
    ASSERT_EQ(DosChDir("C:\\DOCS"), kDosOk);
  }

  TempMachine machine_;
  std::string d_;
  // PATH names a directory that does not exist, so the host's own PATH can give FindOnPath no
  // matches. ScopedHostVariable puts the old value back when the test ends.
  ScopedHostVariable path_{"PATH", "/nonexistent-dir"};
};

TEST_F(FileQueriesTest, CurrentDirectoryAsDosReportsIt) {
  EXPECT_EQ(CurrentDirectory(), "C:\\DOCS");
  ASSERT_EQ(DosChDir("C:\\"), kDosOk);
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

// FileExists takes the name by reference. A hit expands the name against the current directory and
// keeps its case and any wildcards, so "readme.txt" becomes "C:\DOCS\readme.txt". A miss leaves
// the name as it was given.
TEST_F(FileQueriesTest, FileExists) {
  const struct {
    std::string name;
    bool exists;
    std::string after;
  } cases[] = {
      {"", false, ""},
      {"README.TXT", true, "C:\\DOCS\\README.TXT"},
      {"readme.txt", true, "C:\\DOCS\\readme.txt"},  // expanded, case kept
      {"C:\\DOCS\\NOTES.TXT", true, "C:\\DOCS\\NOTES.TXT"},
      {"*.TXT", true, "C:\\DOCS\\*.TXT"},  // a pattern stays a pattern
      {"R?ADME.*", true, "C:\\DOCS\\R?ADME.*"},
      {"..\\DOCS\\README.TXT", true, "C:\\DOCS\\..\\DOCS\\README.TXT"},
      {"SUB", false, "SUB"},  // a directory is not a file
      {"C:\\DOCS", false, "C:\\DOCS"},
      {"NOPE.TXT", false, "NOPE.TXT"},
      {"*.BAT", false, "*.BAT"},
      {"Q:\\README.TXT", false, "Q:\\README.TXT"},  // no such drive
  };
  // Each case works on a fresh copy, because FileExists rewrites its argument.
  for (const auto& c : cases) {
    std::string name = c.name;
    EXPECT_EQ(FileExists(name), c.exists) << c.name;
    EXPECT_EQ(name, c.after) << c.name;
  }
}

// SUB holds only "." and "..", so "*.*" must find nothing there. The dot-named file is looked up
// through DosFindFirst with kAttrHidden, so the test depends on it being reported as hidden.
TEST_F(FileQueriesTest, FileExistsSeesHiddenFiles) {
  std::string name = "*.*";
  ASSERT_EQ(DosChDir("C:\\DOCS\\SUB"), kDosOk);
  EXPECT_FALSE(FileExists(name));  // only "." and ".." are here
  ASSERT_EQ(DosChDir("C:\\DOCS"), kDosOk);
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("*.*", kAttrHidden, rec), kDosOk);
  std::string hidden;
  // Walks every match until the status is no longer kDosOk and keeps the last hidden one.
  for (int status = kDosOk; status == kDosOk; status = DosFindNext(rec)) {
    if (rec.attr & kAttrHidden) hidden = rec.name;
  }
  ASSERT_FALSE(hidden.empty());
  EXPECT_TRUE(FileExists(hidden));
}

// DirectoryExists rewrites a hit: blanks are trimmed, the path is expanded, ".." is resolved and
// the result is upper-cased, so "  sub  " becomes "C:\DOCS\SUB". Climbing ".." stops at the root.
// A miss leaves the text untouched.
TEST_F(FileQueriesTest, DirectoryExists) {
  const struct {
    std::string path;
    bool exists;
    std::string after;
  } cases[] = {
      {"", false, ""},
      {"   ", false, "   "},
      {"SUB", true, "C:\\DOCS\\SUB"},
      {"  sub  ", true, "C:\\DOCS\\SUB"},
      {"C:\\DOCS\\SUB", true, "C:\\DOCS\\SUB"},
      {"..", true, "C:\\"},
      {"\\", true, "C:\\"},
      {"C:\\DOCS\\SUB\\..\\..\\..", true, "C:\\"},  // never above the root
      {"README.TXT", false, "README.TXT"},
      {"NOPE", false, "NOPE"},
      {"Q:\\", false, "Q:\\"},
  };
  for (const auto& c : cases) {
    std::string path = c.path;
    EXPECT_EQ(DirectoryExists(path), c.exists) << "'" << c.path << "'";
    EXPECT_EQ(path, c.after) << "'" << c.path << "'";
    // Checked after every case, so any directory change DirectoryExists makes to test a path must
    // be undone.
    EXPECT_EQ(CurrentDirectory(), "C:\\DOCS") << "after '" << c.path << "'";
  }
}

TEST_F(FileQueriesTest, DirectoryExistsTriesABackslashAfterTheDrive) {
  ASSERT_EQ(DosChDir("C:\\DOCS\\SUB"), kDosOk);
  // "C:DOCS" read against C:\DOCS\SUB names nothing, so success and the result "C:\DOCS" come from
  // a second try with a backslash after the drive.
  std::string path = "C:DOCS";  // not below C:\DOCS\SUB, but C:\DOCS is
  EXPECT_TRUE(DirectoryExists(path));
  EXPECT_EQ(path, "C:\\DOCS");
  EXPECT_EQ(CurrentDirectory(), "C:\\DOCS\\SUB");
}

// Here DosCurrentDrive reports drive C as 3, and DosGetCurDir takes 4 for drive D. Checking
// D:\WORK leaves the current drive, C's directory and D's own directory (its root) all where they
// were.
TEST_F(FileQueriesTest, DirectoryExistsOnAnotherDriveChangesNoCurrentDirectory) {
  std::string path = "D:\\WORK";
  EXPECT_TRUE(DirectoryExists(path));
  EXPECT_EQ(path, "D:\\WORK");
  EXPECT_EQ(DosCurrentDrive(), 3);
  EXPECT_EQ(CurrentDirectory(), "C:\\DOCS");
  std::string d_current;
  ASSERT_EQ(DosGetCurDir(4, d_current), kDosOk);
  EXPECT_EQ(d_current, "D:\\");
}

TEST_F(FileQueriesTest, FileExistsAndDirectoryExistsDisagreeOnADirectory) {
  std::string as_file = "SUB", as_directory = "SUB";
  EXPECT_FALSE(FileExists(as_file));
  EXPECT_TRUE(DirectoryExists(as_directory));
}

// An empty name, a missing file, a directory and an empty file all give 0, so 0 alone cannot tell
// them apart.
TEST_F(FileQueriesTest, FileSizeOf) {
  EXPECT_EQ(FileSizeOf("README.TXT"), 5u);
  EXPECT_EQ(FileSizeOf("C:\\DOCS\\NOTES.TXT"), 5u);
  EXPECT_EQ(FileSizeOf(""), 0u);
  EXPECT_EQ(FileSizeOf("NOPE.TXT"), 0u);
  EXPECT_EQ(FileSizeOf("SUB"), 0u);
  WriteHostFile(machine_.DriveC() + "/DOCS/EMPTY.DAT", "");
  EXPECT_EQ(FileSizeOf("EMPTY.DAT"), 0u);
}

// 5 GiB + 7 bytes taken modulo 2^32 would be 1,073,741,831. The test expects the size to stop at
// 0xFFFFFFFF instead. The test is skipped where the file cannot be resized.
TEST_F(FileQueriesTest, FileSizeOfAFilePast4GiBDoesNotWrap) {
  const std::string big = machine_.DriveC() + "/DOCS/BIG.DAT";
  WriteHostFile(big, "");
  std::error_code ec;
  fs::resize_file(big, (uint64_t{5} << 30) + 7, ec);  // sparse: costs no disk
  if (ec) GTEST_SKIP() << "no sparse files here: " << ec.message();
  EXPECT_EQ(FileSizeOf("BIG.DAT"), 0xFFFFFFFFu);
}

// The current directory is searched first. The result is spelled as the file is stored
// ("readme.txt" gives "C:\DOCS\README.TXT"), and "SUB\.." is resolved.
TEST_F(FileQueriesTest, FindOnPathPrefersTheCurrentDirectory) {
  std::string result;
  EXPECT_TRUE(FindOnPath("readme.txt", result));
  EXPECT_EQ(result, "C:\\DOCS\\README.TXT");
  EXPECT_TRUE(FindOnPath("SUB\\..\\NOTES.TXT", result));
  EXPECT_EQ(result, "C:\\DOCS\\NOTES.TXT");
}

TEST_F(FileQueriesTest, FindOnPathSearchesEachDirectoryOfPath) {
  // PATH entries are host paths tried in order: one that does not exist, then D:\WORK, then D's
  // root, where the file is found and reported as "D:\TOOL.CBF".
  ScopedHostVariable path("PATH", machine_.prefix() + "/nowhere:" + d_ + "/WORK:" + d_);
  std::string result;
  EXPECT_TRUE(FindOnPath("tool.cbf", result));
  EXPECT_EQ(result, "D:\\TOOL.CBF");
}

// On a miss the result is the name as given, cut to 79 characters (100 X's give 79). An empty name
// gives an empty result, and a directory is never a match.
TEST_F(FileQueriesTest, FindOnPathMisses) {
  std::string result = "old";
  EXPECT_FALSE(FindOnPath("", result));
  EXPECT_EQ(result, "");
  EXPECT_FALSE(FindOnPath("tool.cbf", result));  // D:\ is not on PATH
  EXPECT_EQ(result, "tool.cbf");
  EXPECT_FALSE(FindOnPath("SUB", result));  // directories are not found
  const std::string long_name(100, 'X');
  EXPECT_FALSE(FindOnPath(long_name, result));
  EXPECT_EQ(result, std::string(79, 'X'));
}

// Each label comes from a .windows-label file in the drive's host root, with its newline dropped.
// The drive letter's case is ignored, a blank means the current drive, and an unknown drive or a
// drive with no file gives "".
TEST_F(FileQueriesTest, VolumeLabel) {
  EXPECT_EQ(VolumeLabel('D'), "");
  WriteHostFile(machine_.DriveC() + "/.windows-label", "MYDISKLABEL\n");
  WriteHostFile(d_ + "/.windows-label", "WORK\n");
  EXPECT_EQ(VolumeLabel('C'), "MYDISKLABEL");
  EXPECT_EQ(VolumeLabel('c'), "MYDISKLABEL");
  EXPECT_EQ(VolumeLabel(' '), "MYDISKLABEL");  // the current drive
  EXPECT_EQ(VolumeLabel('d'), "WORK");
  EXPECT_EQ(VolumeLabel('Q'), "");
}

TEST_F(FileQueriesTest, WindowsAndSystemDirectories) {
  EXPECT_EQ(WindowsDirectory(), "C:\\WINDOWS");
  EXPECT_EQ(SystemDirectory(), "C:\\WINDOWS\\SYSTEM");
}

// Names match regardless of case but only as whole names. A host path in PATH comes back in drive
// form (d_ becomes "D:\"), and windir answers without this test setting it.
TEST_F(FileQueriesTest, EnvironmentValueIgnoresCase) {
  ScopedHostVariable path("PATH", d_);
  ScopedHostVariable mixed("NuvTestVar", "Some Value");
  EXPECT_EQ(EnvironmentValue("path"), std::optional<std::string>("D:\\"));
  EXPECT_EQ(EnvironmentValue("PATH"), std::optional<std::string>("D:\\"));
  EXPECT_EQ(EnvironmentValue("NUVTESTVAR"), std::optional<std::string>("Some Value"));
  EXPECT_EQ(EnvironmentValue("windir"), std::optional<std::string>("C:\\WINDOWS"));
  EXPECT_EQ(EnvironmentValue("NUV_NO_SUCH_VARIABLE"), std::nullopt);
  EXPECT_EQ(EnvironmentValue("PAT"), std::nullopt);  // whole names only
}

// A variable that is set but empty gives "", not std::nullopt.
TEST_F(FileQueriesTest, EnvironmentValueKeepsAnEmptyValue) {
  ScopedHostVariable empty("NUV_EMPTY_VARIABLE", "");
  EXPECT_EQ(EnvironmentValue("nuv_empty_variable"), std::optional<std::string>(""));
}

}  // namespace
