// Short names of host entries: 8.3 names, hashed names, programs, collisions,
// stability, case and characters outside ASCII.
#include <regex>
#include <set>

#include "platform/dos_names.h"
#include "platform/windows.h"
#include "tests/dos/dos_fixture.h"

namespace {

// A case where '~' appears is matched as a regular expression, because its three hash characters
// are not fixed.
struct NameCase {
  const char* host;       // UTF-8
  bool program;
  const char* expected;   // ANSI; a regular expression when it holds '~'
};

// A name that fits 8.3 is only put in capitals; one that does not keeps four leading characters,
// then '~', three hash characters and at most three characters of its last extension.
const NameCase kNameCases[] = {
    {"readme.txt", false, "README.TXT"},
    {"README.TXT", false, "README.TXT"},
    {"Makefile", false, "MAKEFILE"},
    {"a", false, "A"},
    {"12345678.123", false, "12345678.123"},
    {"x{1}.$$$", false, "X{1}.$$$"},
    {"\xC3\xA9t\xC3\xA9.txt", false, "\xC9T\xC9.TXT"},  // été -> ÉTÉ (via the OEM capitals)
    {"archive.tar.gz", false, "ARCH~[0-9A-Z]{3}\\.GZ"},
    {"123456789.txt", false, "1234~[0-9A-Z]{3}\\.TXT"},
    {"name.text", false, "NAME~[0-9A-Z]{3}\\.TEX"},
    {".bashrc", false, "BASH~[0-9A-Z]{3}"},
    {"My Document.txt", false, "MYDO~[0-9A-Z]{3}\\.TXT"},
    {"a+b.txt", false, "A_B~[0-9A-Z]{3}\\.TXT"},
    {"trailing.", false, "TRAI~[0-9A-Z]{3}"},
    {"\xE2\x82\xACuro.txt", false, "_URO~[0-9A-Z]{3}\\.TXT"},  // € has no OEM form
    {"git", true, "GIT.EXE"},
    {"gnome-terminal", true, "GNOM~[0-9A-Z]{3}\\.EXE"},
    {"script", false, "SCRIPT"},
};

TEST(ShortNames, HostNamesMapToDosNames) {
  for (const auto& c : kNameCases) {
    // ShortNameFor returns OEM bytes, turned into ANSI here to compare with the ANSI literals.
    std::string name = OemToAnsi(ShortNameFor(c.host, c.program, 0));
    std::string expected = c.expected;
    if (expected.find('~') != std::string::npos) {
      // regex_match has to cover the whole name, so extra characters fail it too.
      EXPECT_TRUE(std::regex_match(name, std::regex(expected))) << c.host << " -> " << name;
    } else {
      EXPECT_EQ(name, expected) << c.host;
    }
  }
}

TEST(ShortNames, HashedNamesAreStableAndVariantsDiffer) {
  // Equal input gives an equal hash, while a change only in case gives a different one.
  EXPECT_EQ(MangledName("Long File Name.txt", false, 0), MangledName("Long File Name.txt", false, 0));
  EXPECT_NE(MangledName("Long File Name.txt", false, 0), MangledName("long file name.txt", false, 0));
  std::set<std::string> variants;
  // Ten variant numbers give ten distinct names, which is what lets collisions get names of their
  // own.
  for (int v = 0; v < 10; ++v) variants.insert(MangledName("Long File Name.txt", false, v));
  EXPECT_EQ(variants.size(), 10u);
}

struct NewNameCase {
  const char* typed;
  int result;
  const char* expected;
};

// Typed names are cut to 8.3 (LongFileName.Text gives LONGFILE.TEX) rather than hashed, but a
// character that DOS forbids, a second dot, an empty base or an empty name is refused.
TEST(ShortNames, NamesForNewEntries) {
  const NewNameCase cases[] = {
      {"readme.txt", kDosOk, "README.TXT"},
      {"LongFileName.Text", kDosOk, "LONGFILE.TEX"},
      {"noext", kDosOk, "NOEXT"},
      {"a+b.txt", kDosInvalidName, ""},
      {"a b", kDosInvalidName, ""},
      {"a.b.c", kDosInvalidName, ""},
      {".txt", kDosInvalidName, ""},
      {"a;b", kDosInvalidName, ""},
      {"a[1]", kDosInvalidName, ""},
      {"x\x01", kDosInvalidName, ""},
      {"", kDosInvalidName, ""},
  };
  for (const auto& c : cases) {
    std::string name;
    EXPECT_EQ(NewShortName(c.typed, name), c.result) << c.typed;
    if (c.result == kDosOk) { EXPECT_EQ(name, c.expected) << c.typed; }
  }
}

class DosNames : public DosTest {};

// Existing short names stay as they are when entries are added: all 20 earlier names are still
// present among the 320.
TEST_F(DosNames, AddingFilesNeverRenamesExistingOnes) {
  for (int i = 0; i < 20; ++i) Touch(C("Long document number " + std::to_string(i) + ".txt"));
  std::vector<std::string> before = List("C:\\*.*", 0x37);
  ASSERT_EQ(before.size(), 20u);
  for (int i = 0; i < 300; ++i) Touch(C("Another long document " + std::to_string(i) + ".txt"));
  std::vector<std::string> after = List("C:\\*.*", 0x37);
  ASSERT_EQ(after.size(), 320u);
  std::set<std::string> after_set(after.begin(), after.end());
  EXPECT_EQ(after_set.size(), after.size()) << "DOS names must be unique";
  for (const auto& name : before) EXPECT_EQ(after_set.count(name), 1u) << name;
}

// Three host names differing only in case share one 8.3 form, so at most one of them can keep it.
TEST_F(DosNames, CaseCollisionsGetDistinctNames) {
  Touch(C("FOO.TXT"), "upper");
  Touch(C("foo.txt"), "lower");
  Touch(C("Foo.txt"), "mixed");
  std::vector<std::string> names = List("C:\\*.*", 0x37);
  ASSERT_EQ(names.size(), 3u);
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), 3u);
  EXPECT_EQ(unique.count("FOO.TXT"), 1u);
  // The name that is its own 8.3 form keeps it.
  DosFile file;
  // Opening FOO.TXT reaches the host file spelled in capitals, the one whose name is already its
  // 8.3 form.
  ASSERT_EQ(file.Open("C:\\FOO.TXT"), kDosOk);
  char buffer[16];
  size_t got = 0;
  ASSERT_EQ(file.Read(buffer, sizeof buffer, got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "upper");
}

// Only an executable with no extension gets .EXE; run.sh is executable but keeps its own
// extension.
TEST_F(DosNames, ProgramsGetTheExeExtension) {
  Touch(C("tool"), "#!/bin/sh\n", 0755);
  Touch(C("notes"), "", 0644);
  Touch(C("run.sh"), "", 0755);
  EXPECT_EQ(List("C:\\*.*", 0x37), (std::vector<std::string>{"NOTES", "RUN.SH", "TOOL.EXE"}));
  EXPECT_EQ(List("C:\\*.EXE", 0), (std::vector<std::string>{"TOOL.EXE"}));
  std::string host;
  // The .EXE extension exists only on the DOS side: the host path has none.
  ASSERT_EQ(DosToHostPath("C:\\TOOL.EXE", host), kDosOk);
  EXPECT_EQ(host, C("tool"));
}

TEST_F(DosNames, LongNamesTypedInFullAreFound) {
  Touch(C("My Long Report.document"), "report");
  std::vector<std::string> names = List("C:\\*.*", 0x37);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(std::regex_match(names[0], std::regex("MYLO~[0-9A-Z]{3}\\.DOC")));
  // A long host name typed in full, in any case, opens the file, and a search for it reports the
  // hashed short name.
  for (const char* typed : {"C:\\My Long Report.document", "c:\\MY LONG REPORT.DOCUMENT"}) {
    DosFile file;
    EXPECT_EQ(file.Open(typed), kDosOk) << typed;
    SearchRec rec;
    ASSERT_EQ(DosFindFirst(typed, 0, rec), kDosOk) << typed;
    EXPECT_EQ(rec.name, names[0]);
  }
  DosFile by_short;
  EXPECT_EQ(by_short.Open("C:\\" + names[0]), kDosOk);
}

TEST_F(DosNames, LongProgramNamesTypedInFullWithExeAreFound) {
  Touch(C("clang-format"), "#!/bin/sh\n", 0755);
  Touch(C("long-notes"), "", 0644);  // not a program: no EXE name
  // The program is found whether typed with .exe in any case or without it.
  for (const char* typed : {"C:\\clang-format.exe", "C:\\CLANG-FORMAT.EXE", "C:\\clang-format"}) {
    SearchRec rec;
    ASSERT_EQ(DosFindFirst(typed, 0, rec), kDosOk) << typed;
    EXPECT_TRUE(std::regex_match(rec.name, std::regex("CLAN~[0-9A-Z]{3}\\.EXE"))) << rec.name;
  }
  EXPECT_EQ(DosFileSearch("CLANG-FORMAT.EXE", "C:\\").empty(), false);
  SearchRec rec;
  // A file that is not executable has no .EXE form to be found under.
  EXPECT_NE(DosFindFirst("C:\\LONG-NOTES.EXE", 0, rec), kDosOk);
}

TEST_F(DosNames, NonAsciiNamesRoundTrip) {
  Touch(C("\xC3\xBC" "ber.txt"), "x");  // über.txt
  EXPECT_EQ(List("C:\\*.TXT", 0), (std::vector<std::string>{"\xDC" "BER.TXT"}));  // ÜBER.TXT
  DosFile file;
  // A name given in ANSI is created on the host under its UTF-8 spelling.
  ASSERT_EQ(file.Create("C:\\\xE9t\xE9.txt"), kDosOk);  // été.txt in ANSI
  EXPECT_EQ(file.Close(), kDosOk);
  EXPECT_TRUE(std::filesystem::exists(C("\xC3\xA9t\xC3\xA9.txt")));
  EXPECT_EQ(List("C:\\\xC9*.*", 0), (std::vector<std::string>{"\xC9T\xC9.TXT"}));
}

// By default new entries are created in lower case; after lower_case_names is cleared and the
// machine reinstalled, the DOS name's capitals are kept.
TEST_F(DosNames, NewEntriesFollowTheMachineCase) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\NEWFILE.TXT"), kDosOk);
  EXPECT_EQ(file.Close(), kDosOk);
  EXPECT_TRUE(std::filesystem::exists(C("newfile.txt")));
  config_.lower_case_names = false;
  Install();
  ASSERT_EQ(DosMkDir("C:\\UpDir"), kDosOk);
  EXPECT_TRUE(std::filesystem::is_directory(C("UPDIR")));
}

TEST(CharacterSets, ConversionsBetweenAnsiOemAndUtf8) {
  EXPECT_EQ(AnsiToOem("\xE9"), "\x82");           // é
  EXPECT_EQ(OemToAnsi("\x82"), "\xE9");
  EXPECT_EQ(AnsiToUtf8("\x80"), "\xE2\x82\xAC");  // €
  EXPECT_EQ(Utf8ToAnsi("\xE2\x82\xAC"), "\x80");
  EXPECT_EQ(Utf8ToOem("\xE2\x82\xAC" "a"), "?a");  // no € in code page 437
  EXPECT_EQ(OemToUtf8("\xC9"), "\xE2\x95\x94");    // box drawing
  EXPECT_EQ(Utf8ToAnsi("a\xFF" "b"), "a?b");       // broken UTF-8
  EXPECT_EQ(AnsiToOem("plain text"), "plain text");
}

}  // namespace
