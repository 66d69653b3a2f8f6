/*
 * Shows and blanks the shell's HistoryList in place, numbering each shown entry by its position.
 */
#include "shell/history.h"

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/shell_state.h"

bool ShowHistory() {
  const auto& history = Shell().HistoryList;
  // Only the first entry is tested for an empty history.
  if (Trim(history[0]).empty()) {
    WriteTwoLines("COMMAND LINE HISTORY", "Nothing in the history list!");
    return false;
  }
  ConsoleWriteLine("");
  ConsoleWriteLine("COMMAND LINE HISTORY");
  for (size_t i = 0; i < history.size(); ++i) {
    if (Trim(history[i]).empty()) continue;
    // Blank entries are skipped but keep their numbers, so the numbers shown are positions.
    ConsoleWriteLine("   " + std::to_string(i + 1) + ". " + UpperCase(history[i]));
  }
  return true;
}

void ClearHistory() {
  for (auto& entry : Shell().HistoryList) entry.clear();
}
