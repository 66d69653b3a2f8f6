#include "shell/recall_forms.h"

#include <cstdint>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/history_list.h"

namespace {

// Entry `number` (1-based), or "" when the history has no such entry.
std::string EntryOf(std::span<const std::string> history, size_t number) {
  return number >= 1 && number <= history.size() ? history[number - 1] : std::string();
}

// The entry number a text gives (the low 8 bits of its value); nothing when it is no
// number.
std::optional<size_t> EntryNumber(std::string_view text) {
  uint8_t number = 0;
  int position = 0;
  if (!TextToByte(text, number, position)) return std::nullopt;
  return number;
}

// What the menu and edit forms share once a text has been recalled.
RecallResult AcceptRecalled(std::string_view text, std::span<std::string> history) {
  RecallResult result;
  const std::string recalled = Limit(text, kCommandLineMax);
  if (Trim(recalled).empty()) return result;
  result.raw_line = recalled;
  ReaderLine line{UpperCase(Trim(recalled)), Trim(recalled)};
  // A recall form is neither run nor stored, also when it was recalled.
  if (line.line.starts_with('!')) return result;
  AddToHistory(history, line.typed);
  result.run = true;
  result.current = std::move(line);
  return result;
}

}  // namespace

bool IsRecallForm(std::string_view line) { return line == "*" || line.starts_with('!'); }

RecallResult ResolveRecall(const ReaderLine& current, std::span<std::string> history,
                           RecallDialogue& dialogue) {
  if (!IsRecallForm(current.line)) {
    AddToHistory(history, current.typed);
    return {true, current, std::nullopt};
  }
  if (current.line == "!!") {
    // Repeating is the one recall that does not store the line again.
    const std::string newest = EntryOf(history, 1);
    if (Trim(newest).empty()) return {};
    dialogue.ShowRepeated(newest);
    return {true, {UpperCase(Trim(newest)), Trim(newest)}, std::nullopt};
  }
  const std::string form = current.line == "*" ? "!-1" : current.line;
  std::string recalled;
  if (form.size() < 3) {
    const std::optional<std::string> answer = dialogue.AskEntryNumber();
    if (!answer) return {};
    const std::optional<size_t> number = EntryNumber(*answer);
    if (!number || *number == 0 || *number > history.size()) return {};
    recalled = EntryOf(history, *number);
    dialogue.ShowChosen(recalled);
  } else {
    const std::optional<size_t> number = EntryNumber(std::string_view(form).substr(2));
    if (!number) return {};
    const std::string entry = EntryOf(history, *number);
    if (Trim(entry).empty()) return {};
    recalled = dialogue.EditEntry(entry);
  }
  return AcceptRecalled(recalled, history);
}
