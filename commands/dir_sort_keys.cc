#include "commands/dir_sort_keys.h"

#include "commands/dir_columns.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

// The stamp as DOS's signed 32-bit number in decimal: compared as text, so a date
// with fewer digits (before mid-1983) sorts after the later ones.
std::string StampNumber(uint32_t stamp) { return LongToText(static_cast<int32_t>(stamp)); }

}  // namespace

std::string MarkedNameColumn(std::string_view name_column) {
  std::string marked(name_column);
  for (size_t i = 1; i < marked.size(); ++i) {
    if (marked[i] == ' ') marked[i] = '?';
  }
  return marked;
}

std::string DirSortKey(DirOrder order, const DirFileColumns& c, size_t line_max) {
  std::string key;
  switch (order) {
    case DirOrder::kName:
      return DirListingLine(c.name, c.attribute, c.size, c.stamp, line_max);
    case DirOrder::kSize:
      // A full " <HRSA>" column takes one more blank and its size column one
      // character less, so such a file sorts as if ten times bigger.
      if (c.attribute == " <HRSA>") {
        key = c.size.substr(1) + MarkedNameColumn(c.name) + " <HRSA> ";
      } else {
        key = c.size + MarkedNameColumn(c.name) + c.attribute;
      }
      key += DirDateTimeText(c.stamp);
      break;
    case DirOrder::kDate:
      key = StampNumber(c.stamp) + " " + MarkedNameColumn(c.name) + c.attribute + c.size;
      break;
    case DirOrder::kExtension:
      key = PadRight(c.extension.empty() ? std::string("*") : c.extension, 4) +
            MarkedNameColumn(c.name) + c.attribute + c.size + " " +
            StampNumber(c.stamp);
      break;
  }
  LimitInPlace(key, line_max);
  return key;
}
