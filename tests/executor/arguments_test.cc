// The argument protocol: host words re-split into arguments, and the request that the
// short and full forms give.
#include "executor/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace executor_test {
namespace {

using Words = std::vector<std::string>;

// A host command line as the program receives it, and the argument list ProtocolArguments must
// make of it; name labels the case in test output.
struct SplitCase {
  std::string name;
  Words host_words;
  Words arguments;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class ProtocolArgumentsTest : public testing::TestWithParam<SplitCase> {};

// Each case checks the whole split: blanks, tabs, line feeds and carriage returns all separate
// arguments, runs of them collapse, empty words vanish, and bytes above 127 pass through
// unchanged.
TEST_P(ProtocolArgumentsTest, Split) {
  EXPECT_EQ(ProtocolArguments(GetParam().host_words), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProtocolArgumentsTest,
    testing::Values(
        SplitCase{"None", {}, {}},
        SplitCase{"WordByWord",
                  {"COPY", "A.TXT", "B.TXT", "0", "SVGA"},
                  {"COPY", "A.TXT", "B.TXT", "0", "SVGA"}},
        SplitCase{"QuotedCommand",
                  {"COPY A.TXT B.TXT", "0", "SVGA"},
                  {"COPY", "A.TXT", "B.TXT", "0", "SVGA"}},
        SplitCase{"BlanksCollapse",
                  {"  TYPE    README.TXT ", "1", "X"},
                  {"TYPE", "README.TXT", "1", "X"}},
        SplitCase{"ControlCharactersSeparate",
                  {"TYPE\tA.TXT\nB", "0\r", "SVGA"},
                  {"TYPE", "A.TXT", "B", "0", "SVGA"}},
        SplitCase{"EmptyWordsVanish", {"", "DIR", " ", ""}, {"DIR"}},
        SplitCase{"HighCharactersStay", {"TYPE", "\xC4\xD6.TXT"}, {"TYPE", "\xC4\xD6.TXT"}}),
    [](const testing::TestParamInfo<SplitCase>& p) { return p.param.name; });

// The arguments given to ReadRequest and the command, confirm flag and display mode it must
// produce.
struct RequestCase {
  std::string name;
  Words arguments;
  std::string command;
  bool confirm;
  std::string display_mode;
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class ReadRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(ReadRequestTest, Request) {
  const RequestCase& c = GetParam();
  // Every case uses the same program path and start directory; the NoArguments row shows both
  // coming back, as the listed directory and as the mode word.
  const ExecutorRequest request = ReadRequest("C:\\NUV\\NUVRUN.EXE", c.arguments, "C:\\WORK");
  EXPECT_EQ(request.command, c.command);
  EXPECT_EQ(request.confirm_overwrites, c.confirm);
  EXPECT_EQ(request.display_mode, c.display_mode);
}

// With two or more arguments the last is the mode and the one before it the flag; the words before
// those are each joined with a leading blank, so {"BEEP", "0", "X"} gives " BEEP". The flag turns
// confirmation on only as exactly "1": "01" and "true" leave it off. Mode words keep their case
// and are cut to 10 characters.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadRequestTest,
    testing::Values(
        // Without arguments: the start directory is listed; the mode word is the
        // program's name, which is no mode.
        RequestCase{"NoArguments", {}, "DIR C:\\WORK", false, "C:\\NUV\\NUV"},
        // One argument is the command and also the mode word; argument 0 is the flag.
        RequestCase{"OneArgument", {"DIR"}, "DIR", false, "DIR"},
        RequestCase{"OneArgumentOne", {"1"}, "1", false, "1"},
        RequestCase{"TwoArguments", {"X", "1"}, "", false, "1"},
        RequestCase{"ThreeArguments", {"BEEP", "0", "X"}, " BEEP", false, "X"},
        RequestCase{
            "Full", {"TYPE", "README.TXT", "0", "SSVGA"}, " TYPE README.TXT", false, "SSVGA"},
        RequestCase{"FullConfirm",
                    {"TYPE", "README.TXT", "1", "SSVGA"},
                    " TYPE README.TXT",
                    true,
                    "SSVGA"},
        RequestCase{
            "FlagZeroOne", {"COPY", "A", "B", "01", "SVGA"}, " COPY A B", false, "SVGA"},
        RequestCase{"FlagTrue", {"COPY", "A", "B", "true", "SVGA"}, " COPY A B", false, "SVGA"},
        RequestCase{"ModeKeptInLowerCase", {"MEM", "0", "svga"}, " MEM", false, "svga"},
        RequestCase{
            "ModeCutToTen", {"MEM", "0", "ABCDEFGHIJKLM"}, " MEM", false, "ABCDEFGHIJ"}),
    [](const testing::TestParamInfo<RequestCase>& p) { return p.param.name; });

// Thirty words of 11 or 12 characters, each with its leading blank, join to 10*12 + 20*13 = 380
// characters; the command must be the first 255 of them, leading blank included.
TEST(ReadRequestTest, CommandIsCutAt255) {
  Words arguments;
  for (int i = 0; i < 30; ++i) arguments.push_back("WORD" + std::to_string(i) + "XXXXXX");
  arguments.push_back("0");
  arguments.push_back("X");
  const ExecutorRequest request = ReadRequest("C:\\NUV\\NUVRUN.EXE", arguments, "C:\\");
  std::string joined;
  // The bound i + 2 < size leaves out the trailing flag and mode, which are not part of the
  // command.
  for (size_t i = 0; i + 2 < arguments.size(); ++i) joined += " " + arguments[i];
  ASSERT_GT(joined.size(), 255u);
  EXPECT_EQ(request.command, joined.substr(0, 255));
}

// A lone argument becomes the command without a leading blank, and the same 255-character cut
// applies to it.
TEST(ReadRequestTest, LongSingleArgumentIsCut) {
  const std::string word(300, 'A');
  EXPECT_EQ(ReadRequest("C:\\NUV\\NUVRUN.EXE", {word}, "C:\\").command, word.substr(0, 255));
}

}  // namespace
}  // namespace executor_test
