// DIR in the real nuvrun, plain display: the columns in kilobytes, the orders, the page
// prompts by display word, the listing file, the directory aliases and the refusals.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/executor_scenario.h"
#include "tests/support/transcript.h"

namespace executor_test {
namespace {


// 7 March 2024, 14:05 local time: the stamp every file of the tests gets.
void SetStamp(const std::string& path) {
  // With tm_isdst set to -1, mktime decides daylight saving itself, so the file reads 14:05 local
  // time in any season. Access and modification times get the same value.
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 7;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_isdst = -1;
  const utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

// The fixture fills work_ with files of 3, 2048, 0 and 1500 bytes, plus SUB holding a one-byte
// file, all carrying the same stamp.
class ListingScenarioTest : public ExecutorScenarioTest {
 protected:
  void SetUp() override {
    ExecutorScenarioTest::SetUp();
    work_ = machine_.DriveC() + "/work";
    Put("a.txt", std::string(3, 'a'));
    Put("big.dat", std::string(2048, 'b'));
    Put("empty", "");
    Put("mid.doc", std::string(1500, 'm'));
    Put("sub/inner.txt", "x");
    // The directories are stamped last because creating entries inside them changes their
    // modification time. SUB follows inner.txt, and work_ follows every Put.
    SetStamp(work_ + "/sub");
    SetStamp(work_);
  }
  // Each file is stamped right after it is written, so its row shows the common 07/03/2024 14:05.
  void Put(const std::string& name, const std::string& content) {
    WriteHostFile(work_ + "/" + name, content);
    SetStamp(work_ + "/" + name);
  }
  // DIR runs with work_ as the current directory. The last argument of each call is the display
  // word, and "X" gives the plain display.
  ProgramRun Dir(const std::vector<std::string>& args, const std::string& keys = "") {
    return Run(machine_, args, keys, work_);
  }
  TempMachine machine_;
  std::string work_;
};

const std::string kDot = " .            <DIR>      0k  07/03/2024  14:05\n";
const std::string kDotDot = " ..           <DIR>      0k  <...>\n";  // the parent's stamp varies
const std::string kSub = " SUB          <DIR>      0k  07/03/2024  14:05\n";
// A.TXT has 3 bytes and still shows 1k, as a non-zero size under 1024 does.
const std::string kA = " A.TXT        <A>        1k  07/03/2024  14:05\n";
const std::string kBig = " BIG.DAT      <A>        2k  07/03/2024  14:05\n";
const std::string kEmpty = " EMPTY        <A>        0k  07/03/2024  14:05\n";
const std::string kMid = " MID.DOC      <A>        1k  07/03/2024  14:05\n";
// Seven entries are counted: ".", "..", SUB and the four files. Their bytes add up to 3 + 2048 + 0
// + 1500 = 3551.
const std::string kSummary = "     7 file(s)     3551      bytes\n";
// The free bytes vary; the window then waits for its closing key.
const std::string kWindowEnd = "                   <...> bytes free\n\nPRESS ANY KEY TO CLOSE ... ";

struct OrderCase {
  std::string name;
  std::vector<std::string> args;
  std::string lines;  // from the subdirectory on, in the order shown
};

// gtest prints the case by its name instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class ListingOrderTest : public ListingScenarioTest,
                         public testing::WithParamInterface<OrderCase> {};

TEST_P(ListingOrderTest, ColumnsAndOrder) {
  const OrderCase& c = GetParam();
  // The single carriage return answers the closing prompt of the window.
  const ProgramRun run = Dir(c.args, "\r");
  EXPECT_EQ(run.exit_code, 0);
  // Directories first, "." and ".." before the rest.
  EXPECT_TRUE(BlockMatches(kDot + kDotDot + c.lines + kSummary + kWindowEnd, run.output))
      << run.output;
}

// /OS sorts by size (EMPTY 0, A 3, MID 1500, BIG 2048), and /OE by extension (none, DAT, DOC,
// TXT). SUB stays first in both. /W and /P, joined or apart, leave the output as it is, and the
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, ListingOrderTest,
    testing::Values(
        OrderCase{"NoArgument", {"DIR", "0", "X"}, kSub + kA + kBig + kEmpty + kMid},
        OrderCase{"Ls", {"LS", "0", "X"}, kSub + kA + kBig + kEmpty + kMid},
        OrderCase{"WideIsNormal", {"DIR/W", "0", "X"}, kSub + kA + kBig + kEmpty + kMid},
        OrderCase{
            "WideSwitchIsIgnored", {"DIR", "/W", "0", "X"}, kSub + kA + kBig + kEmpty + kMid},
        OrderCase{"PagedIsNormal", {"DIR/P", "0", "X"}, kSub + kA + kBig + kEmpty + kMid},
        OrderCase{"BySize", {"DIR", "/OS", "0", "X"}, kSub + kEmpty + kA + kMid + kBig},
        OrderCase{"ByExtension", {"DIR", "/OE", "0", "X"}, kSub + kEmpty + kBig + kMid + kA},
        OrderCase{"LowerCase",
                  {"DIR", "/L", "0", "X"},
                  " sub          <DIR>      0k  07/03/2024  14:05\n"
                  " a.txt        <A>        1k  07/03/2024  14:05\n"
                  " big.dat      <A>        2k  07/03/2024  14:05\n"
                  " empty        <A>        0k  07/03/2024  14:05\n"
                  " mid.doc      <A>        1k  07/03/2024  14:05\n"}),
    [](const testing::TestParamInfo<OrderCase>& p) { return p.param.name; });

// The listing file lands in work_, the current directory, not in the listed SUB. It uses CRLF line
// ends and a summary worded differently from the window's. No window opens, so no key is needed.
TEST_F(ListingScenarioTest, ListingFileInTheDirectoryThatWasCurrent) {
  const ProgramRun run = Dir({"DIR", "C:\\WORK\\SUB", ">", "LIST.TXT", "0", "X"});
  EXPECT_EQ(run.output, "");  // no window
  EXPECT_EQ(run.exit_code, 0);
  const std::string listing = ReadHostFile(work_ + "/list.txt");
  EXPECT_TRUE(BlockMatches("DIRECTORY OF  Directory of C:\\WORK\\SUB\\*.*\r\n\r\n"
                           " .            <DIR>      0k  07/03/2024  14:05\r\n"
                           " ..           <DIR>      0k  07/03/2024  14:05\r\n"
                           " INNER.TXT    <A>        1k  07/03/2024  14:05\r\n"
                           "3 files, occupying 1 bytes.\r\n\r\n"
                           "<...> bytes free on drive C\r\n",
                           listing))
      << listing;
}

TEST_F(ListingScenarioTest, RedirectionWordIsDropped) {
  // "> LIST.TXT" writes LIST.TXT; ">LIST.TXT" has no output name and lists in the window.
  EXPECT_EQ(Dir({"DIR", ">", "OUT.TXT", "0", "X"}).output, "");
  EXPECT_TRUE(HostPathExists(work_ + "/out.txt"));
  // OUT.TXT from the first run is now listed: 8 entries and 3551 + 447 = 3998 bytes. Writing it
  // moved the stamp of ".", which is why that stamp is left open.
  const ProgramRun joined = Dir({"DIR", ">JOINED.TXT", "0", "X"}, "\r");
  EXPECT_TRUE(BlockMatches(" .            <DIR>      0k  <...>\n" + kDotDot + kSub + kA + kBig +
                               kEmpty + kMid + " OUT.TXT      <A>        1k  <...>\n" +
                               "     8 file(s)     3998      bytes\n" + kWindowEnd,
                           joined.output))
      << joined.output;
  EXPECT_FALSE(HostPathExists(work_ + "/joined.txt"));
}

TEST_F(ListingScenarioTest, OutputFileThatCannotBeCreated) {
  // NOWHERE does not exist under work_, so the file cannot be created. The error box is shown, yet
  // the exit code stays 0.
  const ProgramRun run = Dir({"DIR", ">", "NOWHERE\\LIST.TXT", "0", "X"});
  EXPECT_EQ(run.output, PlainDisplayBox("ERROR", "exclamation",
                                        {"I am unable to create the output file!"}));
  EXPECT_EQ(run.exit_code, 0);
}

TEST_F(ListingScenarioTest, DirectoryThatCannotBeFound) {
  // A missing directory rings the bell and names the whole argument, quoted, in the box title.
  const ProgramRun run = Dir({"DIR", "X:\\NOWHERE\\*.TXT", "0", "X"});
  EXPECT_EQ(run.output, "\a" + PlainDisplayBox("\"X:\\NOWHERE\\*.TXT\"", "exclamation",
                                               {"The above Directory cannot be found "}));
  EXPECT_EQ(run.exit_code, 0);
}

TEST_F(ListingScenarioTest, NothingMatches) {
  // The mask alone titles the box, with no quotes.
  const ProgramRun run = Dir({"DIR", "*.XYZ", "0", "X"});
  EXPECT_EQ(run.output,
            "\a" + PlainDisplayBox("*.XYZ", "exclamation", {"I cannot find any match"}));
}

TEST_F(ListingScenarioTest, DirectoryAliases) {
  // The [DIRECTORIES] section maps the word PLACE to C:\WORK\SUB.
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", "[DIRECTORIES]\nPLACE=C:\\WORK\\SUB\n");
  const std::string sub_dots = kDot + " ..           <DIR>      0k  07/03/2024  14:05\n";
  const std::string sub_summary = "     3 file(s)     1         bytes\n";
  const ProgramRun whole = Dir({"DIR", "PLACE", "0", "X"}, "\r");
  EXPECT_TRUE(BlockMatches(sub_dots + " INNER.TXT    <A>        1k  07/03/2024  14:05\n" +
                               sub_summary + kWindowEnd,
                           whole.output))
      << whole.output;
  // With an alias and a mask that matches nothing, the window shows a zero summary, unlike the
  // refusal box of NothingMatches.
  const ProgramRun masked = Dir({"DIR", "PLACE", "*.DOC", "0", "X"}, "\r");
  EXPECT_TRUE(BlockMatches("     0 file(s)     0         bytes\n" + kWindowEnd, masked.output))
      << masked.output;
  const ProgramRun lower = Dir({"DIR", "PLACE", "/L", "0", "X"}, "\r");
  EXPECT_TRUE(BlockMatches(sub_dots + " inner.txt    <A>        1k  07/03/2024  14:05\n" +
                               sub_summary + kWindowEnd,
                           lower.output))
      << lower.output;
  // A directory part that cannot be entered is looked up as an alias too; "." and ".."
  // do not match the mask.
  const ProgramRun part = Dir({"DIR", "PLACE\\*.TXT", "0", "X"}, "\r");
  EXPECT_TRUE(BlockMatches(" INNER.TXT    <A>        1k  07/03/2024  14:05\n"
                           "     1 file(s)     1         bytes\n" +
                               kWindowEnd,
                           part.output))
      << part.output;
}

// The page prompt comes after 20 lines, or 26 with SSVGA; ESC ends without summary.
struct PageCase {
  // The display word passed after "0".
  std::string name;
  std::string mode;
  // The keys fed to the run: one per page prompt, plus one to close the window.
  std::string keys;
  // How many page prompts are expected.
  size_t prompts;
  // Whether the listing reaches its summary, which it does only when ESC is not pressed.
  bool summary;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class ListingPageTest : public ExecutorScenarioTest,
                        public testing::WithParamInterface<PageCase> {};

TEST_P(ListingPageTest, Pages) {
  const PageCase& c = GetParam();
  TempMachine machine;
  const std::string dir = machine.DriveC() + "/many";
  // Fifty one-byte files plus "." and ".." make 52 rows. Standard pages prompt after rows 20 and
  // 40, and SSVGA after rows 26 and 52, so both show 2 prompts.
  for (int i = 0; i < 50; ++i) WriteHostFile(dir + "/f" + std::to_string(i) + ".txt", "x");
  const ProgramRun run = Run(machine, {"DIR", "0", c.mode}, c.keys, dir);
  EXPECT_EQ(run.exit_code, 0);
  // The names in order, a prompt after each full page; ESC at a prompt ends there.
  std::vector<std::string> names;
  for (int i = 0; i < 50; ++i) names.push_back("F" + std::to_string(i) + ".TXT");
  // Sorting as text gives F0, F1, F10, ..., the same order the listing uses.
  std::sort(names.begin(), names.end());
  names.insert(names.begin(), {".", ".."});
  // Only the exact word SSVGA gives 26-line pages; "ssvga" is expected to behave as the standard
  // display.
  const size_t page = c.mode == "SSVGA" ? 26 : 20;
  std::string expected;
  size_t prompts = 0;
  // Without a summary the loop stops after the first prompt, which is where ESC ends the listing
  // (20 rows, 1 prompt).
  for (size_t i = 0; i < names.size() && (c.summary || prompts == 0); ++i) {
    const bool is_dir = i < 2;
    // Names are padded to 13 characters before the attribute column.
    expected += " " + names[i] + std::string(13 - names[i].size(), ' ') +
                (is_dir ? "<DIR>      0k  <...>\n" : "<A>        1k  <...>\n");
    if ((i + 1) % page == 0) {
      expected += "Press ENTER to continue or ESC to CLOSE ... \n";
      ++prompts;
    }
  }
  EXPECT_EQ(prompts, c.prompts);
  // The summary counts 52 entries and 50 bytes, one per file.
  if (c.summary) expected += "     52 file(s)    50        bytes\n" + kWindowEnd;
  EXPECT_TRUE(BlockMatches(expected, run.output)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListingPageTest,
    testing::Values(PageCase{"Standard", "X", "\r\r\r", 2, true},
                    PageCase{"Svga", "SVGA", "\r\r\r", 2, true},
                    PageCase{"LowerCaseSsvgaIsStandard", "ssvga", "\r\r\r", 2, true},
                    PageCase{"Ssvga", "SSVGA", "\r\r\r", 2, true},
                    PageCase{"EscapeEnds", "X", "\x1b", 1, false}),
    [](const testing::TestParamInfo<PageCase>& p) { return p.param.name; });

TEST_F(ListingScenarioTest, SubdirectoriesThroughTheTreeListing) {
  // With /S the listing takes another form: full byte sizes, 12-hour times, and a total of 2 files
  // and 3 + 1 = 4 bytes for the .TXT files in work_ and SUB.
  const ProgramRun run = Dir({"DIR", "*.TXT", "/S", "0", "X"}, "\r");
  EXPECT_EQ(run.output,
            "Scanning subdirectories. Please wait patiently ... \n"
            "C:\\WORK\n"
            "\n"
            "    A.TXT                  3  <A>     07/03/2024  02:05pm\n"
            "\n"
            "C:\\WORK\\SUB\n"
            "\n"
            "    INNER.TXT              1  <A>     07/03/2024  02:05pm\n"
            "\n"
            "    2 files, occupying 4 bytes.\n"
            "Press ENTER to close ... ");
  EXPECT_EQ(run.exit_code, 0);
}

TEST_F(ListingScenarioTest, EndOfInputWhereAKeyIsWantedIsTheWindowClosing) {
  // No keys are given, so input runs out at the closing prompt. The full listing is still shown,
  // and the run exits with 255.
  const ProgramRun run = Dir({"DIR", "0", "X"});
  EXPECT_TRUE(BlockMatches(kDot + kDotDot + kSub + kA + kBig + kEmpty + kMid + kSummary + kWindowEnd,
                           run.output))
      << run.output;
  EXPECT_EQ(run.exit_code, 255);
}

TEST_F(ListingScenarioTest, TooManyFiles) {
  const std::string dir = machine_.DriveC() + "/huge";
  // 1400 files is enough to raise the question; its default answer is "No".
  for (int i = 0; i < 1400; ++i) WriteHostFile(dir + "/f" + std::to_string(i), "");
  const std::string question = "\a" + PlainDisplayBox("Too Many Files!", "stop",
                                                      {"There are more FILES/DIRECTORIES than",
                                                       "I can display. Should I continue?"},
                                                      "No");
  // Answering "n" shows only the question, and the exit code is 0.
  const ProgramRun refused = Run(machine_, {"DIR", "0", "X"}, "n", dir);
  EXPECT_EQ(refused.output, question);
  EXPECT_EQ(refused.exit_code, 0);
  // 1402 rows make 70 page prompts plus the closing key, so 80 carriage returns are enough.
  const ProgramRun listed = Run(machine_, {"DIR", "0", "X"}, "y" + std::string(80, '\r'), dir);
  // The question, then every name a page at a time (sorted as text: F0, F1, F10, ...).
  std::vector<std::string> names;
  for (int i = 0; i < 1400; ++i) names.push_back("F" + std::to_string(i));
  std::sort(names.begin(), names.end());
  names.insert(names.begin(), {".", ".."});
  // In the accepted run, the question's last three characters give way to "Yes" and a newline.
  std::string expected = question.substr(0, question.size() - 3) + "Yes\n";
  for (size_t i = 0; i < names.size(); ++i) {
    expected += " " + names[i] + std::string(13 - names[i].size(), ' ') +
                (i < 2 ? "<DIR>      0k  <...>\n" : "<A>        0k  <...>\n");
    if ((i + 1) % 20 == 0) expected += "Press ENTER to continue or ESC to CLOSE ... \n";
  }
  expected += "     1402 file(s)  0         bytes\n" + kWindowEnd;
  EXPECT_TRUE(BlockMatches(expected, listed.output)) << listed.output;
}

TEST_F(ListingScenarioTest, WithoutArgumentsTheStartDirectoryIsListed) {
  // With no arguments at all, work_ is listed on the plain display.
  const ProgramRun run = Dir({}, "\r");
  EXPECT_TRUE(BlockMatches(kDot + kDotDot + kSub + kA + kBig + kEmpty + kMid + kSummary + kWindowEnd,
                           run.output))
      << run.output;
}

TEST_F(ListingScenarioTest, UnreadableDirectoryListsNothing) {
  // The check is skipped when running as root, since the permission bits would not keep it out.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  ::chmod((work_ + "/sub").c_str(), 0100);  // can be entered, not read
  const ProgramRun run = Dir({"DIR", "SUB", "0", "X"}, "\r");
  ::chmod((work_ + "/sub").c_str(), 0755);
  // The mode is put back before any check runs. The listing is still empty, and the exit code is
  // 0.
  EXPECT_EQ(run.exit_code, 0);
  // Nothing can be read, not even "." and "..".
  EXPECT_TRUE(BlockMatches("     0 file(s)     0         bytes\n" + kWindowEnd, run.output))
      << run.output;
}

}  // namespace
}  // namespace executor_test
