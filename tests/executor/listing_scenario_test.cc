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

namespace executor_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 7 March 2024, 14:05 local time: the stamp every file of the tests gets.
void SetStamp(const std::string& path) {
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
    SetStamp(work_ + "/sub");
    SetStamp(work_);
  }
  void Put(const std::string& name, const std::string& content) {
    WriteHostFile(work_ + "/" + name, content);
    SetStamp(work_ + "/" + name);
  }
  ProgramRun Dir(const std::vector<std::string>& args, const std::string& keys = "") {
    return Run(machine_, args, keys, work_);
  }
  TempMachine machine_;
  std::string work_;
};

const std::string kDot = " .            <DIR>      0k  07/03/2024  14:05\n";
const std::string kDotDot = " ..           <DIR>      0k  ";  // the parent's stamp varies
const std::string kSub = " SUB          <DIR>      0k  07/03/2024  14:05\n";
const std::string kA = " A.TXT        <A>        1k  07/03/2024  14:05\n";
const std::string kBig = " BIG.DAT      <A>        2k  07/03/2024  14:05\n";
const std::string kEmpty = " EMPTY        <A>        0k  07/03/2024  14:05\n";
const std::string kMid = " MID.DOC      <A>        1k  07/03/2024  14:05\n";
const std::string kSummary = "     7 file(s)     3551      bytes\n";

struct OrderCase {
  std::string name;
  std::vector<std::string> args;
  std::string lines;  // from the subdirectory on, in the order shown
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class ListingOrderTest : public ListingScenarioTest,
                         public testing::WithParamInterface<OrderCase> {};

TEST_P(ListingOrderTest, ColumnsAndOrder) {
  const OrderCase& c = GetParam();
  const ProgramRun run = Dir(c.args, "\r");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_THAT(run.output, HasSubstr(kDot));
  EXPECT_THAT(run.output, HasSubstr(c.lines + kSummary));
  EXPECT_THAT(run.output, HasSubstr(" bytes free\n\nPRESS ANY KEY TO CLOSE ... "));
  // Directories first, "." and ".." before the rest.
  EXPECT_LT(run.output.find(kDot), run.output.find(kDotDot));
  EXPECT_LT(run.output.find(kDotDot), run.output.find(c.lines));
}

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

TEST_F(ListingScenarioTest, ListingFileInTheDirectoryThatWasCurrent) {
  const ProgramRun run = Dir({"DIR", "C:\\WORK\\SUB", ">", "LIST.TXT", "0", "X"});
  EXPECT_EQ(run.output, "");  // no window
  EXPECT_EQ(run.exit_code, 0);
  const std::string listing = ReadHostFile(work_ + "/list.txt");
  EXPECT_THAT(listing,
              testing::StartsWith("DIRECTORY OF  Directory of C:\\WORK\\SUB\\*.*\r\n\r\n"));
  EXPECT_THAT(listing, HasSubstr(" INNER.TXT    <A>        1k  07/03/2024  14:05\r\n"
                                 "3 files, occupying 1 bytes.\r\n\r\n"));
  EXPECT_THAT(listing, HasSubstr(" bytes free on drive C\r\n"));
}

TEST_F(ListingScenarioTest, RedirectionWordIsDropped) {
  // "> LIST.TXT" writes LIST.TXT; ">LIST.TXT" has no output name and lists in the window.
  EXPECT_EQ(Dir({"DIR", ">", "OUT.TXT", "0", "X"}).output, "");
  EXPECT_TRUE(HostPathExists(work_ + "/out.txt"));
  const ProgramRun joined = Dir({"DIR", ">JOINED.TXT", "0", "X"}, "\r");
  EXPECT_THAT(joined.output, HasSubstr(" file(s) "));
  EXPECT_FALSE(HostPathExists(work_ + "/joined.txt"));
}

TEST_F(ListingScenarioTest, OutputFileThatCannotBeCreated) {
  const ProgramRun run = Dir({"DIR", ">", "NOWHERE\\LIST.TXT", "0", "X"});
  EXPECT_EQ(run.output, PlainDisplayBox("ERROR", "exclamation",
                                        {"I am unable to create the output file!"}));
  EXPECT_EQ(run.exit_code, 0);
}

TEST_F(ListingScenarioTest, DirectoryThatCannotBeFound) {
  const ProgramRun run = Dir({"DIR", "X:\\NOWHERE\\*.TXT", "0", "X"});
  EXPECT_EQ(run.output, "\a" + PlainDisplayBox("\"X:\\NOWHERE\\*.TXT\"", "exclamation",
                                               {"The above Directory cannot be found "}));
  EXPECT_EQ(run.exit_code, 0);
}

TEST_F(ListingScenarioTest, NothingMatches) {
  const ProgramRun run = Dir({"DIR", "*.XYZ", "0", "X"});
  EXPECT_EQ(run.output,
            "\a" + PlainDisplayBox("*.XYZ", "exclamation", {"I cannot find any match"}));
}

TEST_F(ListingScenarioTest, DirectoryAliases) {
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", "[DIRECTORIES]\nPLACE=C:\\WORK\\SUB\n");
  const ProgramRun whole = Dir({"DIR", "PLACE", "0", "X"}, "\r");
  EXPECT_THAT(whole.output, HasSubstr(" INNER.TXT    <A>        1k  "));
  EXPECT_THAT(whole.output, HasSubstr("     3 file(s)"));
  const ProgramRun masked = Dir({"DIR", "PLACE", "*.DOC", "0", "X"}, "\r");
  EXPECT_THAT(masked.output, HasSubstr("     0 file(s)"));
  const ProgramRun lower = Dir({"DIR", "PLACE", "/L", "0", "X"}, "\r");
  EXPECT_THAT(lower.output, HasSubstr(" inner.txt    <A>        1k  "));
  // A directory part that cannot be entered is looked up as an alias too.
  const ProgramRun part = Dir({"DIR", "PLACE\\*.TXT", "0", "X"}, "\r");
  EXPECT_THAT(part.output, HasSubstr(" INNER.TXT    <A>        1k  "));
  EXPECT_THAT(part.output, Not(HasSubstr(" ..  ")));
}

// The page prompt comes after 20 lines, or 26 with SSVGA; ESC ends without summary.
struct PageCase {
  std::string name;
  std::string mode;
  std::string keys;
  size_t prompts;
  bool summary;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class ListingPageTest : public ExecutorScenarioTest,
                        public testing::WithParamInterface<PageCase> {};

TEST_P(ListingPageTest, Pages) {
  const PageCase& c = GetParam();
  TempMachine machine;
  const std::string dir = machine.DriveC() + "/many";
  for (int i = 0; i < 50; ++i) WriteHostFile(dir + "/f" + std::to_string(i) + ".txt", "x");
  const ProgramRun run = Run(machine, {"DIR", "0", c.mode}, c.keys, dir);
  const std::string prompt = "Press ENTER to continue or ESC to CLOSE ... ";
  size_t prompts = 0;
  for (size_t at = run.output.find(prompt); at != std::string::npos;
       at = run.output.find(prompt, at + 1)) {
    ++prompts;
  }
  EXPECT_EQ(prompts, c.prompts) << run.output;
  EXPECT_EQ(run.output.find("52 file(s)") != std::string::npos, c.summary) << run.output;
  EXPECT_EQ(run.exit_code, 0);
  // The first prompt follows the page's last line.
  const size_t page = c.mode == "SSVGA" ? 26 : 20;
  const size_t first = run.output.find(prompt);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(std::count(run.output.begin(), run.output.begin() + static_cast<long>(first), '\n'),
            static_cast<long>(page));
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
  const ProgramRun run = Dir({"DIR", "*.TXT", "/S", "0", "X"}, "\r");
  EXPECT_THAT(run.output,
              testing::StartsWith("Scanning subdirectories. Please wait patiently ... "));
  EXPECT_THAT(run.output, HasSubstr("C:\\WORK\\SUB\n"));
  EXPECT_THAT(run.output, HasSubstr("INNER.TXT"));
  EXPECT_THAT(run.output, testing::EndsWith("Press ENTER to close ... "));
  EXPECT_EQ(run.exit_code, 0);
}

TEST_F(ListingScenarioTest, EndOfInputWhereAKeyIsWantedIsTheWindowClosing) {
  const ProgramRun run = Dir({"DIR", "0", "X"});
  EXPECT_THAT(run.output, HasSubstr("PRESS ANY KEY TO CLOSE ... "));
  EXPECT_EQ(run.exit_code, 255);
}

TEST_F(ListingScenarioTest, TooManyFiles) {
  const std::string dir = machine_.DriveC() + "/huge";
  for (int i = 0; i < 1400; ++i) WriteHostFile(dir + "/f" + std::to_string(i), "");
  const std::string question = "\a" + PlainDisplayBox("Too Many Files!", "stop",
                                                      {"There are more FILES/DIRECTORIES than",
                                                       "I can display. Should I continue?"},
                                                      "No");
  const ProgramRun refused = Run(machine_, {"DIR", "0", "X"}, "n", dir);
  EXPECT_EQ(refused.output, question);
  EXPECT_EQ(refused.exit_code, 0);
  const ProgramRun listed = Run(machine_, {"DIR", "0", "X"}, "y" + std::string(80, '\r'), dir);
  EXPECT_THAT(listed.output, HasSubstr("  1402 file(s)"));
  EXPECT_THAT(listed.output, HasSubstr(" F999         <A>        0k  "));
}

TEST_F(ListingScenarioTest, WithoutArgumentsTheStartDirectoryIsListed) {
  const ProgramRun run = Dir({}, "\r");
  EXPECT_THAT(run.output, HasSubstr(kSub));
  EXPECT_THAT(run.output, HasSubstr(kSummary));
}

TEST_F(ListingScenarioTest, UnreadableDirectoryListsNothing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  ::chmod((work_ + "/sub").c_str(), 0100);  // can be entered, not read
  const ProgramRun run = Dir({"DIR", "SUB", "0", "X"}, "\r");
  ::chmod((work_ + "/sub").c_str(), 0755);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_THAT(run.output, HasSubstr("     0 file(s)"));
}

}  // namespace
}  // namespace executor_test
