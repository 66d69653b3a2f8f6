// The command history: 20 entries, entry 1 the newest.
#pragma once

#include <span>
#include <string>
#include <string_view>

inline constexpr int kInsertStored = 0;
inline constexpr int kInsertBeyondSize = 1;
inline constexpr int kInsertBlank = 2;

// Stores `text` (cut to 79) at the 1-based `position` of the first `size` entries of
// `list`. With `shift`, entries position..size-1 move one place down (the last is
// lost) and a blank text is not stored; without it, or at the last position, the
// entry is simply replaced. Returns one of the kInsert results.
int InsertIntoList(std::span<std::string> list, std::string_view text, size_t position,
                   size_t size, bool shift);

// Lists the non-blank entries (upper-cased) under "COMMAND LINE HISTORY"; false (after saying so)
// when the history is empty.
bool ShowHistory();

// The HISTORY and CLEAR commands' other half: blanks every entry.
void ClearHistory();

// Puts a line in front of the history, in the case in which it was typed.
void RememberLine(std::string_view line);
