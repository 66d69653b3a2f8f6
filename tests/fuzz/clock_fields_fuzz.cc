// The date and time field splitter and the number parsers on any text. Properties:
// every text is accepted or refused; the fields are at most three, non-empty, upper
// case and free of separators; an accepted time or date is in range and reads back
// the same from its own printed form; an accepted number prints and reads back as
// itself, and the narrower parsers keep its low bits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands/clock_fields.h"
#include "foundation/text.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool IsSeparator(char c) { return c == ' ' || c == '-' || c == '/' || c == ':' || c == '\0'; }

void CheckFields(std::string_view text) {
  const DateTimeFields split = SplitDateTimeFields(text);
  Check(split.count <= kClockFieldCount);
  for (size_t i = 0; i < kClockFieldCount; ++i) {
    const std::string& field = split.fields[i];
    Check((i < split.count) != field.empty());
    Check(Trim(field) == field);
    for (char c : field) Check(!IsSeparator(c) && UpCaseChar(c) == c);
  }
  Check(!split.too_many || split.count == kClockFieldCount);
}

void CheckNumbers(std::string_view text) {
  int32_t value = 0;
  int position = -1;
  if (TextToLong(text, value, position)) {
    Check(position == 0);
    int32_t again = 0;
    Check(TextToLong(LongToText(value), again, position) && again == value);
    int16_t i16 = 0;
    uint16_t u16 = 0;
    uint8_t u8 = 0;
    Check(TextToInt(text, i16, position) && static_cast<uint16_t>(i16) == (static_cast<uint32_t>(value) & 0xFFFF));
    Check(TextToWord(text, u16, position) && u16 == (static_cast<uint32_t>(value) & 0xFFFF));
    Check(TextToByte(text, u8, position) && u8 == (static_cast<uint32_t>(value) & 0xFF));
  } else {
    // The first unusable character lies within the text read (the first 255).
    const size_t read = text.size() < 255 ? text.size() : 255;
    Check(position >= 1 && static_cast<size_t>(position) <= read + 1);
  }
  uint32_t field = 0;
  if (ReadClockField(text, field) == ClockCheck::kOk) Check(field <= 0x7FFFFFFFu);
}

void CheckClock(std::string_view text) {
  ClockTime time;
  if (ParseTimeText(text, time) == ClockCheck::kOk) {
    Check(time.hour <= 23 && time.minute <= 59 && time.second <= 59);
    const std::string printed = LongToText(time.hour) + ":" + LongToText(time.minute) + ":" +
                                LongToText(time.second);
    ClockTime again;
    Check(ParseTimeText(printed, again) == ClockCheck::kOk && again.hour == time.hour &&
          again.minute == time.minute && again.second == time.second);
  }
  ClockDate date;
  if (ParseDateText(text, date) == ClockCheck::kOk) {
    Check(date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12 &&
          date.year >= 1980 && date.year <= 2099);
    const std::string printed = LongToText(date.day) + "/" + LongToText(date.month) + "/" +
                                LongToText(date.year);
    ClockDate again;
    Check(ParseDateText(printed, again) == ClockCheck::kOk && again.day == date.day &&
          again.month == date.month && again.year == date.year);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckFields(text);
  CheckNumbers(text);
  CheckClock(text);
  return 0;
}
