/*
 * Runs the DIR command on a machine whose drive C is a host directory and checks what it shows or
 * writes. This covers the order and form of listing lines, the summary and volume label, each sort
 * order, wide listings, the paging prompt, a listing sent to a file and the ways that can fail,
 * the too-many-files question, names not found, directory aliases from the settings file, and the
 * /S tree listing. Many tests also check the current directory afterwards, because listing another
 * directory must not move it.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/test_program.h"
#include "commands/file_commands.h"
#include "tests/tree/machine_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t count = 0;
  // The search restarts one character after each hit, so overlapping matches are counted too.
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

class DirTest : public MachineTest {
 protected:
  // Resets the shared test program before and after each test and points its settings at
  // C:\NUV.INI, the file the alias test writes.
  void SetUp() override {
    MachineTest::SetUp();
    test_support::ResetTestProgram();
    context_.SettingsPath = "C:\\NUV.INI";
  }
  void TearDown() override { test_support::ResetTestProgram(); }

  std::string Dir(const std::string& argument, const std::string& keys = "") {
    context_.WideListing = false;  // as the dispatcher does before every command
    // keys is the typed input that answers paging prompts and questions.
    return Run(keys, [&] { ListDirectory(TestProgram(), argument); });
  }

  // The file names of the file lines of a normal listing, in the order shown.
  static std::vector<std::string> FileOrder(const std::string& out) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(out)) {
      // Keeps only lines that start with one space followed by a name and are long enough to hold
      // the columns. Summary lines begin with several spaces, and blank lines are short.
      if (line.size() < 20 || line[0] != ' ' || line[1] == ' ') continue;
      if (line.starts_with(" Directory of")) continue;
      // Characters 13 to 18 hold " <DIR>" on directory lines, which are skipped so that only files
      // remain.
      if (line.substr(13, 6) == " <DIR>") continue;
      names.push_back(line.substr(1, line.find(' ', 1) - 1));
    }
    return names;
  }

  // A reference to the shared settings of the test program, so tests can set them and read back
  // what a command changed.
  test_support::TestSettings& context_ = TestProgramSettings();
};

TEST_F(DirTest, DirectoriesFirstThenFilesAndTheSummaryCountsBoth) {
  MakeDir("w/alpha");
  MakeDir("w/beta");
  MakeDir("w/gamma");
  MakeFile("w/readme.txt", std::string(1234, 'r'));
  MakeFile("w/empty.dat", "");
  Stamp("C:\\W\\README.TXT", 1993, 3, 7, 14, 5, 8);
  Stamp("C:\\W\\EMPTY.DAT", 2001, 12, 31, 0, 0);
  Attributes("C:\\W\\EMPTY.DAT", 0);
  Enter("C:\\W\\BETA");
  const std::vector<std::string> lines = Lines(Dir("C:\\W"));
  // A blank line, the heading, five directory lines including . and .., two file lines, the
  // summary and the free-space line make eleven.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Directory of C:\\W\\*.*");
  EXPECT_THAT(lines[2], StartsWith(" .            <DIR>             "));
  EXPECT_THAT(lines[3], StartsWith(" ..           <DIR>             "));
  EXPECT_THAT(lines[4], StartsWith(" ALPHA        <DIR>             "));
  EXPECT_THAT(lines[5], StartsWith(" BETA         <DIR>             "));
  EXPECT_THAT(lines[6], StartsWith(" GAMMA        <DIR>             "));
  EXPECT_EQ(lines[7], " EMPTY.DAT    <N/A>             31/12/2001  00:00");
  EXPECT_EQ(lines[8], " README.TXT   <A>         1234  07/03/1993  14:05");
  // Seven counts ., .., three directories and two files, while the bytes add only the files: 1234
  // + 0.
  EXPECT_EQ(lines[9], "     7 file(s)     1234      bytes");
  EXPECT_THAT(lines[10], StartsWith("                   "));
  EXPECT_THAT(lines[10], ::testing::EndsWith(" bytes free"));
  EXPECT_EQ(CurrentDirectory(), "C:\\W\\BETA");
}

TEST_F(DirTest, VolumeLabelLineNamesTheDrive) {
  MakeFile("w/a.txt");
  ASSERT_EQ(DosCreateVolumeLabel(3, "WORKDISK"), kDosOk);
  const std::vector<std::string> lines = Lines(Dir("C:\\W"));
  EXPECT_EQ(lines.back(), "     Volume label of drive C is \"WORKDISK\"");
}

class DirOrderTest : public DirTest {
 protected:
  void SetUp() override {
    DirTest::SetUp();
    const uint8_t all = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;
    const struct {
      const char* host;
      const char* dos;
      size_t size;
      int year;
      uint8_t attr;
    } files[] = {
        {"o/zeta.a", "C:\\O\\ZETA.A", 99999, 1995, kAttrArchive},
        {"o/all.sys", "C:\\O\\ALL.SYS", 1234, 2001, all},
        {"o/small.txt", "C:\\O\\SMALL.TXT", 7, 1982, kAttrArchive},
        {"o/big.txt", "C:\\O\\BIG.TXT", 12345, 2008, kAttrArchive},
        {"o/makefile", "C:\\O\\MAKEFILE", 1000, 1999, kAttrArchive},
        {"o/empty.b", "C:\\O\\EMPTY.B", 0, 1990, kAttrArchive},
    };
    // Each file gets its size, a stamp of 1 June of its year at 10:00, and its attributes, so
    // every column of its line is known.
    for (const auto& f : files) {
      MakeFile(f.host, std::string(f.size, 'x'));
      Stamp(f.dos, f.year, 6, 1, 10, 0);
      Attributes(f.dos, f.attr);
    }
  }
};

TEST_F(DirOrderTest, EveryOrderOfTheFiles) {
  const struct {
    const char* argument;
    std::vector<std::string> order;
  } cases[] = {
      {"C:\\O", {"ALL.SYS", "BIG.TXT", "EMPTY.B", "MAKEFILE", "SMALL.TXT", "ZETA.A"}},
      {"C:\\O /OS", {"EMPTY.B", "SMALL.TXT", "MAKEFILE", "ALL.SYS", "BIG.TXT", "ZETA.A"}},
      // Dates as decimal text: 1982 ("79...") after 2001 ("71..."), before 2008 ("95...").
      {"C:\\O /OD", {"EMPTY.B", "ZETA.A", "MAKEFILE", "ALL.SYS", "SMALL.TXT", "BIG.TXT"}},
      {"C:\\O /OE", {"MAKEFILE", "ZETA.A", "EMPTY.B", "ALL.SYS", "BIG.TXT", "SMALL.TXT"}},
      {"C:\\O /O:S", {"ALL.SYS", "BIG.TXT", "EMPTY.B", "MAKEFILE", "SMALL.TXT", "ZETA.A"}},
      {"C:\\O /OE /OD /OS", {"EMPTY.B", "SMALL.TXT", "MAKEFILE", "ALL.SYS", "BIG.TXT", "ZETA.A"}},
  };
  // /O:S is not a recognised order, so the files list by name; with /OE /OD /OS together, size
  // order applies.
  for (const auto& c : cases) {
    const std::string out = Dir(c.argument);
    EXPECT_EQ(FileOrder(out), c.order) << c.argument;
    // The lines are the listing lines whatever the order: a zero-length file keeps
    // an empty size column and a full attribute set its normal size column.
    EXPECT_THAT(out, HasSubstr(" EMPTY.B      <A>               01/06/1990  10:00\n"));
    EXPECT_THAT(out, HasSubstr(" ALL.SYS      <HRSA>      1234  01/06/2001  10:00\n"));
  }
}

TEST_F(DirOrderTest, LowerCaseNamesWithSlashL) {
  const std::string out = Dir("C:\\O /L");
  // Only the letters of the name change case; the size column keeps its place.
  EXPECT_THAT(out, HasSubstr("\n zeta.a       <A>        99999  "));
  EXPECT_THAT(out, HasSubstr("\n ..           <DIR>"));
}

TEST_F(DirTest, WideListingShowsItemsInNameOrder) {
  MakeDir("w/sub");
  MakeFile("w/b.txt");
  MakeFile("w/a.txt");
  Enter("C:\\W");
  const std::string out = Dir("*.*  /W");
  std::string flat = out;
  // Newlines are removed so the check doesn't depend on where rows end. Directories come first,
  // with ".." before ".".
  flat.erase(std::remove(flat.begin(), flat.end(), '\n'), flat.end());
  EXPECT_THAT(flat, HasSubstr("[..]           [.]            [SUB]          "
                              "A.TXT          B.TXT          "));
  // /W sets the shared WideListing setting, which Dir clears before each command.
  EXPECT_TRUE(context_.WideListing);
  EXPECT_THAT(out, HasSubstr("     5 file(s)"));
}

TEST_F(DirTest, WideListingOfDirectoriesOnlyEndsItsLastRow) {
  MakeDir("w/one");
  MakeDir("w/two");
  const std::string out = Dir("C:\\W /W");
  EXPECT_THAT(out, HasSubstr("[TWO]          \n     4 file(s)"));
}

TEST_F(DirTest, WideConsoleListingCountsEveryFourthItemAsALine) {
  for (int i = 100; i < 185; ++i) MakeFile("w/f" + std::to_string(i));
  // The "\r" answers the one prompt with Enter, so the listing runs on to its summary.
  const std::string out = Dir("C:\\W /W", "\r");
  // "." and ".." and 85 files: 87 items, one prompt after the 80th.
  EXPECT_EQ(Occurrences(out, "Press ENTER to continue or ESC to end ... "), 1u);
  const size_t prompt = out.find("Press ENTER");
  // The items ., .. and F100 to F177 make the first 80, so F177 is the last item before the prompt
  // and F178 the first after it.
  EXPECT_LT(out.find("F177 "), prompt);
  EXPECT_GT(out.find("F178 "), prompt);
  EXPECT_THAT(out, HasSubstr("    87 file(s)"));
}

TEST_F(DirTest, EscapeAtTheFirstPromptEndsWithoutSummary) {
  for (int i = 100; i < 130; ++i) MakeFile("w/f" + std::to_string(i) + ".txt");
  const std::string out = Dir("C:\\W", "\x1b");
  // "." and ".." and 18 files fill the first page.
  EXPECT_THAT(out, HasSubstr(" F117.TXT "));
  EXPECT_THAT(out, Not(HasSubstr("F118.TXT")));
  EXPECT_THAT(out, HasSubstr("Press ENTER to continue or ESC to end ... \n"));
  EXPECT_THAT(out, Not(HasSubstr("file(s)")));
  // The directory was never entered, so it stays at the root.
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DirTest, OutputToAFileInTheStartingDirectory) {
  MakeFile("w/a.txt", "abc");
  MakeDir("start");
  Enter("C:\\START");
  const std::string out = Dir("C:\\W > LIST.TXT");
  EXPECT_EQ(out, "");
  // The relative name resolves in C:\START, the directory current when the command began, not in
  // the listed C:\W.
  const std::vector<std::string> lines = Lines(ReadHostFile(Host("start/list.txt")));
  ASSERT_GE(lines.size(), 8u);
  // In the file the heading comes first with the blank line after it, the reverse of the console's
  // order.
  EXPECT_EQ(lines[0], " Directory of C:\\W\\*.*");
  EXPECT_EQ(lines[1], "");
  EXPECT_THAT(lines[2], StartsWith(" .            <DIR>"));
  EXPECT_THAT(lines[4], StartsWith(" A.TXT        <A>            3  "));
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "     3 file(s)     3         bytes");
  EXPECT_EQ(CurrentDirectory(), "C:\\START");
  // Without the blank after ">" the listing goes to the console.
  EXPECT_THAT(Dir("C:\\W >OTHER.TXT"), HasSubstr(" Directory of C:\\W\\*.*"));
  EXPECT_FALSE(fs::exists(Host("start/other.txt")));
}

TEST_F(DirTest, WideOutputToAFileEndsRowsAfterFiveItems) {
  for (int i = 1; i <= 6; ++i) MakeFile("w/f" + std::to_string(i));
  Enter("C:\\W");
  Dir("*.* > C:\\LIST.TXT /W");
  const std::vector<std::string> lines = Lines(ReadHostFile(Host("list.txt")));
  ASSERT_GE(lines.size(), 6u);
  // [..] and [.] fill a row of their own before the files start, and then each row holds five
  // items: F1 to F5, then F6.
  EXPECT_EQ(lines[2], "[..]           [.]            ");
  EXPECT_EQ(lines[3], "F1             F2             F3             F4             F5             ");
  EXPECT_EQ(lines[4], "F6             ");
}

TEST_F(DirTest, OutputFileThatCannotBeCreated) {
  MakeFile("w/a.txt");
  const std::string out = Dir("C:\\W > C:\\NODIR\\LIST.TXT");
  // A directory that doesn't exist in the output path gives the error text, and nothing is listed.
  EXPECT_EQ(out, "ERROR\nI am unable to create the output file!\n");
}

TEST_F(DirTest, ReadOnlyOutputFileIsLeftAsItWas) {
  MakeFile("w/a.txt");
  MakeFile("keep.txt", "mine");
  Attributes("C:\\KEEP.TXT", kAttrReadOnly);
  const std::string out = Dir("C:\\W > C:\\KEEP.TXT");
  EXPECT_EQ(out, "ERROR\nI am unable to create the output file!\n");
  // The refusal leaves the read-only file's content as it was.
  EXPECT_EQ(ReadHostFile(Host("keep.txt")), "mine");
}

// Every write of this process past its first byte fails while it lives, as on a
// full disk.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    // The old limit and the old SIGXFSZ handler are kept for the destructor. Ignoring SIGXFSZ
    // makes a write past the limit fail with an error instead of ending the process.
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit is lowered, to one byte, so the destructor can raise it back to the
    // saved value.
    small.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(DirTest, ListingThatCannotBeWrittenIsReportedAndNotLeftBehind) {
  MakeFile("w/a.txt");
  std::string out;
  {
    // The limit lasts only through the Dir call; leaving the block restores it before the checks
    // read anything.
    FileSizeLimit full;
    out = Dir("C:\\W > C:\\FULL.TXT");
  }
  EXPECT_EQ(out, "\aI am unable to write to C:\\FULL.TXT\n");
  // The failed listing file is removed, not left half written.
  EXPECT_FALSE(HostPathExists(Host("full.txt")));
}

TEST_F(DirTest, ListingIntoADeviceIsRefusedAndTheDeviceKept) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  MakeFile("w/a.txt");
  fs::create_symlink("/dev/full", Host("full.txt"));  // no file: never opened as one
  const std::string out = Dir("C:\\W > C:\\FULL.TXT");
  EXPECT_EQ(out, "ERROR\nI am unable to create the output file!\n");
  // The refusal keeps the link to the device in place.
  EXPECT_TRUE(fs::is_symlink(Host("full.txt")));
}

TEST_F(DirTest, TooManyFilesAnsweredNoShowsNothing) {
  for (int i = 1000; i < 2400; ++i) MakeFile("many/f" + std::to_string(i));
  const std::string out = Dir("C:\\MANY", "n");
  // The question comes as a box; answering "n" ends the command before any listing is shown.
  EXPECT_THAT(out, HasSubstr("BOX Too Many Files!"));
  EXPECT_THAT(out, HasSubstr("There are more FILES/DIRECTORIES than I can display. Should I continue?"));
  EXPECT_THAT(out, Not(HasSubstr("Directory of")));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DirTest, TooManyFilesAnsweredYesShowsTheFirst1300AndCountsAll) {
  for (int i = 1000; i < 2400; ++i) MakeFile("many/f" + std::to_string(i));
  Dir("C:\\MANY > C:\\LIST.TXT", "y");
  const std::string listing = ReadHostFile(Host("list.txt"));
  // F2299 is the 1300th file name counting from F1000, and F2300 is the first left out. The
  // summary still counts all 1400 files plus . and .., giving 1402.
  EXPECT_THAT(listing, HasSubstr(" F2299 "));
  EXPECT_THAT(listing, Not(HasSubstr(" F2300 ")));
  EXPECT_THAT(listing, HasSubstr("  1402 file(s)"));
}

TEST_F(DirTest, NothingFoundAndNoAlias) {
  MakeDir("w");
  Enter("C:\\W");
  // A name that is neither found nor an alias gives a beep and one line; a name with a drive and
  // directory gets different wording.
  EXPECT_EQ(Dir("*.XYZ"), "\aI cannot find *.XYZ\n");
  EXPECT_EQ(Dir("C:\\NOPE\\*.TXT"), "\aC:\\NOPE\\*.TXT cannot be found\n");
  EXPECT_EQ(CurrentDirectory(), "C:\\W");
}

class DirAliasTest : public DirTest {
 protected:
  void BeforeLoad() override {
    // Adds drives D and E, whose host directories the tests fill through drive_d_ and drive_e_.
    drive_d_ = machine_.AddDrive('D');
    drive_e_ = machine_.AddDrive('E');
  }
  std::string drive_d_;
  std::string drive_e_;
};

TEST_F(DirAliasTest, EmptyRootDirectory) {
  // E holds nothing, so the command shows this one line instead of a listing.
  EXPECT_EQ(Dir("E:\\"), "E:\\ is an empty directory\n");
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DirAliasTest, DirectoryAliasListsTheAliasDirectory) {
  WriteHostFile(drive_d_ + "/data/a.txt", "1");
  WriteHostFile(drive_d_ + "/data/b.doc", "22");
  WriteHostFile(drive_d_ + "/other/x", "");
  // The alias comes from the DIRECTORIES section of C:\NUV.INI, the settings path set in
  // DirTest::SetUp.
  MakeFile("nuv.ini", "[DIRECTORIES]\nDATALIAS=D:\\DATA\n");
  ASSERT_EQ(DosCreateVolumeLabel(4, "DATADISK"), kDosOk);
  // D's current directory is moved to OTHER first, so the final check shows that the alias listing
  // left it there instead of at DATA.
  ASSERT_EQ(DosChDir("D:\\OTHER"), kDosOk);
  ASSERT_EQ(DosChDir("C:\\"), kDosOk);

  std::string out = Dir("DATALIAS");
  // The alias heading has no leading space, unlike the heading of a normal listing.
  EXPECT_THAT(out, HasSubstr("\nDirectory of D:\\DATA\\*.*\n"));
  EXPECT_THAT(out, HasSubstr(" A.TXT "));
  EXPECT_THAT(out, HasSubstr(" B.DOC "));
  EXPECT_THAT(out, HasSubstr("     Volume label of drive D is \"DATADISK\""));

  // A second word after the alias is read as the pattern within the alias directory.
  out = Dir("DATALIAS *.TXT");
  EXPECT_THAT(out, HasSubstr("\nDirectory of D:\\DATA\\*.TXT\n"));
  EXPECT_THAT(out, Not(HasSubstr("B.DOC")));

  EXPECT_EQ(CurrentDirectory(), "C:\\");
  std::string d_directory;
  ASSERT_EQ(DosGetCurDir(4, d_directory), kDosOk);
  EXPECT_EQ(d_directory, "D:\\OTHER");
}

TEST_F(DirTest, SubdirectoriesGoThroughTheTreeListing) {
  MakeFile("t/a.txt", "abc");
  MakeFile("t/s/b.txt", "12345");
  Enter("C:\\T");
  const std::string out = Dir("*.TXT /S");
  EXPECT_THAT(out, StartsWith("Directory of C:\\T\\*.TXT\nPlease wait ... \n"));
  EXPECT_THAT(out, HasSubstr("\nC:\\T\\S\n\n    B.TXT "));
  // Two files, of 3 and 5 bytes, give 8 bytes in the tree listing's own summary form.
  EXPECT_THAT(out, HasSubstr("    2 files, occupying 8 bytes.\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\T");
}

}  // namespace
