// Batch-parameter substitution as a table: a line of the file, the line that started
// it and the program word 1 names; the command dispatched.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/batch_parameters.h"

namespace batch_parameters_test {
namespace {

// The parameters of the line that started the file, as the reader takes them.
BatchParameters StartedWith(const std::string& typed) {
  return BatchParametersOf(SplitWords(UpperCase(typed)), typed);
}

struct SubstitutionCase {
  const char* name;
  std::string line;
  std::string started;  // the line that started the file; one word: no parameters
  std::string program;  // what word 1 names, "" for no program
  std::string command;
  std::string typed;
};

std::string SubstitutionCaseName(const testing::TestParamInfo<SubstitutionCase>& param) { return param.param.name; }

class BatchParametersTest : public testing::TestWithParam<SubstitutionCase> {};

TEST_P(BatchParametersTest, Command) {
  const SubstitutionCase& c = GetParam();
  const bool with_parameters = SplitWords(c.started).Count() > 1;
  std::vector<std::string> asked;
  const ProgramFinder find = [&](const std::string& word) {
    asked.push_back(word);
    return c.program;
  };
  const BatchCommand command =
      SubstituteParameters(c.line, with_parameters, StartedWith(c.started), find);
  EXPECT_EQ(command.line, c.command);
  EXPECT_EQ(command.typed, c.typed);
}

const std::string kTwentyFiveWords = "say a b c d e f g h i j k l m n o p q r s t u v w x y";

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchParametersTest,
    testing::Values(
        SubstitutionCase{"SubstitutedInOrder", "COPY %1 %2", "copyit a.txt B.txt", "",
                         "COPY A.TXT B.TXT", "COPY a.txt B.txt"},
        SubstitutionCase{"WithoutParametersMarkersDropped", "COPY %1 %2", "copyit", "", "COPY",
                         "COPY"},
        SubstitutionCase{"OutOfPlaceMarkersStay", "COPY %2 %1", "copyit a b", "",
                         "COPY %2 %1", "COPY %2 %1"},
        SubstitutionCase{"OtherWordsDropped", "say %1 middle %2", "drop x y", "", "SAY X",
                         "say x"},
        SubstitutionCase{"ProgramAlone", "NOTEPAD README.TXT", "runit x",
                         "C:\\WINDOWS\\NOTEPAD.EXE", "C:\\WINDOWS\\NOTEPAD.EXE",
                         "C:\\WINDOWS\\NOTEPAD.EXE"},
        SubstitutionCase{"ProgramWithItsParameters", "edit %1 %2 %3", "runit One Two Three",
                         "C:\\DOS\\EDIT.COM", "C:\\DOS\\EDIT.COM ONE TWO THREE",
                         "C:\\DOS\\EDIT.COM One Two Three"},
        SubstitutionCase{"OneWordAsRead", "exit", "quit a", "", "exit", "exit"},
        SubstitutionCase{"NoMarkerAsRead", "say  Two   blanks", "s x", "", "say  Two   blanks",
                         "say  Two   blanks"},
        SubstitutionCase{"WithoutParametersOneBlankBetweenWords", "say  Mixed   Case", "s",
                         "", "SAY MIXED CASE", "say Mixed Case"},
        // Regression (fuzzing): words after the 20th were lost.
        SubstitutionCase{"WithoutParametersEveryWordKept", kTwentyFiveWords, "s", "",
                         UpperCase(kTwentyFiveWords), kTwentyFiveWords},
        SubstitutionCase{"SubstitutedCutToSeventyNine", "say %1 %2",
                         "s " + std::string(60, 'p') + " " + std::string(30, 'q'), "",
                         "SAY " + std::string(60, 'P') + " " + std::string(14, 'Q'),
                         "say " + std::string(60, 'p') + " " + std::string(14, 'q')}),
    SubstitutionCaseName);

TEST(BatchParameters, WordsTwoToFourCutToSixtySix) {
  const BatchParameters parameters = StartedWith("run One " + std::string(70, 'z'));
  EXPECT_EQ(parameters.values[0], "ONE");
  EXPECT_EQ(parameters.typed[0], "One");
  EXPECT_EQ(parameters.values[1], std::string(66, 'Z'));
  EXPECT_EQ(parameters.typed[1], std::string(66, 'z'));
  EXPECT_EQ(parameters.values[2], "");
}

TEST(BatchParameters, ProgramLookedUpOnlyWithParameters) {
  int finds = 0;
  const ProgramFinder find = [&](const std::string&) {
    ++finds;
    return std::string();
  };
  static_cast<void>(SubstituteParameters("dir %1", false, {}, find));
  EXPECT_EQ(finds, 0);
  static_cast<void>(SubstituteParameters("dir %1", true, {}, find));
  EXPECT_EQ(finds, 1);
}

}  // namespace
}  // namespace batch_parameters_test
