// Filling texts to a width and expanding tabs.
#include "foundation/limits.h"
#include "foundation/text.h"

std::string PadRight(std::string_view text, char fill, size_t width) {
  std::string result(text);
  if (result.size() < width) result.append(width - result.size(), fill);
  LimitInPlace(result, kScratchMax);
  return result;
}

std::string PadRight(std::string_view text, size_t width) { return PadRight(text, ' ', width); }

std::string PadLeft(std::string_view text, char fill, size_t width) {
  std::string result;
  if (text.size() < width) result.assign(width - text.size(), fill);
  result += text;
  LimitInPlace(result, kScratchMax);
  return result;
}

std::string PadLeft(std::string_view text, size_t width) { return PadLeft(text, ' ', width); }

std::string ExpandTabs(std::string_view text, uint8_t tab_width) {
  std::string result;
  if (tab_width == 0) return result;
  for (char c : text) {
    if (result.size() >= kScratchMax) break;
    if (c != '\t') {
      result += c;
      continue;
    }
    // The next stop strictly right of the current output column.
    const size_t stop = (result.size() / tab_width + 1) * tab_width;
    if (stop > kScratchMax) break;  // the stop lies beyond the longest text
    result.append(stop - result.size(), ' ');
  }
  return result;
}
