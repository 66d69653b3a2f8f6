// Searches over a directory whose pattern matches directories and files alike: the
// same entries, attributes, sizes, times and 8.3 names whether the host's listing
// gives each entry's type or a stat must (a file system without entry types), from
// a table just read and from a cached one; and the directories-only search of the
// tree walks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "tests/dos/dos_fixture.h"

namespace {

// One search result, compared field by field by the defaulted equality so an expected list can be
// matched whole; the stream operator lets a failing comparison print each entry.
struct Found {
  std::string name;
  uint8_t attr = 0;
  uint64_t size = 0;
  bool link = false;
  uint32_t time = 0;
  bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << f.name << " attr " << int(f.attr) << " size " << f.size
             << (f.link ? " link" : "") << " time " << f.time;
}

using FoundList = std::vector<Found>;

// Collects every match from the first search on until a call returns anything but kDosOk, so a
// pattern that finds nothing and a failing first call both give an empty list.
FoundList SearchAll(const std::string& pattern, uint8_t mask, bool directories_only) {
  FoundList found;
  SearchRec rec;
  int r = directories_only ? DosFindFirstDirectory(pattern, mask, rec)
                           : DosFindFirst(pattern, mask, rec);
  for (; r == kDosOk; r = DosFindNext(rec)) {
    found.push_back(Found{rec.name, rec.attr, rec.size, rec.host_link, rec.time});
  }
  return found;
}

// 2001-02-03 04:05:06 on the host's clock, and its packed DOS form.
constexpr uint32_t kStampPacked = (21u << 9 | 2u << 5 | 3u) << 16 | (4u << 11 | 5u << 5 | 3u);

// mktime reads tm_year as years since 1900 and tm_mon from zero, so 101 and 1 give February 2001;
// tm_isdst of -1 lets it decide daylight saving itself.
time_t StampTime() {
  struct tm local {};
  local.tm_year = 101;
  local.tm_mon = 1;
  local.tm_mday = 3;
  local.tm_hour = 4;
  local.tm_min = 5;
  local.tm_sec = 6;
  local.tm_isdst = -1;
  return mktime(&local);
}

void StampEntry(const std::string& path) {
  // The access time is left alone and only the modification time is set; AT_SYMLINK_NOFOLLOW
  // stamps a link itself, which lets the dangling datadead be stamped at all.
  struct timespec times[2] = {{0, UTIME_OMIT}, {StampTime(), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Parameter: whether the host's listing gives entry types.
class DosFindTypes : public DosTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    // Set before Install so the machine under test is built with this parameter.
    config_.entry_types_from_listing = GetParam();
    Install();
    namespace fs = std::filesystem;
    Touch(C("mix/data.txt"), "abc");
    Touch(C("mix/dataro.txt"), "ro", 0444);
    // Mode 0755 makes it a program, expected to list as DATATOOL.EXE.
    Touch(C("mix/datatool"), "12345", 0755);
    Touch(C("mix/datasys.bin"), "s");
    // Does not fit 8.3, so it gets a hashed short name.
    Touch(C("mix/data with a long name.text"), "long");
    Touch(C("mix/other.txt"), "no");
    fs::create_directories(C("mix/data"));
    fs::create_directories(C("mix/datahid"));
    fs::create_directories(C("mix/otherdir"));
    // datalink and datalnk.txt are not stamped below, yet their expected times equal the stamp of
    // data and data.txt, the entries they point at.
    fs::create_directory_symlink("data", C("mix/datalink"));
    fs::create_symlink("data.txt", C("mix/datalnk.txt"));
    // A link that leads nowhere; it is expected as a link of no size that is listed only when the
    // mask asks for system entries.
    fs::create_symlink("nowhere", C("mix/datadead"));
    // Attributes are set through the DOS layer by their short names.
    ASSERT_EQ(DosSetFAttr("C:\\MIX\\DATASYS.BIN", kAttrSystem), kDosOk);
    ASSERT_EQ(DosSetFAttr("C:\\MIX\\DATAHID", kAttrHidden), kDosOk);
    for (const char* name : {"data.txt", "dataro.txt", "datatool", "datasys.bin",
                             "data with a long name.text", "data", "datahid", "datadead"}) {
      StampEntry(C("mix/") + name);
    }
    // Old enough that the second search of each case serves from the cached table.
    struct timespec past[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    // Setting the directory's modification time happens after every entry is made, since adding
    // entries would move it forward again.
    ASSERT_EQ(utimensat(AT_FDCWD, C("mix").c_str(), past, 0), 0);
    SetMachine(config_);  // forget the tables read while laying out
    ASSERT_EQ(DosChDir("C:\\"), kDosOk);
  }
};

struct TypesCase {
  uint8_t mask;
  bool directories_only;
  std::vector<std::string> names;
};

TEST_P(DosFindTypes, PatternOverFilesAndDirectoriesGivesTheSameEntriesEitherWay) {
  // Expected lists are in ascending byte order of the DOS names, so DATA comes before DATA.TXT and
  // the hashed name with '~' comes last.
  const Found data{"DATA", kAttrDirectory, 0, false, kStampPacked};
  const Found text{"DATA.TXT", kAttrArchive, 3, false, kStampPacked};
  const Found dead{"DATADEAD", kAttrSystem | kAttrArchive, 0, true, kStampPacked};
  const Found hid{"DATAHID", kAttrDirectory | kAttrHidden, 0, false, kStampPacked};
  const Found dir_link{"DATALINK", kAttrDirectory, 0, true, kStampPacked};
  const Found file_link{"DATALNK.TXT", kAttrArchive, 3, true, kStampPacked};
  const Found ro{"DATARO.TXT", kAttrReadOnly | kAttrArchive, 2, false, kStampPacked};
  const Found sys{"DATASYS.BIN", kAttrSystem, 1, false, kStampPacked};
  const Found tool{"DATATOOL.EXE", kAttrArchive, 5, false, kStampPacked};
  // The long name's 8.3 form is its hash; it is the last of the names in order.
  const FoundList every = SearchAll("C:\\MIX\\DATA*.*", 0x16, false);
  // Guards the back() call below.
  ASSERT_FALSE(every.empty());
  const Found long_name{every.back().name, kAttrArchive, 4, false, kStampPacked};
  // Pins the hash, so any change to the hashing shows up here.
  EXPECT_EQ(long_name.name, "DATA~I4N.TEX");

  const struct {
    uint8_t mask;
    bool directories_only;
    FoundList expected;
  } cases[] = {
      {0x00, false, {text, file_link, ro, tool, long_name}},
      {kAttrHidden, false, {text, file_link, ro, tool, long_name}},
      {kAttrSystem, false, {text, dead, file_link, ro, sys, tool, long_name}},
      {kAttrDirectory, false, {data, text, dir_link, file_link, ro, tool, long_name}},
      {0x16, false, {data, text, dead, hid, dir_link, file_link, ro, sys, tool, long_name}},
      {0x37, false, {data, text, dead, hid, dir_link, file_link, ro, sys, tool, long_name}},
      {0x00, true, {data, dir_link}},
      {kAttrHidden, true, {data, hid, dir_link}},
      {kAttrSystem | kAttrHidden, true, {data, hid, dir_link}},
  };
  for (int round = 0; round < 2; ++round) {  // a fresh table, then the cached one
    for (const auto& c : cases) {
      EXPECT_EQ(SearchAll("C:\\MIX\\DATA*.*", c.mask, c.directories_only), c.expected)
          << "mask " << int(c.mask) << (c.directories_only ? " directories only" : "")
          << " round " << round;
    }
  }
  // Entries the pattern leaves out stay out, files and directories alike.
  EXPECT_EQ(SearchAll("C:\\MIX\\OTHER*.*", 0x16, false).size(), 2u);
  // With the directories-only search, OTHER.TXT drops out and only OTHERDIR is left.
  EXPECT_EQ(SearchAll("C:\\MIX\\OTHER*.*", 0x16, true).size(), 1u);
}

TEST_P(DosFindTypes, DirectoriesOnlySearchLeavesOutDotsLabelAndFiles) {
  ASSERT_EQ(DosChDir("C:\\MIX\\DATA"), kDosOk);
  // DATA is empty, so dropping . and .. leaves nothing.
  EXPECT_EQ(SearchAll("*.*", kAttrDirectory, true), FoundList{});
  EXPECT_EQ(SearchAll("*.*", kAttrDirectory, false).size(), 2u) << ". and ..";
  Touch(C(".windows-label"), "LABEL\n");
  // The label file and the volume-id bit add no entry to a directories-only search.
  EXPECT_EQ(SearchAll("C:\\*.*", kAttrVolumeId | kAttrHidden, true).size(), 1u) << "MIX alone";
  SearchRec rec;
  // A pattern that names a file finds nothing in a directories-only search.
  EXPECT_EQ(DosFindFirstDirectory("C:\\MIX\\DATA.TXT", 0, rec), kDosFileNotFound);
  ASSERT_EQ(DosFindFirstDirectory("C:\\MIX\\DATA", 0, rec), kDosOk);
  EXPECT_EQ(rec.name, "DATA");
}

TEST_P(DosFindTypes, ExecuteBitGivenInACachedDirectoryStillRenamesTheProgram) {
  Touch(C("mix/datanew"), "", 0644);
  struct timespec past[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, C("mix").c_str(), past, 0), 0);
  EXPECT_EQ(List("C:\\MIX\\DATAN*", 0), std::vector<std::string>{"DATANEW"});
  // chmod changes only the file, not the directory's modification time, so the directory still
  // counts as old and its table is served from cache.
  ASSERT_EQ(chmod(C("mix/datanew").c_str(), 0755), 0);
  List("C:\\MIX\\DATAN*.*", 0);
  EXPECT_EQ(List("C:\\MIX\\DATAN*.*", 0), std::vector<std::string>{"DATANEW.EXE"});
}

INSTANTIATE_TEST_SUITE_P(ListingTypes, DosFindTypes, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           // Gives the two instances readable names in test output.
                           return param.param ? "FromListing" : "FromStat";
                         });

}  // namespace
