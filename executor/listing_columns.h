// The executor's directory listing lines and window: sizes in kilobytes, lines of at
// most 46 characters, a window as tall as the listing and placed by the display word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "executor/executor_state.h"

inline constexpr size_t kListingLineMax = 46;
inline constexpr size_t kListingSizeWidth = 9;
// Table room per entry: a line and its length byte, as the memory test counts it.
inline constexpr size_t kListingEntryBytes = kListingLineMax + 1;

// The size in kilobytes and two blanks, right-justified in 9: "12k  "; a size of 1 to
// 1023 bytes is "1k  "; an empty file and a directory "0k  ".
std::string ListingSizeColumn(uint64_t size, bool directory);

// The four columns with the date and time, cut to 46 characters.
std::string ListingLine(std::string_view name_column, std::string_view attribute_column,
                        std::string_view size_column, uint32_t stamp);

// Where the listing window goes and how many lines make a page.
struct ListingWindow {
  int16_t x = 0;
  int16_t y = 0;
  int page_lines = 0;
};
ListingWindow ListingWindowOf(DisplayKind kind);

inline constexpr int16_t kListingColumns = 48;
// Rows for `entries` lines: the lines, one per page prompt and six for the summary,
// or 800 for more than 985 entries.
int16_t ListingRows(size_t entries);
