// The executor's listing window: as tall as the listing and placed by the display word.
#pragma once

#include <cstddef>
#include <cstdint>

#include "executor/executor_state.h"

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
