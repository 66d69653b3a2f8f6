// Files: create, read, write, seek, access modes, rename, erase, directories.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/dos/dos_fixture.h"

namespace {

class DosFiles : public DosTest {
 protected:
  void TearDown() override {
    // AccessModes switches to mode 0. Resetting to 2 keeps that mode from carrying into later
    // tests in the same process.
    DosSetFileMode(2);
    DosTest::TearDown();
  }
};

// Reads 7 bytes at a time until a read comes back short. "world" ends after one read of 5 bytes,
// and a file whose length is a multiple of 7 ends with one empty read.
std::string ReadAll(DosFile& file) {
  std::string text;
  char buffer[7];
  size_t got = 0;
  do {
    EXPECT_EQ(file.Read(buffer, sizeof buffer, got), kDosOk);
    text.append(buffer, got);
  } while (got == sizeof buffer);
  return text;
}

TEST_F(DosFiles, CreateWriteSeekRead) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\DATA.BIN"), kDosOk);
  size_t written = 0;
  ASSERT_EQ(file.Write("hello, world", 12, written), kDosOk);
  EXPECT_EQ(written, 12u);
  uint64_t size = 0;
  ASSERT_EQ(file.Size(size), kDosOk);
  EXPECT_EQ(size, 12u);
  // Offset 7 in "hello, world" is the w, so the rest reads as "world".
  ASSERT_EQ(file.Seek(7), kDosOk);
  EXPECT_EQ(ReadAll(file), "world");
  ASSERT_EQ(file.Close(), kDosOk);
  EXPECT_EQ(Slurp(C("data.bin")), "hello, world");
  // The handle is gone after the first Close, so a second Close reports an invalid handle.
  EXPECT_EQ(file.Close(), kDosInvalidHandle);
  Touch(C("readme"), "dotless");
  ASSERT_EQ(file.Open("C:\\README."), kDosOk) << "a trailing dot names a file without extension";
  EXPECT_EQ(ReadAll(file), "dotless");
  EXPECT_EQ(file.Close(), kDosOk);
  // Create truncates.
  ASSERT_EQ(file.Create("C:\\DATA.BIN"), kDosOk);
  EXPECT_EQ(file.Close(), kDosOk);
  EXPECT_EQ(Slurp(C("data.bin")), "");
}

TEST_F(DosFiles, AccessModes) {
  Touch(C("text.txt"), "content");
  Touch(C("locked.txt"), "locked", 0444);
  DosFile file;
  DosSetFileMode(0);
  // File mode 0 opens for reading only, so Open succeeds and Write is denied.
  ASSERT_EQ(file.Open("C:\\TEXT.TXT"), kDosOk);
  size_t written = 0;
  EXPECT_EQ(file.Write("x", 1, written), kDosAccessDenied);
  EXPECT_EQ(ReadAll(file), "content");
  ASSERT_EQ(file.Open("C:\\LOCKED.TXT"), kDosOk) << "reading a read-only file is fine";
  DosSetFileMode(2);
  // Mode 2 asks for reading and writing, which a 0444 file refuses.
  EXPECT_EQ(file.Open("C:\\LOCKED.TXT"), kDosAccessDenied);
  EXPECT_EQ(file.OpenMode("C:\\LOCKED.TXT", 1), kDosAccessDenied);
  EXPECT_EQ(file.Create("C:\\LOCKED.TXT"), kDosAccessDenied);
  EXPECT_EQ(Slurp(C("locked.txt")), "locked");
  // OpenMode 1 asks for writing only. 7 is not a valid mode and is refused as access denied.
  EXPECT_EQ(file.OpenMode("C:\\TEXT.TXT", 7), kDosAccessDenied);
}

struct OpenErrorCase {
  const char* path;
  int result;
};

TEST_F(DosFiles, OpenErrors) {
  std::filesystem::create_directories(C("dir"));
  // The root names no file and gives path not found. A directory opened as a file gives access
  // denied, and a wildcard or < in the name is invalid.
  const OpenErrorCase cases[] = {
      {"C:\\NONE.TXT", kDosFileNotFound}, {"C:\\NODIR\\A.TXT", kDosPathNotFound},
      {"C:\\DIR", kDosAccessDenied},      {"Q:\\A.TXT", kDosInvalidDrive},
      {"C:\\A<B.TXT", kDosInvalidName},   {"C:\\*.TXT", kDosInvalidName},
      {"C:\\", kDosPathNotFound},
  };
  for (const auto& c : cases) {
    DosFile file;
    EXPECT_EQ(file.Open(c.path), c.result) << c.path;
    EXPECT_FALSE(file.IsOpen());
  }
  DosFile file;
  // A + or a second dot is refused in a name being created.
  EXPECT_EQ(file.Create("C:\\A+B.TXT"), kDosInvalidName);
  EXPECT_EQ(file.Create("C:\\A.B.C"), kDosInvalidName);
  EXPECT_EQ(file.Create("C:\\DIR"), kDosAccessDenied);
}

TEST_F(DosFiles, StampSetOnAnOpenFileIsAppliedAtClose) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\STAMPED.TXT"), kDosOk);
  FileStamp stamp;
  stamp.packed = PackDosDateTime(2001, 2, 3, 4, 5, 6);
  // The stamp is set before the write, yet it must still be the file's time after Close.
  ASSERT_EQ(file.SetStamp(stamp), kDosOk);
  size_t written = 0;
  ASSERT_EQ(file.Write("abc", 3, written), kDosOk);
  ASSERT_EQ(file.Close(), kDosOk);
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\STAMPED.TXT", 0, rec), kDosOk);
  EXPECT_EQ(rec.time, stamp.packed);
}

TEST_F(DosFiles, RenameAndErase) {
  Touch(C("a.txt"), "a");
  Touch(C("b.txt"), "b");
  std::filesystem::create_directories(C("sub"));
  EXPECT_EQ(DosRename("C:\\A.TXT", "C:\\SUB\\MOVED.TXT"), kDosOk);
  EXPECT_EQ(Slurp(C("sub/moved.txt")), "a");
  // An existing target is refused and the source is left as it was.
  EXPECT_EQ(DosRename("C:\\B.TXT", "C:\\SUB\\MOVED.TXT"), kDosAccessDenied) << "target exists";
  EXPECT_EQ(Slurp(C("b.txt")), "b");
  // Renaming across drives gives not-same-device, even though both drives are host directories.
  EXPECT_EQ(DosRename("C:\\B.TXT", "D:\\B.TXT"), kDosNotSameDevice);
  EXPECT_EQ(DosRename("C:\\NONE.TXT", "C:\\X.TXT"), kDosFileNotFound);
  EXPECT_EQ(DosRename("C:\\B.TXT", "C:\\A;B.TXT"), kDosInvalidName);
  EXPECT_EQ(DosRename("C:\\SUB", "C:\\SUB2"), kDosOk) << "directories rename too";
  EXPECT_EQ(DosErase("C:\\SUB2\\MOVED.TXT"), kDosOk);
  EXPECT_FALSE(std::filesystem::exists(C("sub2/moved.txt")));
  EXPECT_EQ(DosErase("C:\\SUB2\\MOVED.TXT"), kDosFileNotFound);
  EXPECT_EQ(DosErase("C:\\SUB2"), kDosAccessDenied);
  Touch(C("ro.txt"), "", 0444);
  // Mode 0444 makes the file read-only, so erase is denied while rename, below, is allowed.
  EXPECT_EQ(DosErase("C:\\RO.TXT"), kDosAccessDenied);
  EXPECT_TRUE(std::filesystem::exists(C("ro.txt")));
  EXPECT_EQ(DosRename("C:\\RO.TXT", "C:\\RO2.TXT"), kDosOk) << "DOS renames read-only files";
}

TEST_F(DosFiles, MakeAndRemoveDirectories) {
  EXPECT_EQ(DosMkDir("C:\\NEWDIR"), kDosOk);
  EXPECT_TRUE(std::filesystem::is_directory(C("newdir")));
  EXPECT_EQ(DosMkDir("C:\\NEWDIR"), kDosAccessDenied);
  EXPECT_EQ(DosMkDir("C:\\NODIR\\X"), kDosPathNotFound);
  EXPECT_EQ(DosMkDir("C:\\BAD|NAME"), kDosInvalidName);
  ASSERT_EQ(DosChDir("C:\\NEWDIR"), kDosOk);
  // The current directory of C: can be neither removed nor renamed.
  EXPECT_EQ(DosRmDir("C:\\NEWDIR"), kDosCurrentDirectory);
  EXPECT_EQ(DosRename("C:\\NEWDIR", "C:\\OTHER"), kDosCurrentDirectory);
  ASSERT_EQ(DosChDir("C:\\"), kDosOk);
  Touch(C("newdir/file.txt"));
  EXPECT_EQ(DosRmDir("C:\\NEWDIR"), kDosAccessDenied) << "not empty";
  ASSERT_EQ(DosErase("C:\\NEWDIR\\FILE.TXT"), kDosOk);
  EXPECT_EQ(DosRmDir("C:\\NEWDIR"), kDosOk);
  EXPECT_EQ(DosRmDir("C:\\NEWDIR"), kDosPathNotFound);
  // The root cannot be removed.
  EXPECT_EQ(DosRmDir("C:\\"), kDosAccessDenied);
}

TEST_F(DosFiles, VersionAndMemoryFigures) {
  // The major version is in the low byte and the minor in the high byte: 6 | 22 << 8 = 0x1606,
  // that is 6.22.
  EXPECT_EQ(DosVersion(), 6 | 22 << 8);
  EXPECT_EQ(DosConventionalMemoryKb(), 640u);
  EXPECT_GT(DosExtendedMemoryKb(), 0u);
}

}  // namespace

namespace {

class DosFilesCache : public DosTest {};

// Changes made through the DOS layer and changes made on the host both show at once.
TEST_F(DosFilesCache, OwnAndForeignChangesShowAtOnce) {
  for (int i = 0; i < 50; ++i) {
    DosFile file;
    ASSERT_EQ(file.Create("C:\\F" + std::to_string(i) + ".TXT"), kDosOk);
  }
  EXPECT_EQ(List("C:\\*.*", 0).size(), 50u);
  ASSERT_EQ(DosErase("C:\\F7.TXT"), kDosOk);
  DosFile file;
  EXPECT_EQ(file.Open("C:\\F7.TXT"), kDosFileNotFound);
  ASSERT_EQ(file.Create("C:\\F7.TXT"), kDosOk);
  EXPECT_EQ(file.Close(), kDosOk);
  ASSERT_EQ(DosRename("C:\\F8.TXT", "C:\\G8.TXT"), kDosOk);
  EXPECT_EQ(file.Open("C:\\F8.TXT"), kDosFileNotFound);
  EXPECT_EQ(file.Open("C:\\G8.TXT"), kDosOk);
  // Foreign changes right after ours: a new spelling, a removal, a rename.
  Touch(C("Foreign.Txt"), "foreign");
  ASSERT_EQ(unlink(C("f9.txt").c_str()), 0);
  ASSERT_EQ(rename(C("f10.txt").c_str(), C("h10.txt").c_str()), 0);
  EXPECT_EQ(file.Open("C:\\FOREIGN.TXT"), kDosOk);
  EXPECT_EQ(file.Open("C:\\F9.TXT"), kDosFileNotFound);
  EXPECT_EQ(file.Open("C:\\H10.TXT"), kDosOk);
  // Create matches Foreign.Txt regardless of case and truncates it instead of adding a lower-case
  // twin.
  ASSERT_EQ(file.Create("C:\\FOREIGN.TXT"), kDosOk) << "truncates the host file, no twin";
  EXPECT_EQ(file.Close(), kDosOk);
  EXPECT_EQ(Slurp(C("Foreign.Txt")), "");
  EXPECT_FALSE(std::filesystem::exists(C("foreign.txt")));
  // Start from 50 names, add Foreign.Txt and remove f9.txt; the rename keeps the count. That gives
  // 50 names, with FOREIGN.TXT once and no F9.TXT.
  std::vector<std::string> names = List("C:\\*.*", 0);
  EXPECT_EQ(names.size(), 50u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "FOREIGN.TXT"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "F9.TXT"), 0);
}

}  // namespace
