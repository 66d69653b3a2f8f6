/*
 * Builds the columns of a DIR listing line: each Append function adds one field to the end of a
 * line and pads it with spaces to its width. Each string-returning twin runs the same Append on an
 * empty string through Text. DirListingLine joins ready name, attribute and size columns with the
 * date and time, then limits the line to the caller's maximum.
 */
#include "commands/dir_columns.h"

#include <charconv>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr uint64_t kKilobyte = 1024;

// Only pads: a field as wide as `width` or wider stays whole, so later columns shift rather than
// the field being cut.
void AppendPadding(std::string& line, size_t written, size_t width) {
  if (written < width) line.append(width - written, ' ');
}

// `value` in decimal and `suffix`, right-justified in `width`.
void AppendNumberRight(std::string& line, uint64_t value, std::string_view suffix,
                       size_t width) {
  // 24 chars hold any uint64_t, whose largest value has 20 decimal digits.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const size_t length = static_cast<size_t>(end - digits) + suffix.size();
  AppendPadding(line, length, width);
  line.append(digits, end);
  line += suffix;
}

void AppendTwoDigits(std::string& line, int value) {
  // Only the last two digits are written: 5 gives "05", 123 gives "23".
  line += static_cast<char>('0' + value / 10 % 10);
  line += static_cast<char>('0' + value % 10);
}

// Runs an Append function on a fresh string, so each column also exists as a value of its own.
template <typename Append, typename... Args>
std::string Text(Append append, Args... args) {
  std::string text;
  append(text, args...);
  return text;
}

}  // namespace

void AppendDirNameColumn(std::string& line, std::string_view name, bool lower) {
  const size_t start = line.size();
  line += ' ';
  line += name;
  AppendPadding(line, line.size() - start, kDirNameWidth);
  if (!lower) return;
  // Lowercasing starts where this column began, so it covers only the leading space, the name and
  // the padding; earlier columns keep their case.
  for (size_t i = start; i < line.size(); ++i) line[i] = LoCaseChar(line[i]);
}

void AppendDirAttributeColumn(std::string& line, uint8_t attr) {
  const size_t start = line.size();
  if (attr & kAttrDirectory) {
    line += " <DIR>";
  } else if (attr == 0) {
    line += " <N/A>";
  } else {
    line += " <";
    if (attr & kAttrHidden) line += 'H';
    if (attr & kAttrReadOnly) line += 'R';
    if (attr & kAttrSystem) line += 'S';
    if (attr & kAttrArchive) line += 'A';
    line += '>';
  }
  AppendPadding(line, line.size() - start, kDirAttributeWidth);
}

void AppendDirSizeColumn(std::string& line, uint64_t size, bool directory) {
  // Directories and empty files leave the size column blank.
  if (directory || size == 0) {
    line.append(kDirSizeWidth, ' ');
    return;
  }
  AppendNumberRight(line, size, "  ", kDirSizeWidth);
}

void AppendDirKilobyteSizeColumn(std::string& line, uint64_t size, bool directory) {
  uint64_t kilobytes = directory ? 0 : size / kKilobyte;
  // Any non-empty file shows at least 1k: 500 bytes divides to 0 and is raised to 1; 2047 bytes
  // gives 1k, the division rounding down. A directory shows 0k.
  if (!directory && size > 0 && kilobytes == 0) kilobytes = 1;
  AppendNumberRight(line, kilobytes, "k  ", kDirKilobyteSizeWidth);
}

void AppendDirDateTime(std::string& line, uint32_t stamp) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  UnpackDosDateTime(stamp, year, month, day, hour, minute, second);
  AppendTwoDigits(line, day);
  line += '/';
  AppendTwoDigits(line, month);
  line += '/';
  // Width 0 means no padding, so the year is written with all its digits.
  AppendNumberRight(line, static_cast<uint64_t>(year), "", 0);
  line += "  ";
  AppendTwoDigits(line, hour);
  line += ':';
  AppendTwoDigits(line, minute);
  line += ':';
  AppendTwoDigits(line, second);
}

void AppendDirWideItem(std::string& line, std::string_view name, bool directory) {
  const size_t start = line.size();
  if (directory) line += '[';
  line += name;
  if (directory) line += ']';
  AppendPadding(line, line.size() - start, kDirWideItemWidth);
}

std::string DirNameColumn(std::string_view name, bool lower) {
  return Text(AppendDirNameColumn, name, lower);
}
std::string DirAttributeColumn(uint8_t attr) { return Text(AppendDirAttributeColumn, attr); }
std::string DirSizeColumn(uint64_t size, bool directory) {
  return Text(AppendDirSizeColumn, size, directory);
}
std::string DirKilobyteSizeColumn(uint64_t size, bool directory) {
  return Text(AppendDirKilobyteSizeColumn, size, directory);
}
std::string DirDateTimeText(uint32_t stamp) { return Text(AppendDirDateTime, stamp); }
std::string DirWideItem(std::string_view name, bool directory) {
  return Text(AppendDirWideItem, name, directory);
}

std::string DirListingLine(std::string_view name_column, std::string_view attribute_column,
                           std::string_view size_column, uint32_t stamp, size_t line_max) {
  std::string line(name_column);
  line += attribute_column;
  line += size_column;
  AppendDirDateTime(line, stamp);
  // The whole line, date and time included, is limited to `line_max` only after it is assembled.
  LimitInPlace(line, line_max);
  return line;
}
