#include "commands/dir_columns.h"

#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

std::string TwoDigits(int value) { return PadLeft(LongToText(value), '0', 2); }

}  // namespace

std::string DirNameColumn(std::string_view name, bool lower) {
  const std::string column = PadRight(" " + std::string(name), kDirNameWidth);
  return lower ? LowerCase(column) : column;
}

std::string DirAttributeColumn(uint8_t attr) {
  std::string column;
  if (attr & kAttrDirectory) {
    column = " <DIR>";
  } else if (attr == 0) {
    column = " <N/A>";
  } else {
    column = " <";
    if (attr & kAttrHidden) column += 'H';
    if (attr & kAttrReadOnly) column += 'R';
    if (attr & kAttrSystem) column += 'S';
    if (attr & kAttrArchive) column += 'A';
    column += '>';
  }
  return PadRight(column, kDirAttributeWidth);
}

std::string DirSizeColumn(uint64_t size, bool directory) {
  if (directory || size == 0) return std::string(kDirSizeWidth, ' ');
  return PadLeft(LongToText(static_cast<int64_t>(size)) + "  ", kDirSizeWidth);
}

std::string DirDateTimeText(uint32_t stamp) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  UnpackDosDateTime(stamp, year, month, day, hour, minute, second);
  return TwoDigits(day) + "/" + TwoDigits(month) + "/" + LongToText(year) + "  " +
         TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

std::string DirListingLine(std::string_view name_column, std::string_view attribute_column,
                           std::string_view size_column, uint32_t stamp) {
  std::string line(name_column);
  line += attribute_column;
  line += size_column;
  line += DirDateTimeText(stamp);
  LimitInPlace(line, kDirLineMax);
  return line;
}

std::string DirWideItem(std::string_view name, bool directory) {
  const std::string item = directory ? "[" + std::string(name) + "]" : std::string(name);
  return PadRight(item, kDirWideItemWidth);
}
