/*
 * Places the listing window by display kind, and sizes it to the listing plus its page prompts and
 * summary.
 */
#include "executor/listing_window.h"

namespace {

constexpr size_t kMostSizedEntries = 985;
constexpr int16_t kMostRows = 800;
constexpr int kRowsPerPrompt = 20;
constexpr int kSummaryRows = 6;

}  // namespace

ListingWindow ListingWindowOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::kSsvga:
      return {250, 20, 26};
    case DisplayKind::kSvga:
      return {170, 20, 20};
    case DisplayKind::kStandard:
      break;
  }
  // kStandard and any other value get the standard place.
  return {120, 20, 20};
}

int16_t ListingRows(size_t entries) {
  if (entries > kMostSizedEntries) return kMostRows;
  // For example, 100 entries give 100 + 5 + 6 = 111 rows.
  const size_t rows = entries + entries / kRowsPerPrompt + kSummaryRows;
  return static_cast<int16_t>(rows);
}
