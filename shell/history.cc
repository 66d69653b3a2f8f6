#include "shell/history.h"

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/shell_state.h"

int InsertIntoList(std::span<std::string> list, std::string_view text, size_t position,
                   size_t size, bool shift) {
  if (size > list.size()) size = list.size();
  if (position < 1 || position > size) return kInsertBeyondSize;
  if (shift && position < size) {
    if (Trim(text).empty()) return kInsertBlank;
    for (size_t i = size - 1; i >= position; --i) list[i] = list[i - 1];
  }
  list[position - 1] = Limit(text, kCommandLineMax);
  return kInsertStored;
}

bool ShowHistory() {
  const auto& history = Shell().HistoryList;
  if (Trim(history[0]).empty()) {
    WriteTwoLines("COMMAND LINE HISTORY", "Nothing in the history list!");
    return false;
  }
  ConsoleWriteLine("");
  ConsoleWriteLine("COMMAND LINE HISTORY");
  for (size_t i = 0; i < history.size(); ++i) {
    if (Trim(history[i]).empty()) continue;
    ConsoleWriteLine("   " + std::to_string(i + 1) + ". " + UpperCase(history[i]));
  }
  return true;
}

void ClearHistory() {
  for (auto& entry : Shell().HistoryList) entry.clear();
}

void RememberLine(std::string_view line) {
  auto& history = Shell().HistoryList;
  InsertIntoList(history, line, 1, history.size(), true);
}
