/*
 * Splits a typed date or time into at most three upper-cased fields, checks each field as a
 * number, and then checks the values against the clock's ranges. SplitDateTimeFields feeds
 * ReadThreeFields, which reads every field through ReadClockField. ParseTimeText and ParseDateText
 * add their own range checks on top. A fourth field or a non-number gives kInvalidCharacters,
 * while a number that is negative, too large or outside the range gives kOutOfRange.
 */
#include "commands/clock_fields.h"

#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

bool IsFieldSeparator(char c) {
  return c == ' ' || c == '-' || c == '/' || c == ':' || c == '\0';
}

bool IsDigitOf(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
}

// True when `text` has the form of a number (optional sign, decimal digits or "$"
// and hex digits, blanks around), whatever its size.
bool LooksLikeNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view rest = trimmed;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
  const bool hex = !rest.empty() && rest.front() == '$';
  if (hex) rest.remove_prefix(1);
  if (rest.empty()) return false;
  for (char c : rest) {
    if (!IsDigitOf(c, hex)) return false;
  }
  return true;
}

void StoreField(DateTimeFields& result, std::string_view field) {
  std::string trimmed = Trim(field);
  if (trimmed.empty()) return;
  // A fourth non-empty field is not stored but marks the whole text as too long, so "1:2:3:4"
  // fails even though its first three fields are good.
  if (result.count == kClockFieldCount) {
    result.too_many = true;
    return;
  }
  result.fields[result.count++] = std::move(trimmed);
}

}  // namespace

DateTimeFields SplitDateTimeFields(std::string_view text) {
  DateTimeFields result;
  const std::string limited = Limit(text, kCommandLineMax);
  std::string field;
  for (char c : limited) {
    if (IsFieldSeparator(c)) {
      StoreField(result, field);
      field.clear();
    } else {
      field += UpCaseChar(c);
    }
  }
  StoreField(result, field);
  return result;
}

ClockCheck ReadClockField(std::string_view field, uint32_t& value) {
  int32_t number = 0;
  int position = 0;
  // "-5" parses but is refused as out of range, since clock fields are never negative.
  if (TextToLong(field, number, position)) {
    if (number < 0) return ClockCheck::kOutOfRange;
    value = static_cast<uint32_t>(number);
    return ClockCheck::kOk;
  }
  // A field that fails to parse but has a number's form, such as a value too large for 32 bits, is
  // out of range; "1X" is invalid characters.
  return LooksLikeNumber(field) ? ClockCheck::kOutOfRange : ClockCheck::kInvalidCharacters;
}

namespace {

// Reads the three fields in order; the first failure decides.
ClockCheck ReadThreeFields(const DateTimeFields& split, std::array<uint32_t, 3>& values) {
  if (split.too_many) return ClockCheck::kInvalidCharacters;
  ClockCheck worst = ClockCheck::kOk;
  for (size_t i = 0; i < kClockFieldCount; ++i) {
    const ClockCheck check = ReadClockField(split.fields[i], values[i]);
    // Invalid characters anywhere win over a value out of range.
    if (check == ClockCheck::kInvalidCharacters) return check;
    if (check == ClockCheck::kOutOfRange) worst = check;
  }
  return worst;
}

}  // namespace

ClockCheck ParseTimeText(std::string_view text, ClockTime& time) {
  DateTimeFields split = SplitDateTimeFields(text);
  // Only the time may leave out its third field, so "7:15" is read as 7:15:00; a date with no year
  // keeps an empty field.
  if (split.fields[2].empty()) split.fields[2] = "00";
  std::array<uint32_t, 3> values{};
  const ClockCheck check = ReadThreeFields(split, values);
  if (check != ClockCheck::kOk) return check;
  // "24:00" and "7:60" are numbers but fail here with kOutOfRange, and `time` is then left
  // untouched.
  if (values[0] > 23 || values[1] > 59 || values[2] > 59) return ClockCheck::kOutOfRange;
  time = {values[0], values[1], values[2]};
  return ClockCheck::kOk;
}

ClockCheck ParseDateText(std::string_view text, ClockDate& date) {
  std::array<uint32_t, 3> values{};
  const ClockCheck check = ReadThreeFields(SplitDateTimeFields(text), values);
  if (check != ClockCheck::kOk) return check;
  // "31/2/1992" passes these checks, because the day is never compared with the month's length.
  if (values[0] < 1 || values[0] > 31 || values[1] < 1 || values[1] > 12 ||
      values[2] < 1980 || values[2] > 2099) {
    return ClockCheck::kOutOfRange;
  }
  date = {values[0], values[1], values[2]};
  return ClockCheck::kOk;
}
