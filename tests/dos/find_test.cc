// Find first / find next: attribute masks, the label, "." and "..", the order, and
// entries that vanish during a search.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/dos/dos_fixture.h"

namespace {

using Names = std::vector<std::string>;

class DosFind : public DosTest {
 protected:
  // Builds normal, hidden, system and read-only files, a dot file, a subdirectory holding one
  // file, and the label file.
  void SetUp() override {
    DosTest::SetUp();
    Touch(C("plain.txt"), "abc");
    Touch(C("hidden.txt"));
    Touch(C("system.sys"));
    Touch(C("readonly.txt"), "", 0444);
    Touch(C(".profile"));
    Touch(C("sub/inner.txt"), "12345");
    // The text of .windows-label becomes the volume label, listed split as MYDISKLA.BEL.
    Touch(C(".windows-label"), "MYDISKLABEL\n");
    ASSERT_EQ(DosSetFAttr("C:\\HIDDEN.TXT", kAttrHidden | kAttrArchive), kDosOk);
    ASSERT_EQ(DosSetFAttr("C:\\SYSTEM.SYS", kAttrSystem), kDosOk);
  }
};

struct MaskCase {
  const char* pattern;
  uint8_t mask;
  Names expected;
};

TEST_F(DosFind, AttributeMasksSelectEntries) {
  // The C:\* row with mask 0x10 yields SUB alone, so * matches only names without an extension;
  // under 0x02 the first hit is therefore .profile's name.
  const std::string dot_profile = List("C:\\*", 0x02).at(0);  // the hashed name of .profile
  ASSERT_EQ(dot_profile.substr(0, 5), "PROF~");
  // Bits 0x02, 0x04 and 0x10 add hidden, system and directory entries to the normal files. 0x08
  // alone gives only the label, and combined with other bits the label comes first. "." and ".."
  // appear only in the subdirectory, and a hidden name stays out under mask 0.
  const MaskCase cases[] = {
      {"C:\\*.*", 0x00, {"PLAIN.TXT", "READONLY.TXT"}},
      {"C:\\*.*", 0x02, {"HIDDEN.TXT", "PLAIN.TXT", dot_profile, "READONLY.TXT"}},
      {"C:\\*.*", 0x04, {"PLAIN.TXT", "READONLY.TXT", "SYSTEM.SYS"}},
      {"C:\\*.*", 0x10, {"PLAIN.TXT", "READONLY.TXT", "SUB"}},
      {"C:\\*.*", 0x37, {"HIDDEN.TXT", "PLAIN.TXT", dot_profile, "READONLY.TXT", "SUB", "SYSTEM.SYS"}},
      {"C:\\*.*", 0x08, {"MYDISKLA.BEL"}},
      {"C:\\*.*", 0x3F,
       {"MYDISKLA.BEL", "HIDDEN.TXT", "PLAIN.TXT", dot_profile, "READONLY.TXT", "SUB", "SYSTEM.SYS"}},
      {"C:\\SUB\\*.*", 0x10, {".", "..", "INNER.TXT"}},
      {"C:\\SUB\\*.*", 0x08, {}},
      {"C:\\SUB\\*.*", 0x00, {"INNER.TXT"}},
      {"C:\\*", 0x10, {"SUB"}},
      {"C:\\PL*.*", 0x37, {"PLAIN.TXT"}},
      {"C:\\PROF*", 0x00, {}},
      {"C:\\plain.txt", 0x00, {"PLAIN.TXT"}},
      {"C:\\SUB", 0x00, {}},
      {"C:\\SUB", 0x10, {"SUB"}},
      {"C:\\SUB\\..", 0x10, {".."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(List(c.pattern, c.mask), c.expected) << c.pattern << " mask " << int(c.mask);
  }
}

TEST_F(DosFind, EntriesCarryAttributesSizeAndTime) {
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\PLAIN.TXT", 0, rec), kDosOk);
  EXPECT_EQ(rec.attr, kAttrArchive);
  EXPECT_EQ(rec.size, 3u);
  EXPECT_EQ(rec.time, DosNowPacked()) << "a fresh file has the present stamp";
  ASSERT_EQ(DosFindFirst("C:\\READONLY.TXT", 0, rec), kDosOk);
  EXPECT_EQ(rec.attr, kAttrReadOnly | kAttrArchive);
  ASSERT_EQ(DosFindFirst("C:\\SUB", kAttrDirectory, rec), kDosOk);
  EXPECT_EQ(rec.attr, kAttrDirectory);
  EXPECT_EQ(rec.size, 0u);
  ASSERT_EQ(DosFindFirst("C:\\*.*", kAttrVolumeId, rec), kDosOk);
  EXPECT_EQ(rec.attr, kAttrVolumeId);
}

TEST_F(DosFind, NothingFoundAndErrors) {
  SearchRec rec;
  EXPECT_EQ(DosFindFirst("C:\\*.BAK", 0x37, rec), kDosNoMoreFiles);
  EXPECT_EQ(DosFindFirst("C:\\NOFILE.TXT", 0x37, rec), kDosFileNotFound);
  EXPECT_EQ(DosFindFirst("C:\\NODIR\\*.*", 0x37, rec), kDosPathNotFound);
  EXPECT_EQ(DosFindFirst("Q:\\*.*", 0x37, rec), kDosInvalidDrive);
  EXPECT_EQ(DosFindFirst("C:\\A|B.TXT", 0x37, rec), kDosInvalidName);
  // A wildcard in a directory part gives path not found. FindNext after a failed FindFirst reports
  // no more files.
  EXPECT_EQ(DosFindFirst("C:\\*\\X.TXT", 0x37, rec), kDosPathNotFound);
  EXPECT_EQ(DosFindNext(rec), kDosNoMoreFiles);
  // The label file itself is never listed, even when asked for by its exact name.
  EXPECT_EQ(List("C:\\.WINDOWS-LABEL", 0x37), Names{});
}

TEST_F(DosFind, VanishedEntriesAreSkipped) {
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\*.*", 0x37, rec), kDosOk);
  std::string first = rec.name;
  // These are removed after FindFirst, and the later FindNext calls skip them instead of returning
  // their names.
  unlink(C("plain.txt").c_str());
  unlink(C("readonly.txt").c_str());
  Names rest;
  while (DosFindNext(rec) == kDosOk) rest.push_back(rec.name);
  EXPECT_EQ(first, "HIDDEN.TXT");
  // Three entries remain after HIDDEN.TXT: .profile's name, then SUB and SYSTEM.SYS. The first is
  // not compared by name.
  ASSERT_EQ(rest.size(), 3u);
  EXPECT_EQ(rest[1], "SUB");
  EXPECT_EQ(rest[2], "SYSTEM.SYS");
  EXPECT_EQ(DosFindNext(rec), kDosNoMoreFiles);
}

TEST_F(DosFind, RelativePatternsUseTheCurrentDirectory) {
  ASSERT_EQ(DosChDir("SUB"), kDosOk);
  EXPECT_EQ(List("*.*", 0), Names{"INNER.TXT"});
  EXPECT_EQ(List("..\\P*.*", 0), Names{"PLAIN.TXT"});
  // "C:" without a backslash also means the current directory of C:.
  EXPECT_EQ(List("C:*.TXT", 0), Names{"INNER.TXT"});
}

}  // namespace

namespace {

class DosFindCache : public DosTest {};

// A directory untouched for a while has its table cached between searches; changes
// must still show.
TEST_F(DosFindCache, SettledDirectoriesStillShowChanges) {
  Touch(C("old/tool"), "", 0644);
  Touch(C("old/gone.txt"));
  // Sets old's modification time far in the past so that the directory counts as settled.
  struct timespec past[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, C("old").c_str(), past, 0), 0);
  EXPECT_EQ(List("C:\\OLD\\*.*", 0), (std::vector<std::string>{"GONE.TXT", "TOOL"}));
  // A new execute bit leaves the directory's time alone.
  ASSERT_EQ(chmod(C("old/tool").c_str(), 0755), 0);
  // The table is kept by this search, so the next search must still show TOOL as TOOL.EXE.
  List("C:\\OLD\\*.*", 0);
  EXPECT_EQ(List("C:\\OLD\\*.*", 0), (std::vector<std::string>{"GONE.TXT", "TOOL.EXE"}));
  ASSERT_EQ(utimensat(AT_FDCWD, C("old").c_str(), past, 0), 0);
  // Settled again and searched once more, so the removal and addition that follow must still show.
  List("C:\\OLD\\*.*", 0);
  ASSERT_EQ(unlink(C("old/gone.txt").c_str()), 0);
  Touch(C("old/new.txt"));
  EXPECT_EQ(List("C:\\OLD\\*.*", 0), (std::vector<std::string>{"NEW.TXT", "TOOL.EXE"}));
}

}  // namespace
