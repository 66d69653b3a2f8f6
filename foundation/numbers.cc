// Number parsing and formatting. All four parsers share one rule: trailing blanks are
// cut, leading blanks skipped, an optional sign, then decimal digits or "$" and hex
// digits; the value must fit 32 signed bits. The narrower parsers keep the low bits.
#include <cstdint>

#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (base == 16 && c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (base == 16 && c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// On failure `position` is the 1-based position of the first unusable character.
bool ParseLong(std::string_view text, int32_t& value, int& position) {
  text = text.substr(0, kScratchMax);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (text.empty()) {  // empty or blank
    position = 1;
    return false;
  }
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // The magnitude may reach 2^31 only for a negative value.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  const size_t first_digit = i;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) break;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) break;
  }
  if (i < text.size() || i == first_digit) {
    position = static_cast<int>(i) + 1;
    return false;
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  position = 0;
  return true;
}

}  // namespace

bool TextToLong(std::string_view text, int32_t& value, int& position) {
  return ParseLong(text, value, position);
}

bool TextToInt(std::string_view text, int16_t& value, int& position) {
  int32_t full = 0;
  if (!ParseLong(text, full, position)) return false;
  value = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(full) & 0xFFFF));
  return true;
}

bool TextToWord(std::string_view text, uint16_t& value, int& position) {
  int32_t full = 0;
  if (!ParseLong(text, full, position)) return false;
  value = static_cast<uint16_t>(static_cast<uint32_t>(full) & 0xFFFF);
  return true;
}

bool TextToByte(std::string_view text, uint8_t& value, int& position) {
  int32_t full = 0;
  if (!ParseLong(text, full, position)) return false;
  value = static_cast<uint8_t>(static_cast<uint32_t>(full) & 0xFF);
  return true;
}

std::string LongToText(int64_t value) { return std::to_string(value); }
