// Exact names looked up in a large directory are found without building its table:
// every answer must be the one the table gives, for every kind of name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/dos_dirtable.h"
#include "platform/dos_entry.h"
#include "tests/dos/dos_fixture.h"

namespace {

constexpr size_t kAlways = 0;
constexpr size_t kNever = SIZE_MAX;

class DosQuickLookup : public DosTest {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    saved_threshold_ = SetQuickLookupThreshold(kNever);
    Touch(C("big/readme.txt"), "hello");
    Touch(C("big/Mixed.Txt"), "12");
    Touch(C("big/.hidden"), "h");
    Touch(C("big/dup.txt"), "lower");
    Touch(C("big/DUP.TXT"), "upper!");
    Touch(C("big/tool"), "#!/bin/sh\n", 0755);
    Touch(C("big/runme"), "#!/bin/sh\n", 0755);
    Touch(C("big/runme.exe"), "MZ");  // wants RUNME.EXE too, and loses it
    Touch(C("big/zap"), "#!/bin/sh\n", 0755);
    Touch(C("big/ZAP.EXE"), "MZ");  // wants ZAP.EXE too, and keeps it
    Touch(C("big/notes"), "no execute bit: not a program");
    Touch(C("big/old.txt"), "", 0444);
    Touch(C("big/Long Name.text"));
    Touch(C("big/a~b.txt"));
    Touch(C("big/x.exe"), "MZ");
    Touch(C("big/caf\xC3\xA9.txt"));
    Touch(C("big/voil\xC3\xA0.txt"));
    Touch(C("big/.windows-label"), "LABEL\n");
    std::filesystem::create_directories(C("big/subdir"));
    std::filesystem::create_directories(C("big/Folder.Dir"));
    ASSERT_EQ(symlink("readme.txt", C("big/alias").c_str()), 0);
    ASSERT_EQ(symlink("tool", C("big/toollink").c_str()), 0);
    ASSERT_EQ(symlink("subdir", C("big/dirlink").c_str()), 0);
    ASSERT_EQ(symlink("missing-target", C("big/dangling").c_str()), 0);
  }

  void TearDown() override {
    SetQuickLookupThreshold(saved_threshold_);
    ClearDirTableCache();
    DosTest::TearDown();
  }

  // What each service that looks an exact name up reports for `name` (ANSI) in
  // C:\BIG, each read from a cold cache.
  static std::string Answers(const std::string& name) {
    const std::string path = "C:\\BIG\\" + name;
    std::ostringstream out;
    ClearDirTableCache();
    SearchRec rec;
    int result = DosFindFirst(path, 0x37, rec);
    out << "find " << result;
    if (result == kDosOk) {
      out << " " << rec.name << " " << int(rec.attr) << " " << rec.time << " " << rec.size;
      out << " next " << DosFindNext(rec);
    }
    ClearDirTableCache();
    uint8_t attr = 0;
    result = DosGetFAttr(path, attr);
    out << "; attr " << result << " " << int(attr);
    ClearDirTableCache();
    DosEntryRef ref;
    result = LocateEntry(path, ref, false);
    out << "; entry " << result << " " << ref.exists << " " << ref.is_dir << " " << ref.dos_name
        << " " << ref.host_name;
    ClearDirTableCache();
    out << "; full " << DosFullName(path);
    ClearDirTableCache();
    out << "; search " << DosFileSearch(name, "C:\\NOWHERE;C:\\BIG");
    ClearDirTableCache();
    result = DosChDir(path);
    std::string current;
    EXPECT_EQ(DosGetCurDir(3, current), kDosOk);
    out << "; cd " << result << " " << current;
    EXPECT_EQ(DosChDir("C:\\"), kDosOk);
    return out.str();
  }

  // What the host path of `host_name` in C:\BIG maps to.
  std::string HostAnswers(const std::string& host_name) const {
    ClearDirTableCache();
    std::string dos_path;
    int result = HostToDosPath(C("big/" + host_name), dos_path);
    return std::to_string(result) + " " + dos_path;
  }

  // Every name the directory lists, hashed ones included.
  static std::vector<std::string> Listed() {
    ClearDirTableCache();
    return List("C:\\BIG\\*.*", 0x37);
  }

  size_t saved_threshold_ = 0;
};

TEST_F(DosQuickLookup, DosNamesGetTheAnswersOfTheTable) {
  std::vector<std::string> names = {
      "README.TXT", "readme.txt", "ReadMe.Txt", "MIXED.TXT", "mixed.txt", "DUP.TXT", "dup.txt",
      "Dup.Txt", "ZAP", "zap", "ZAP.EXE", "TOOL", "tool", "TOOL.EXE", "tool.exe", "RUNME",
      "RUNME.EXE", "NOTES",
      "NOTES.EXE", "OLD.TXT", "X.EXE", "x.exe", "X", "A~B.TXT", "Long Name.text",
      "LONG NAME.TEXT", ".hidden", ".HIDDEN", "HIDDEN", "NOPE.TXT", "NOPE", "SUBDIR", "subdir",
      "FOLDER.DIR", "ALIAS", "ALIAS.EXE", "TOOLLINK", "TOOLLINK.EXE", "DIRLINK", "DANGLING",
      "CAF\xC9.TXT", "caf\xE9.txt", "CAFE.TXT", "VOILA.TXT", "voil\xE0.txt", "README.",
      "README.TX", "READMETX", ".windows-label", ".WINDOWS-LABEL", "WINDOWS-.LAB"};
  for (const std::string& listed : Listed()) names.push_back(listed);
  ASSERT_GT(names.size(), 60u);
  for (const std::string& name : names) {
    SetQuickLookupThreshold(kNever);
    std::string from_table = Answers(name);
    SetQuickLookupThreshold(kAlways);
    EXPECT_EQ(Answers(name), from_table) << name;
  }
}

TEST_F(DosQuickLookup, HostNamesGetTheAnswersOfTheTable) {
  std::vector<std::string> names = {"nope", "Readme.txt", "README.TXT", ".windows-label", "."};
  for (const auto& entry : std::filesystem::directory_iterator(C("big"))) {
    names.push_back(entry.path().filename().string());
  }
  for (const std::string& name : names) {
    SetQuickLookupThreshold(kNever);
    std::string from_table = HostAnswers(name);
    SetQuickLookupThreshold(kAlways);
    EXPECT_EQ(HostAnswers(name), from_table) << name;
  }
}

struct Decision {
  const char* name;     // OEM, as the lookup gets it
  int entries;          // in the table returned: 0 or 1 when answered without the table
  const char* dos_name; // of the entry found, "" for none
};

// Names only the table can settle (two entries of the name, hashed names, program
// names) must be left to it; the rest must not build it.
TEST_F(DosQuickLookup, OnlyUncertainNamesReadTheTable) {
  const int kTable = -1;
  const Decision cases[] = {
      {"readme.txt", 1, "README.TXT"}, {"MIXED.TXT", 1, "MIXED.TXT"},
      {"NOPE.TXT", 0, ""},             {"TOOL", 1, "TOOL.EXE"},
      {"SUBDIR", 1, "SUBDIR"},         {"ALIAS", 1, "ALIAS"},
      {"TOOLLINK", 1, "TOOLLINK.EXE"}, {"VOILA.TXT", 1, "VOILA.TXT"},
      {"DUP.TXT", kTable, "DUP.TXT"},  {"RUNME", kTable, "RUNME.EXE"},
      {"ZAP", kTable, ""},
      {"TOOL.EXE", kTable, "TOOL.EXE"}, {"A~B.TXT", kTable, "A~B.TXT"},
      {".hidden", kTable, ""},         {"README.", kTable, ""},
  };
  std::shared_ptr<const DirTable> full;
  int missing = 0;
  ClearDirTableCache();
  ASSERT_EQ(LookupInDirectory(C("big"), "NOPE", full, missing), kDosOk);
  const size_t all = full->entries.size();
  SetQuickLookupThreshold(kAlways);
  for (const auto& c : cases) {
    ClearDirTableCache();
    std::shared_ptr<const DirTable> table;
    int index = -2;
    ASSERT_EQ(LookupInDirectory(C("big"), c.name, table, index), kDosOk) << c.name;
    if (c.entries == kTable) {
      EXPECT_EQ(table->entries.size(), all) << c.name;
    } else {
      EXPECT_EQ(table->entries.size(), static_cast<size_t>(c.entries)) << c.name;
    }
    if (*c.dos_name != '\0') {
      ASSERT_GE(index, 0) << c.name;
      EXPECT_EQ(table->entries[index].dos_name, c.dos_name) << c.name;
    }
  }
}

// Filling a large directory file by file must not read all its names for every
// file: after a few lookups the directory is read into a table after all.
TEST_F(DosQuickLookup, RepeatedLookupsReadTheTableAfterAll) {
  SetQuickLookupThreshold(kAlways);
  ClearDirTableCache();
  std::vector<size_t> sizes;
  for (int i = 0; i < 12; ++i) {
    std::shared_ptr<const DirTable> table;
    int index = -1;
    ASSERT_EQ(LookupInDirectory(C("big"), "README.TXT", table, index), kDosOk);
    ASSERT_GE(index, 0);
    EXPECT_EQ(table->entries[index].host_name, "readme.txt");
    sizes.push_back(table->entries.size());
  }
  EXPECT_EQ(sizes.front(), 1u);
  EXPECT_GT(sizes.back(), 1u);
  EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 1u), 8);
}

// A table read before the host changed the directory must not be kept current by
// this program's own changes after a lookup that did without it: it would then hide
// the host's new entry.
TEST_F(DosQuickLookup, OutOfDateTableIsNotKeptAfterwards) {
  SetQuickLookupThreshold(kAlways);
  ClearDirTableCache();
  ASSERT_FALSE(List("C:\\BIG\\*.*", 0x37).empty());  // caches the table
  Touch(C("big/Outside.Txt"));
  struct timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 5, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, C("big").c_str(), later, 0), 0);  // surely a new version
  DosFile file;
  ASSERT_EQ(file.Create("C:\\BIG\\NEW.TXT"), kDosOk);
  ASSERT_EQ(file.Close(), kDosOk);
  uint8_t attr = 0;
  EXPECT_EQ(DosGetFAttr("C:\\BIG\\OUTSIDE.TXT", attr), kDosOk);
  EXPECT_EQ(DosGetFAttr("C:\\BIG\\NEW.TXT", attr), kDosOk);
  std::vector<std::string> names = List("C:\\BIG\\*.TXT", 0x37);
  EXPECT_NE(std::find(names.begin(), names.end(), "OUTSIDE.TXT"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "NEW.TXT"), names.end());
}

}  // namespace
