/*
 * Formats one line of a tree listing. It turns an entry's attribute bits into a short bracketed
 * text and its packed stamp into a day/month/year date with a 12-hour time, then pads both into
 * fixed columns next to the name and size.
 */
#include "commands/tree_listing_line.h"

#include "commands/tree_engine.h"
#include "foundation/text.h"

namespace {

std::string TwoDigits(int value) { return PadLeft(LongToText(value), '0', 2); }

}  // namespace

std::string FileDateTimeText(uint32_t stamp) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  UnpackDosDateTime(stamp, year, month, day, hour, minute, second);
  // Afternoon hours count from 1 again; noon itself and midnight keep their numbers.
  const bool afternoon = hour > 12;
  // For example, hour 13 shows as "01" with "pm" and hour 23 as "11" with "pm".
  const int shown_hour = afternoon ? hour - 12 : hour;
  return TwoDigits(day) + "/" + TwoDigits(month) + "/" + PadLeft(LongToText(year), '0', 4) +
         "  " + TwoDigits(shown_hour) + ":" + TwoDigits(minute) + (afternoon ? "pm" : "am");
}

std::string TreeAttributeText(uint8_t attr) {
  // The directory bit is tested first, then the volume label, so neither ever gets letters; a
  // hidden archive file gives "<HA>".
  if (attr & kAttrDirectory) return "<DIR>";
  if (attr & kAttrVolumeId) return "<Label>";
  if (attr == 0) return "<N/A>";
  std::string text = "<";
  if (attr & kAttrHidden) text += 'H';
  if (attr & kAttrReadOnly) text += 'R';
  if (attr & kAttrSystem) text += 'S';
  if (attr & kAttrArchive) text += 'A';
  return text + ">";
}

std::string TreeListingLine(const SearchRec& entry) {
  const bool directory = (entry.attr & kAttrDirectory) != 0;
  // A directory's size column holds two blanks, which the padding right-justifies into 12 blank
  // columns.
  const std::string size = directory ? "  " : LongToText(static_cast<int64_t>(entry.size));
  return "    " + PadRight(entry.name, 12) + PadLeft(size, 12) + "  " +
         PadRight(TreeAttributeText(entry.attr), 7) + " " + FileDateTimeText(entry.time);
}
