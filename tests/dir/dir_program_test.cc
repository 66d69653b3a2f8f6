// DIR through a recording program: the listing goes to the program it runs in, in the
// normal and in the wide format, and its problems are reports of that program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "commands/dir_output.h"
#include "commands/dir_request.h"
#include "commands/dir_variant.h"
#include "commands/file_commands.h"
#include "foundation/guards.h"
#include "foundation/console.h"
#include "tests/support/recording_program.h"
#include "tests/tree/machine_fixture.h"

namespace {

using ::testing::ElementsAre;
using test_support::RecordedReport;
using test_support::RecordingProgram;

class DirProgramTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    MakeDir("w/sub");
    MakeFile("w/readme.txt", std::string(1234, 'r'));
    MakeFile("w/b.dat", "bb");
    Stamp("C:\\W\\README.TXT", 1993, 3, 7, 14, 5, 8);
    Stamp("C:\\W\\B.DAT", 2001, 12, 31, 0, 0);
    // Only the archive bit is set on both files, so their attribute column reads "<A>" in every
    // expected line.
    Attributes("C:\\W\\B.DAT", kAttrArchive);
    Attributes("C:\\W\\README.TXT", kAttrArchive);
    Stamp("C:\\W\\SUB", 1999, 1, 2, 3, 4);
    Enter("C:\\");
    // The transcript starts empty and TearDown requires it to be empty at the end. A test
    // therefore fails if any listing text reached the console instead of program_.
    ConsoleUseTranscript("");
  }
  void TearDown() override { EXPECT_EQ(ConsoleTakeTranscript(), ""); }
  // Collects the text, reports and wait-cursor depth of each listing. Its settings, keys and
  // answers are what the tests set before calling.
  RecordingProgram program_;
};

// The summary counts 5 entries: ".", "..", SUB and the two files. Its 1236 bytes are 1234 + 2, so
// directories add nothing to the total.
TEST_F(DirProgramTest, NormalListingGoesToTheProgram) {
  ListDirectory(program_, "C:\\W");
  const std::vector<std::string> lines = Lines(program_.text);
  ASSERT_EQ(lines.size(), 9u) << program_.text;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Directory of C:\\W\\*.*");
  EXPECT_EQ(lines[4], " SUB          <DIR>             02/01/1999  03:04");
  EXPECT_EQ(lines[5], " B.DAT        <A>            2  31/12/2001  00:00");
  EXPECT_EQ(lines[6], " README.TXT   <A>         1234  07/03/1993  14:05");
  EXPECT_EQ(lines[7], "     5 file(s)     1236      bytes");
  EXPECT_TRUE(program_.reports.empty());
  // A depth of 0 after the call means the listing left the cursor as it found it.
  EXPECT_EQ(program_.wait_cursor_depth, 0);
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DirProgramTest, WideListingUsesTheProgramsSwitch) {
  // Only the program's setting is changed and the argument has no /W, so the wide row can only
  // come from the settings.
  program_.settings.WideListing = true;
  ListDirectory(program_, "C:\\W");
  // Wide items are written one after another (the console wraps them), in name order
  // ("[..]" before "[.]" byte by byte), and the last row is ended.
  const std::vector<std::string> lines = Lines(program_.text);
  ASSERT_EQ(lines.size(), 5u) << program_.text;
  // Each item is 15 characters wide, for example "[..]" followed by 11 blanks, and directory names
  // are put in brackets.
  EXPECT_EQ(lines[2], "[..]           [.]            [SUB]          B.DAT          README.TXT     ");
  EXPECT_EQ(lines[3], "     5 file(s)     1236      bytes");
}

// A directory part that does not exist gives kDirCannotBeFound. A pattern that matches nothing in
// an existing directory (here C:\) gives kDirCannotFind. Both carry the argument as typed and an
// empty second text.
TEST_F(DirProgramTest, ProblemsAreReportsOfTheProgram) {
  ListDirectory(program_, "C:\\NOWHERE\\*.TXT");
  ListDirectory(program_, "NOTHING.XYZ");
  EXPECT_THAT(program_.reports,
              ElementsAre(RecordedReport{ReportId::kDirCannotBeFound, "C:\\NOWHERE\\*.TXT", ""},
                          RecordedReport{ReportId::kDirCannotFind, "NOTHING.XYZ", ""}));
  // When a report is made, no listing text is written at all.
  EXPECT_EQ(program_.text, "");
}

// Passes everything on to a recording program and notes, for each report and question,
// whether the hourglass was showing when it came.
class CursorAtReports final : public ProgramInterface {
 public:
  explicit CursorAtReports(RecordingProgram& inner) : inner_(inner) {}
  std::vector<int> depth_at_reports;

  void Report(ReportId id, std::string_view first, std::string_view second) override {
    // The depth is read from the inner program before passing the call on, so it is the depth
    // while the report is shown.
    depth_at_reports.push_back(inner_.wait_cursor_depth);
    inner_.Report(id, first, second);
  }
  bool Confirm(ReportId id, std::string_view first, std::string_view second) override {
    depth_at_reports.push_back(inner_.wait_cursor_depth);
    return inner_.Confirm(id, first, second);
  }
  std::string Wording(ReportId id, std::string_view first, std::string_view second) override {
    return inner_.Wording(id, first, second);
  }
  void ReportTwoLines(std::string_view first, std::string_view second, BoxIcon icon) override {
    inner_.ReportTwoLines(first, second, icon);
  }
  void ReportProblem(std::string_view text) override { inner_.ReportProblem(text); }
  void Write(std::string_view text) override { inner_.Write(text); }
  void WriteLine(std::string_view text) override { inner_.WriteLine(text); }
  char ReadKey() override { return inner_.ReadKey(); }
  std::string ReadLine(size_t capacity) override { return inner_.ReadLine(capacity); }
  void Beep() override { inner_.Beep(); }
  void ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) override {
    inner_.ShowBox(caption, text, icon);
  }
  void WarningBox(std::string_view caption, std::string_view text) override {
    inner_.WarningBox(caption, text);
  }
  void PlainBox(std::string_view caption, std::string_view text) override {
    inner_.PlainBox(caption, text);
  }
  bool Ask(Question kind, std::string_view caption, std::string_view text) override {
    return inner_.Ask(kind, caption, text);
  }
  CommandSettings& Settings() override { return inner_.Settings(); }
  const std::string& SettingsPath() override { return inner_.SettingsPath(); }
  void Announce(std::string_view line, bool print) override { inner_.Announce(line, print); }
  void ProcessPendingMessages() override { inner_.ProcessPendingMessages(); }
  void ShowWaitCursor() override { inner_.ShowWaitCursor(); }
  void ShowArrowCursor() override { inner_.ShowArrowCursor(); }

 private:
  RecordingProgram& inner_;
};

// The 1301 files make C:\MANY ask kDirTooManyFiles, and the redirect into the missing C:\NODIR
// gives kDirCannotCreateOutput. Each of the four arguments yields exactly one report or question,
// and all four must arrive at depth 0.
TEST_F(DirProgramTest, TheArrowIsBackBeforeEveryReportAndQuestion) {
  for (int i = 0; i < 1301; ++i) MakeFile("many/f" + std::to_string(i));
  const char* arguments[] = {"C:\\NOWHERE\\*.TXT", "NOTHING.XYZ", "C:\\MANY", "C:\\W > C:\\NODIR\\L.TXT"};
  CursorAtReports program(program_);
  for (const char* argument : arguments) {
    ListDirectory(program, argument);
    EXPECT_EQ(program_.wait_cursor_depth, 0) << argument;
  }
  ASSERT_EQ(program.depth_at_reports.size(), 4u);
  EXPECT_THAT(program.depth_at_reports, ::testing::Each(0));
  // The third and fourth entries belong to C:\MANY and to the redirect, because the first two
  // arguments give one report each.
  EXPECT_EQ(program_.reports[2].id, ReportId::kDirTooManyFiles);
  EXPECT_EQ(program_.reports[3].id, ReportId::kDirCannotCreateOutput);
}

// The executor's variant of the same listing, through the same recording program.
class DirExecutorVariantTest : public DirProgramTest {
 protected:
  // E: is added before the machine loads and is used below as an empty root.
  void BeforeLoad() override { drive_e_ = machine_.AddDrive('E'); }

  // Runs only the preparing step, with a guard that ends with this function. It checks that
  // preparing alone also brings the arrow back.
  DirRequest Prepare(const std::string& argument, const DirVariant& variant = kExecutorDir) {
    CurrentDirectoryGuard guard;
    DirRequest request = PrepareDirListing(program_, argument, variant, guard);
    EXPECT_EQ(program_.wait_cursor_depth, 0) << argument;
    return request;
  }
  std::string drive_e_;
};

TEST_F(DirExecutorVariantTest, WindowTextHasNoHeaderAndTheExecutorsSummary) {
  const DirRequest request = Prepare("C:\\W");
  ASSERT_EQ(request.next, DirRequest::Next::kList);
  // Two passes: the tables were taken for exactly what the first one counted.
  EXPECT_EQ(request.listing.tables.room.directories, 3u);
  EXPECT_EQ(request.listing.tables.room.files, 2u);
  EXPECT_EQ(request.listing.header, " Directory of C:\\W\\*.*");
  // A page length of 20 is more than the 5 entries, so no page prompt appears. The stored header
  // is not written to the window.
  EXPECT_TRUE(WriteDirListingToConsole(program_, request.listing, kExecutorDir.format,
                                       kExecutorDir.output, 20));
  const std::vector<std::string> lines = Lines(program_.text);
  ASSERT_EQ(lines.size(), 8u) << program_.text;
  // The executor shows kilobytes, so the 2-byte and 1234-byte files both read "1k" and directories
  // read "0k".
  EXPECT_EQ(lines[2], " SUB          <DIR>      0k  02/01/1999  03:04");
  EXPECT_EQ(lines[3], " B.DAT        <A>        1k  31/12/2001  00:00");
  EXPECT_EQ(lines[4], " README.TXT   <A>        1k  07/03/1993  14:05");
  EXPECT_EQ(lines[5], "     5 file(s)     1236      bytes");
  EXPECT_THAT(lines[6], ::testing::EndsWith(" bytes free"));
  EXPECT_EQ(lines[7], "");
  EXPECT_TRUE(program_.reports.empty());
}

// A page holds two entries. The first prompt is answered by "\r" and the second ends the listing.
// The call returns false, and README.TXT and the summary are never written.
TEST_F(DirExecutorVariantTest, PagePromptOfTheExecutorAndEscape) {
  const DirRequest request = Prepare("C:\\W");
  ASSERT_EQ(request.next, DirRequest::Next::kList);
  program_.keys = "\r";  // then ESC
  EXPECT_FALSE(WriteDirListingToConsole(program_, request.listing, kExecutorDir.format,
                                        kExecutorDir.output, 2));
  const std::vector<std::string> lines = Lines(program_.text);
  ASSERT_EQ(lines.size(), 6u) << program_.text;
  EXPECT_THAT(lines[0], ::testing::StartsWith(" .            <DIR>      0k  "));
  EXPECT_THAT(lines[1], ::testing::StartsWith(" ..           <DIR>      0k  "));
  EXPECT_EQ(lines[2], "Press ENTER to continue or ESC to CLOSE ... ");
  EXPECT_EQ(lines[3], " SUB          <DIR>      0k  02/01/1999  03:04");
  EXPECT_EQ(lines[4], " B.DAT        <A>        1k  31/12/2001  00:00");
  EXPECT_EQ(lines[5], "Press ENTER to continue or ESC to CLOSE ... ");
}

TEST_F(DirExecutorVariantTest, ListingFileOfTheExecutor) {
  // The label is read back in the file's last line as "WORKDISK".
  ASSERT_EQ(DosCreateVolumeLabel(3, "WORKDISK"), kDosOk);
  const DirRequest request = Prepare("C:\\W /OS > C:\\LIST.TXT");
  ASSERT_EQ(request.next, DirRequest::Next::kList);
  ASSERT_EQ(request.output_file.value_or(""), "C:\\LIST.TXT");
  WriteDirListingToFile(program_, request.listing, kExecutorDir.format, kExecutorDir.output,
                        *request.output_file);
  const std::string text = ReadHostFile(Host("list.txt"));
  // The file prefixes the header with "DIRECTORY OF ", ends lines with CR LF, and words the
  // summary as "5 files, occupying 1236 bytes.". It ends with the free space of drive C and the
  // volume label.
  EXPECT_THAT(text, ::testing::StartsWith(
                        "DIRECTORY OF  Directory of C:\\W\\*.*\r\n\r\n"
                        " .            <DIR>      0k  "));
  EXPECT_THAT(text, ::testing::HasSubstr(
                        " SUB          <DIR>      0k  02/01/1999  03:04\r\n"
                        " B.DAT        <A>        1k  31/12/2001  00:00\r\n"
                        " README.TXT   <A>        1k  07/03/1993  14:05\r\n"
                        "5 files, occupying 1236 bytes.\r\n\r\n"));
  EXPECT_THAT(text, ::testing::EndsWith(" bytes free on drive C\r\nVolume label is \"WORKDISK\"\r\n"));
  EXPECT_TRUE(program_.reports.empty());
}

TEST_F(DirExecutorVariantTest, AliasEntriesInBothPrograms) {
  // NUV.INI's [DIRECTORIES] section names PLACE as C:\W\SUB, which has one file so that the listed
  // entries can be told apart.
  MakeFile("NUV/NUV.INI", "[DIRECTORIES]\nPLACE=C:\\W\\SUB\n");
  MakeFile("w/sub/inner.txt", "1");
  // The whole spec as an alias: the header has no leading blank.
  for (const DirVariant* variant : {&kShellDir, &kExecutorDir}) {
    const DirRequest whole = Prepare("PLACE", *variant);
    ASSERT_EQ(whole.next, DirRequest::Next::kList);
    EXPECT_EQ(whole.listing.header, "Directory of C:\\W\\SUB\\*.*");
    // Only INNER.TXT is stored among the files; the subdirectory's "." and ".." are not files.
    ASSERT_EQ(whole.listing.tables.files.size(), 1u);
    EXPECT_EQ(whole.listing.tables.files[0].name, "INNER.TXT");
    EXPECT_EQ(CurrentDirectory(), "C:\\");
  }
  // A directory part that cannot be entered is an alias in the executor only.
  const DirRequest part = Prepare("PLACE\\*.TXT");
  ASSERT_EQ(part.next, DirRequest::Next::kList);
  // Here the header keeps its leading blank, unlike the whole-spec alias above. Entries() is 1
  // because *.TXT matches only INNER.TXT.
  EXPECT_EQ(part.listing.header, " Directory of C:\\W\\SUB\\*.TXT");
  EXPECT_EQ(part.listing.tables.Entries(), 1u);
  EXPECT_EQ(Prepare("PLACE\\*.TXT", kShellDir).next, DirRequest::Next::kDone);
  // The executor's call made no report, so the shell's refusal is the only one recorded.
  EXPECT_THAT(program_.reports,
              ElementsAre(RecordedReport{ReportId::kDirCannotBeFound, "PLACE\\*.TXT", ""}));
}

TEST_F(DirExecutorVariantTest, EmptyRootIsListedWholeByTheExecutorAndReportedByTheShell) {
  const DirRequest listed = Prepare("E:\\");
  ASSERT_EQ(listed.next, DirRequest::Next::kList);
  // The executor's header for an empty root has no leading blank, and it has nothing to list.
  EXPECT_EQ(listed.listing.header, "Directory of E:\\*.*");
  EXPECT_EQ(listed.listing.tables.Entries(), 0u);
  EXPECT_TRUE(program_.reports.empty());
  EXPECT_EQ(Prepare("E:\\", kShellDir).next, DirRequest::Next::kDone);
  EXPECT_THAT(program_.reports,
              ElementsAre(RecordedReport{ReportId::kDirEmptyDirectory, "E:\\", ""}));
}

TEST_F(DirExecutorVariantTest, MoreThanItSortsAsksAndYesKeepsEveryEntry) {
  DirVariant few = kExecutorDir;
  // The second member limits sorting to one file, so the two files of C:\W are more than the
  // variant sorts.
  few.format.sorted = {512, 1};
  // Answers are taken in order: the first question is refused and the second accepted.
  program_.answers = {false, true};
  EXPECT_EQ(Prepare("C:\\W", few).next, DirRequest::Next::kRefused);
  const DirRequest request = Prepare("C:\\W", few);
  ASSERT_EQ(request.next, DirRequest::Next::kList);
  EXPECT_EQ(request.listing.tables.files.size(), 2u);  // stored, one of them sorted
  // Each call asked once, so the question is recorded twice with empty texts.
  EXPECT_THAT(program_.reports, ElementsAre(RecordedReport{ReportId::kDirTooManyFiles, "", ""},
                                            RecordedReport{ReportId::kDirTooManyFiles, "", ""}));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DirExecutorVariantTest, NoWideFormatInTheExecutor) {
  program_.settings.WideListing = true;
  const DirRequest request = Prepare("C:\\W /W");
  ASSERT_EQ(request.next, DirRequest::Next::kList);
  // Both the program's setting and /W ask for wide, yet the executor's switches keep it off.
  EXPECT_FALSE(request.listing.switches.wide);
}

}  // namespace
