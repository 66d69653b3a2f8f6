// History recall on any typed line and any history. Input lines: the typed line, the
// answer typed to the history menu, the text the person leaves after editing a
// recalled entry, then the history entries (newest first). Properties: a line that is
// no recall form runs unchanged and goes in front of the history; "!!" never changes
// the history; whenever nothing runs the history is left exactly as it was; a recalled
// line that runs is never a recall form and is the newest entry afterwards; the menu
// and the editor are asked only for their own forms, the editor only with a stored
// entry; no entry or line grows past 79 characters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/recall_forms.h"
#include "shell/shell_limits.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using fuzz::Check;
using History = std::array<std::string, kHistorySize>;

class ScriptedDialogue final : public RecallDialogue {
 public:
  ScriptedDialogue(bool history_empty, std::string_view answer, std::string_view edited)
      : history_empty_(history_empty), answer_(answer), edited_(edited) {}
  void ShowRepeated(std::string_view) override { ++repeated; }
  std::optional<std::string> AskEntryNumber() override {
    ++asked;
    if (history_empty_) return std::nullopt;
    return answer_;
  }
  void ShowChosen(std::string_view) override { ++chosen; }
  std::string EditEntry(std::string_view entry) override {
    ++edited;
    edit_given = entry;
    return edited_;
  }

  int repeated = 0, asked = 0, chosen = 0, edited = 0;
  std::string edit_given;

 private:
  bool history_empty_;
  std::string answer_, edited_;
};

// The history after `line` went in front of it.
History Shifted(const History& before, std::string_view line) {
  if (Trim(line).empty()) return before;
  History after;
  after[0] = Limit(line, kCommandLineMax);
  for (size_t i = 1; i < after.size(); ++i) after[i] = before[i - 1];
  return after;
}

bool HoldsEntry(const History& history, std::string_view text, bool trimmed) {
  for (const std::string& entry : history)
    if ((trimmed ? Trim(entry) : entry) == text) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Fields fields(std::string_view(reinterpret_cast<const char*>(data), size));
  // The reader hands on a trimmed line of at most 79 characters that is not blank.
  const std::string typed = Limit(fields[0], kCommandLineMax);
  const ReaderLine current{UpperCase(Trim(typed)), Trim(typed)};
  if (current.line.empty()) return 0;
  History history;
  for (size_t i = 0; i < history.size(); ++i) history[i] = Limit(fields[i + 3], kCommandLineMax);
  const History before = history;

  ScriptedDialogue dialogue(Trim(history[0]).empty(), fields[1], fields[2]);
  const RecallResult result = ResolveRecall(current, history, dialogue);

  for (const std::string& entry : history) Check(entry.size() <= kCommandLineMax);
  if (result.raw_line) Check(result.raw_line->size() <= kCommandLineMax);
  if (!result.run) Check(history == before);
  if (result.run) {
    const ReaderLine& line = result.current;
    Check(!line.line.empty() && line.line.size() <= kCommandLineMax);
    Check(line.typed.size() <= kCommandLineMax && Trim(line.typed) == line.typed);
    Check(UpperCase(line.typed) == line.line);
  }

  const bool recall_form = current.line == "*" || current.line[0] == '!';
  Check(IsRecallForm(current.line) == recall_form);
  if (!recall_form) {
    Check(result.run && result.current.line == current.line &&
          result.current.typed == current.typed && !result.raw_line);
    Check(history == Shifted(before, current.typed));
    Check(dialogue.asked + dialogue.edited + dialogue.repeated + dialogue.chosen == 0);
    return 0;
  }
  if (current.line == "!!") {
    Check(history == before && dialogue.asked + dialogue.edited == 0);
    Check(result.run == !Trim(before[0]).empty());
    if (result.run) Check(result.current.line == UpperCase(Trim(before[0])));
    return 0;
  }
  const std::string form = current.line == "*" ? "!-1" : current.line;
  if (form.size() < 3) {
    Check(dialogue.edited == 0 && dialogue.asked == 1);
    if (result.run) Check(HoldsEntry(before, result.current.typed, true));
  } else {
    Check(dialogue.asked == 0 && dialogue.edited <= 1);
    if (dialogue.edited) {
      Check(!Trim(dialogue.edit_given).empty() && HoldsEntry(before, dialogue.edit_given, false));
    }
  }
  if (result.run) {
    Check(result.current.line[0] != '!');
    Check(history == Shifted(before, result.current.typed));
  }
  return 0;
}
