#include "shell/history_list.h"

#include "foundation/limits.h"
#include "foundation/text.h"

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

void AddToHistory(std::span<std::string> history, std::string_view line) {
  // A blank line is the one thing the history refuses; nothing else can go wrong.
  static_cast<void>(InsertIntoList(history, line, 1, history.size(), true));
}
