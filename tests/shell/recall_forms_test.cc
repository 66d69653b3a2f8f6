// History recall as a table: the typed line, the history before and what the person
// answers; the line that runs and the history afterwards.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text.h"
#include "shell/recall_forms.h"
#include "shell/shell_limits.h"

namespace recall_forms_test {
namespace {

using History = std::vector<std::string>;

// A full history of 20 entries, the given ones first.
History HistoryOf(std::vector<std::string> entries) {
  // Pads with empty strings up to kHistorySize, or cuts a longer list. Rows then list only the
  // entries they care about, and comparing full-size vectors also checks that every slot past them
  // is still blank.
  entries.resize(kHistorySize);
  return entries;
}

// Answers the menu with `answer` (or finds the history empty, as the console does when
// entry 1 is blank) and leaves `edited` in the editor.
class ScriptedRecall final : public RecallDialogue {
 public:
  ScriptedRecall(std::string answer, std::string edited)
      : answer_(std::move(answer)), edited_(std::move(edited)) {}
  void ShowRepeated(std::string_view entry) override { shown = entry; }
  // Counts each call and answers nothing when the test marked the history empty, as the console
  // does when entry 1 is blank; otherwise it hands back the scripted answer.
  std::optional<std::string> AskEntryNumber() override {
    ++asked;
    if (history_empty) return std::nullopt;
    return answer_;
  }
  void ShowChosen(std::string_view entry) override { shown = entry; }
  // Records the entry the editor was given, so a row can check which entry was recalled, then
  // returns the scripted edited line whatever that entry was.
  std::string EditEntry(std::string_view entry) override {
    edit_given = entry;
    return edited_;
  }

  bool history_empty = false;
  int asked = 0;
  std::string shown, edit_given;

 private:
  std::string answer_, edited_;
};

struct RecallCase {
  const char* name;
  std::string typed;
  std::vector<std::string> before;
  std::string answer;  // typed to the menu
  std::string edited;  // left in the editor
  std::optional<std::string> runs;     // the line that runs, or nothing
  std::vector<std::string> after;      // the history afterwards (as before when empty)
  std::string edit_given = "";         // the entry the editor got
};

// Names each instantiated test after its row, so row names must be unique and usable in a test
// name.
std::string RecallCaseName(const testing::TestParamInfo<RecallCase>& param) { return param.param.name; }

class RecallFormsTest : public testing::TestWithParam<RecallCase> {};

TEST_P(RecallFormsTest, LineAndHistory) {
  const RecallCase& c = GetParam();
  History history = HistoryOf(c.before);
  ScriptedRecall dialogue(c.answer, c.edited);
  // The history counts as empty when no entries are given or the first one is blank, as in
  // MenuOnAnEmptyHistory.
  dialogue.history_empty = c.before.empty() || c.before[0].empty();
  // Drops leading blanks only. Every row's typed line holds a non-blank: an all-blank one would
  // make find_first_not_of give npos, and substr would then throw std::out_of_range.
  const std::string trimmed(c.typed.substr(c.typed.find_first_not_of(' ')));
  // The reader line carries the upper-cased text and the text as typed. The run is checked against
  // the upper-cased form ("NOTEPAD README.TXT"), while the history keeps the typed one ("Notepad
  // Readme.txt").
  const ReaderLine current{UpperCase(trimmed), trimmed};

  const RecallResult result = ResolveRecall(current, history, dialogue);

  EXPECT_EQ(result.run, c.runs.has_value());
  if (c.runs) {
    EXPECT_EQ(result.current.line, *c.runs);
  }
  // An empty `after` means the history must be left as it was: "!!" over {"copy a b", "pwd"} runs
  // COPY A B and stores nothing.
  EXPECT_EQ(history, HistoryOf(c.after.empty() ? c.before : c.after));
  EXPECT_EQ(dialogue.edit_given, c.edit_given);
}

// One character longer than EditedBeyondTheLimit expects to survive: the 80 edited x's run and are
// stored as 79.
const std::string k80(80, 'x');

// In MenuChoosesAnEntry the answer "2" picks "b", which runs upper-cased as "B" and is pushed in
// front, giving {"b", "a", "b"}. In NumberKeepsItsLowEightBits the number after "!-" is 258, whose
// low eight bits are 2, so the editor gets entry 2, "b". NumberAfterTheFirstTwoCharacters reads
// "!12" as entry 2 the same way.
INSTANTIATE_TEST_SUITE_P(
    Forms, RecallFormsTest,
    testing::Values(
        RecallCase{"NewLineGoesInFrontAsTyped", "Notepad Readme.txt", {"pwd"}, "", "",
                   "NOTEPAD README.TXT", {"Notepad Readme.txt", "pwd"}},
        RecallCase{"BangBangRepeatsWithoutStoring", "!!", {"copy a b", "pwd"}, "", "",
                   "COPY A B", {}},
        RecallCase{"BangBangOnAnEmptyHistory", "!!", {}, "", "", std::nullopt, {}},
        RecallCase{"MenuChoosesAnEntry", "!", {"a", "b"}, "2", "", "B", {"b", "a", "b"}},
        RecallCase{"MenuOfTwoCharacters", "!5", {"a", "b"}, "1", "", "A", {"a", "a", "b"}},
        RecallCase{"MenuZeroQuits", "!", {"a"}, "0", "", std::nullopt, {}},
        RecallCase{"MenuBeyondTwenty", "!", {"a"}, "21", "", std::nullopt, {}},
        RecallCase{"MenuNotANumber", "!", {"a"}, "two", "", std::nullopt, {}},
        RecallCase{"MenuEmptyEntry", "!", {"a"}, "5", "", std::nullopt, {}},
        RecallCase{"MenuOnAnEmptyHistory", "!", {}, "1", "", std::nullopt, {}},
        RecallCase{"EditRecallsAnEntry", "!-2", {"a", "b"}, "", "b /x", "B /X",
                   {"b /x", "a", "b"}, "b"},
        RecallCase{"StarIsBangMinusOne", "*", {"dir", "b"}, "", "dir", "DIR",
                   {"dir", "dir", "b"}, "dir"},
        RecallCase{"NumberAfterTheFirstTwoCharacters", "!12", {"a", "b"}, "", "b", "B",
                   {"b", "a", "b"}, "b"},
        RecallCase{"NumberKeepsItsLowEightBits", "!-258", {"a", "b"}, "", "b", "B",
                   {"b", "a", "b"}, "b"},
        RecallCase{"EditEmptyEntry", "!-5", {"a", "b"}, "", "x", std::nullopt, {}},
        RecallCase{"EditNotANumber", "!-x", {"a"}, "", "x", std::nullopt, {}},
        RecallCase{"EditedIntoARecallForm", "!-1", {"a"}, "", "!!", std::nullopt, {}, "a"},
        RecallCase{"EditedToBlanks", "!-1", {"a"}, "", "   ", std::nullopt, {}, "a"},
        RecallCase{"EditedBeyondTheLimit", "!-1", {"a"}, "", k80, std::string(79, 'X'),
                   {std::string(79, 'x'), "a"}, "a"}),
    RecallCaseName);

// A line recalls when it starts with "!" or is exactly "*"; "**", "* A" and a "!" later in the
// line do not.
TEST(RecallForms, WhichLinesRecall) {
  for (const char* line : {"!!", "!", "!5", "!-3", "*", "!X"}) EXPECT_TRUE(IsRecallForm(line)) << line;
  for (const char* line : {"DIR", "**", "* A", "A!", ""}) EXPECT_FALSE(IsRecallForm(line)) << line;
}

// With all 20 slots full, storing a new line shifts every entry down one, so LINE20 falls off and
// LINE19 becomes the last.
TEST(RecallForms, TheOldestEntryIsLost) {
  History history(kHistorySize);
  for (size_t i = 0; i < history.size(); ++i) history[i] = "LINE" + std::to_string(i + 1);
  ScriptedRecall dialogue("", "");
  const RecallResult result = ResolveRecall({"NEW", "new"}, history, dialogue);
  ASSERT_TRUE(result.run);
  EXPECT_EQ(history.front(), "new");
  EXPECT_EQ(history.back(), "LINE19");
}

}  // namespace
}  // namespace recall_forms_test
