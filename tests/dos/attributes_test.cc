// Attributes in the owner write bit and in user.DOSATTRIB, read back raw; stamps.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <ctime>

#include "platform/dos_attributes.h"
#include "tests/dos/dos_fixture.h"

namespace {

class DosAttributes : public DosTest {};

// One row per DosSetFAttr call: the attribute byte set, the raw text expected in user.DOSATTRIB,
// whether the owner write bit remains, and what DosGetFAttr gives back.
struct SetCase {
  uint8_t set;
  const char* raw;        // the stored extended attribute
  bool owner_writable;
  uint8_t read_back;
};

TEST_F(DosAttributes, SetAttributesAreStoredAsWineAndSambaRead) {
  // Read-only never appears in the raw text. Read-only plus archive stores "0x20" and clears the
  // write bits, while hidden plus archive stores "0x22". The rows run in order on one file, so a
  // later row also checks that earlier bits go: the write bit comes back in the row that sets 0
  // after two read-only rows.
  const SetCase cases[] = {
      {kAttrHidden | kAttrArchive, "0x22", true, kAttrHidden | kAttrArchive},
      {kAttrSystem | kAttrHidden, "0x6", true, kAttrSystem | kAttrHidden},
      {kAttrReadOnly | kAttrArchive, "0x20", false, kAttrReadOnly | kAttrArchive},
      {kAttrReadOnly | kAttrHidden, "0x2", false, kAttrReadOnly | kAttrHidden},
      {0, "0x0", true, 0},
      {kAttrArchive, "0x20", true, kAttrArchive},
  };
  Touch(C("file.txt"));
  for (const auto& c : cases) {
    ASSERT_EQ(DosSetFAttr("C:\\FILE.TXT", c.set), kDosOk) << int(c.set);
    EXPECT_EQ(RawXattr(C("file.txt")), c.raw) << int(c.set);
    struct stat st {};
    ASSERT_EQ(stat(C("file.txt").c_str(), &st), 0);
    EXPECT_EQ((st.st_mode & S_IWUSR) != 0, c.owner_writable) << int(c.set);
    // Mask 0222 covers the user, group and other write bits, and all of them must be cleared, not
    // only the owner's.
    if (!c.owner_writable) { EXPECT_EQ(st.st_mode & 0222, 0u) << "every write bit goes"; }
    uint8_t attr = 0;
    ASSERT_EQ(DosGetFAttr("C:\\FILE.TXT", attr), kDosOk);
    EXPECT_EQ(attr, c.read_back) << int(c.set);
  }
}

TEST_F(DosAttributes, DefaultsWithoutTheExtendedAttribute) {
  Touch(C("plain.txt"));
  // With no extended attribute, a leading dot counts as hidden: .hidden reads as hidden plus
  // archive, and .git as directory plus hidden.
  Touch(C(".hidden"));
  std::filesystem::create_directories(C("dir"));
  std::filesystem::create_directories(C(".git"));
  uint8_t attr = 0;
  ASSERT_EQ(DosGetFAttr("C:\\PLAIN.TXT", attr), kDosOk);
  EXPECT_EQ(attr, kAttrArchive);
  ASSERT_EQ(DosGetFAttr("C:\\.hidden", attr), kDosOk);
  EXPECT_EQ(attr, kAttrHidden | kAttrArchive);
  ASSERT_EQ(DosGetFAttr("C:\\DIR", attr), kDosOk);
  EXPECT_EQ(attr, kAttrDirectory);
  ASSERT_EQ(DosGetFAttr("C:\\.git", attr), kDosOk);
  EXPECT_EQ(attr, kAttrDirectory | kAttrHidden);
  // Once written, the extended attribute wins: a dot file made visible.
  ASSERT_EQ(DosSetFAttr("C:\\.hidden", kAttrArchive), kDosOk);
  ASSERT_EQ(DosGetFAttr("C:\\.hidden", attr), kDosOk);
  EXPECT_EQ(attr, kAttrArchive);
  // Mask 0 leaves out hidden entries and directories, so only PLAIN.TXT and the now visible
  // .hidden remain: two names.
  EXPECT_EQ(List("C:\\*.*", 0).size(), 2u);
}

struct RawCase {
  std::string raw;
  bool known;
  uint8_t attr;
};

// The text form parses with an upper-case prefix or a trailing NUL. The table expects the binary
// values built as v3, v4 and v5 to parse and v2 to be refused. Empty, non-hex, prefix-only and
// all-NUL values are unknown.
TEST(DosAttribValues, TextAndSambaBinaryForms) {
  std::string v4(24, '\0');
  v4[2] = 4;
  v4[4] = 4;
  v4[8] = 1;
  v4[12] = 0x27;
  std::string v5 = v4;
  v5[2] = 5;
  std::string v3 = v4;
  v3[2] = 3;
  v3[12] = 0x02;
  std::string v2 = v4;
  v2[2] = 2;
  // Text followed by binary bytes is read as its text value, 0x21.
  std::string text_then_binary = std::string("0x21\0", 5) + v4.substr(1);
  const RawCase cases[] = {
      {"0x22", true, 0x22},   {"0x6", true, 0x06},        {"0X20", true, 0x20},
      {std::string("0x22\0", 5), true, 0x22}, {text_then_binary, true, 0x21},
      {v4, true, 0x27},       {v5, true, 0x27},           {v3, true, 0x02},
      {v2, false, 0},         {"", false, 0},             {"junk", false, 0},
      {"0x", false, 0},       {"0xZZ", false, 0},         {std::string(8, '\0'), false, 0},
  };
  for (const auto& c : cases) {
    uint8_t attr = 0;
    EXPECT_EQ(ParseDosAttrib(c.raw, attr), c.known) << c.raw;
    if (c.known) { EXPECT_EQ(attr, c.attr) << c.raw; }
  }
}

TEST_F(DosAttributes, SambaBinaryValueOnDiskIsRead) {
  Touch(C("samba.txt"));
  std::string v4(24, '\0');
  v4[2] = 4;
  v4[4] = 4;
  v4[12] = kAttrHidden | kAttrSystem;
  // Writes the binary form straight into the host attribute, bypassing DosSetFAttr, so only the
  // reading path is exercised.
  ASSERT_EQ(setxattr(C("samba.txt").c_str(), "user.DOSATTRIB", v4.data(), v4.size(), 0), 0);
  uint8_t attr = 0;
  ASSERT_EQ(DosGetFAttr("C:\\SAMBA.TXT", attr), kDosOk);
  EXPECT_EQ(attr, kAttrHidden | kAttrSystem);
}

TEST_F(DosAttributes, SetAttributeRefusals) {
  Touch(C("file.txt"));
  EXPECT_EQ(DosSetFAttr("C:\\FILE.TXT", kAttrVolumeId), kDosAccessDenied);
  EXPECT_EQ(DosSetFAttr("C:\\FILE.TXT", kAttrDirectory), kDosAccessDenied);
  EXPECT_EQ(DosSetFAttr("C:\\NONE.TXT", 0), kDosFileNotFound);
  // The refused calls must not leave a user.DOSATTRIB behind, so RawXattr still reports none.
  EXPECT_EQ(RawXattr(C("file.txt")), "<none>") << "nothing changed before a refusal";
}

struct PackCase {
  int year, month, day, hour, minute, second;
  uint32_t packed;
};

// The values follow the FAT layout: the date is in the high half, the time in the low half, and
// seconds are halved. For 1994-06-15 13:45:30 the date is 14<<9 | 6<<5 | 15 = 0x1CCF and the time
// is 13<<11 | 45<<5 | 15 = 0x6DAF.
TEST(PackedStamps, PackAndUnpack) {
  const PackCase cases[] = {
      {1980, 1, 1, 0, 0, 0, 0x00210000},
      {2107, 12, 31, 23, 59, 58, 0xFF9FBF7D},
      {1994, 6, 15, 13, 45, 30, 0x1CCF6DAF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackDosDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), c.packed);
    int y, mo, d, h, mi, s;
    UnpackDosDateTime(c.packed, y, mo, d, h, mi, s);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(mo, c.month);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(h, c.hour);
    EXPECT_EQ(mi, c.minute);
    EXPECT_EQ(s, c.second);
  }
}

TEST(PackedStamps, HostTimesAreClamped) {
  // Host second 0 falls in 1970, before the DOS epoch, so it clamps to 1980-01-01. 5000000000
  // seconds lies past 2107, so it clamps to the last packable moment.
  EXPECT_EQ(PackedFromHostTime(0), PackDosDateTime(1980, 1, 1, 0, 0, 0));
  EXPECT_EQ(PackedFromHostTime(int64_t{5000000000}), PackDosDateTime(2107, 12, 31, 23, 59, 58));
}

TEST_F(DosAttributes, StampsKeepHostPrecisionWhenCopied) {
  Touch(C("a.txt"));
  Touch(C("b.txt"));
  // UTIME_OMIT leaves the access time alone. The modification time gets 1000000123 s and 456789
  // ns, which a two-second DOS stamp cannot hold.
  struct timespec times[2] = {{0, UTIME_OMIT}, {1000000123, 456789}};
  ASSERT_EQ(utimensat(AT_FDCWD, C("a.txt").c_str(), times, 0), 0);
  FileStamp stamp;
  ASSERT_EQ(DosGetFTime("C:\\A.TXT", stamp), kDosOk);
  EXPECT_TRUE(stamp.has_host);
  // Copying the whole stamp to B.TXT must carry the nanoseconds, not only the packed value.
  ASSERT_EQ(DosSetFTime("C:\\B.TXT", stamp), kDosOk);
  struct stat st {};
  ASSERT_EQ(stat(C("b.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000123);
  EXPECT_EQ(st.st_mtim.tv_nsec, 456789);
  // A stamp from a DOS date alone is taken as local time.
  FileStamp dos_only;
  dos_only.packed = PackDosDateTime(1999, 12, 31, 23, 59, 58);
  ASSERT_EQ(DosSetFTime("C:\\B.TXT", dos_only), kDosOk);
  ASSERT_EQ(DosGetFTime("C:\\B.TXT", stamp), kDosOk);
  // 58 seconds is even, so the two-second packing survives the trip through the host time
  // unchanged.
  EXPECT_EQ(stamp.packed, dos_only.packed);
}

}  // namespace
