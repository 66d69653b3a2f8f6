// The history list as a table of command lines, apart from the console that shows it.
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
[[nodiscard]] int InsertIntoList(std::span<std::string> list, std::string_view text,
                                 size_t position, size_t size, bool shift);

// Puts `line` in front of `history` (the oldest entry is lost); a blank line is not
// stored.
void AddToHistory(std::span<std::string> history, std::string_view line);
