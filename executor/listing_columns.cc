/*
 * Builds the pieces of an executor DIR line and the listing window's geometry. It gives the size
 * column in whole kilobytes, the joined line, the window origin for each display kind, and the row
 * count.
 */
#include "executor/listing_columns.h"

#include "commands/dir_columns.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

constexpr uint64_t kKilobyte = 1024;
constexpr size_t kMostSizedEntries = 985;
constexpr int16_t kMostRows = 800;
constexpr int kRowsPerPrompt = 20;
constexpr int kSummaryRows = 6;

}  // namespace

std::string ListingSizeColumn(uint64_t size, bool directory) {
  uint64_t kilobytes = directory ? 0 : size / kKilobyte;
  // Sizes are cut down to whole kilobytes, but a non-empty file under 1024 bytes shows 1k rather
  // than 0k. Directories always show 0k.
  if (!directory && size > 0 && kilobytes == 0) kilobytes = 1;
  return PadLeft(LongToText(static_cast<int64_t>(kilobytes)) + "k  ", kListingSizeWidth);
}

std::string ListingLine(std::string_view name_column, std::string_view attribute_column,
                        std::string_view size_column, uint32_t stamp) {
  return Limit(std::string(name_column) + std::string(attribute_column) +
                   std::string(size_column) + DirDateTimeText(stamp),
               kListingLineMax);
}

ListingWindow ListingWindowOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::kSsvga:
      return {250, 20, 26};
    case DisplayKind::kSvga:
      return {170, 20, 20};
    case DisplayKind::kStandard:
      break;
  }
  return {120, 20, 20};
}

int16_t ListingRows(size_t entries) {
  if (entries > kMostSizedEntries) return kMostRows;
  // One row per entry, one more per 20 entries, plus six. For example, 45 entries give 45 + 2 + 6
  // = 53 rows. Above 985 entries the window is capped at 800 rows.
  const size_t rows = entries + entries / kRowsPerPrompt + kSummaryRows;
  return static_cast<int16_t>(rows);
}
