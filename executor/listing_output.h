// The end of the executor's listing: a window as tall as the listing with its page
// prompt and closing prompt, or a file. Either way the program ends.
#pragma once

#include <cstdint>
#include <string>

#include "executor/listing_columns.h"
#include "executor/listing_tables.h"

struct Listing {
  std::string header;  // the window's title; the file's first line
  ListingTables tables;
  int64_t bytes_free = 0;
  std::string label;  // "" for none
  char drive = 'C';   // of the listed directory
};

// Shows the listing in its window, `window.page_lines` lines to a page; ESC at a page
// prompt ends at once, any key at the end closes.
[[noreturn]] void ShowListingWindow(const Listing& listing, const ListingWindow& window);
// Replaces `name` (relative to the current directory) with the listing.
[[noreturn]] void WriteListingFile(const Listing& listing, const std::string& name);
