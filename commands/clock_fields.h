// Reading a typed date or time: the field splitter and the checks of SETTIME and
// SETDATE. Free functions without side effects, so that any text can be thrown at
// them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// At most three fields, as the clock commands take them.
inline constexpr size_t kClockFieldCount = 3;

struct DateTimeFields {
  std::array<std::string, kClockFieldCount> fields;  // unused ones are ""
  size_t count = 0;         // fields stored
  bool too_many = false;    // the text held a fourth field (not stored)
};

// Splits the first 79 characters of `text` at blanks, "-", "/", ":" and NUL. Each
// field is upper-cased and trimmed; empty fields (consecutive separators) are
// dropped. A field is kept whole, so that its value is checked as typed.
[[nodiscard]] DateTimeFields SplitDateTimeFields(std::string_view text);

enum class ClockCheck {
  kOk,
  kInvalidCharacters,  // a missing field, or one that is not a number
  kOutOfRange,         // numbers, but not a time or date of the clock's range
};

// The number in one field: the parse rule of the number parsers (sign, decimal or
// "$" and hex digits), checked on its whole value. A number too large for 32 bits
// is out of range, not invalid.
[[nodiscard]] ClockCheck ReadClockField(std::string_view field, uint32_t& value);

struct ClockTime {
  uint32_t hour = 0, minute = 0, second = 0;
};
struct ClockDate {
  uint32_t day = 0, month = 0, year = 0;
};

// "Hh:Mm:Ss": a missing second is 0; hour 0..23, minute and second 0..59.
[[nodiscard]] ClockCheck ParseTimeText(std::string_view text, ClockTime& time);
// "Dd/Mm/Yyyy": day 1..31 (not checked against the month), month 1..12, year
// 1980..2099.
[[nodiscard]] ClockCheck ParseDateText(std::string_view text, ClockDate& date);
