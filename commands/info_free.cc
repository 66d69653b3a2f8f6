// FREE: the free space of a drive.
#include <cstdint>
#include <string>

#include "commands/system_info.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr int64_t kMegabyte = 1'048'576;
constexpr int64_t kKilobyte = 1'024;

// bytes / unit with two decimals, rounded, in integer arithmetic so that neither the
// size of the figure nor the locale's decimal sign can change it; -1 gives "-0.00".
std::string TwoDecimals(int64_t bytes, int64_t unit) {
  const bool negative = bytes < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(bytes) : static_cast<uint64_t>(bytes);
  const uint64_t divisor = static_cast<uint64_t>(unit);
  uint64_t whole = magnitude / divisor;
  uint64_t hundredths = ((magnitude % divisor) * 100 + divisor / 2) / divisor;
  if (hundredths == 100) {
    ++whole;
    hundredths = 0;
  }
  return (negative ? "-" : "") + std::to_string(whole) + "." +
         (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

}  // namespace

std::string FreeSpaceText(std::string_view where) {
  const std::string drive_text = Trim(where.empty() ? CurrentDirectory() : std::string(where));
  const char letter = drive_text.empty() ? ' ' : UpCaseChar(drive_text[0]);
  // Only a letter names a drive; anything else is a drive that does not exist.
  const int64_t bytes = letter >= 'A' && letter <= 'Z' ? DosDiskFree(letter - 'A' + 1) : -1;
  return FreeSpaceLine(bytes, letter);
}

std::string FreeSpaceLine(int64_t bytes, char letter) {
  const bool megabytes = bytes >= kMegabyte;
  return LongToText(bytes) + " Bytes (" + TwoDecimals(bytes, megabytes ? kMegabyte : kKilobyte) +
         (megabytes ? "Mb) Free on Drive " : "Kb) Free on Drive ") + std::string(1, letter);
}

void FreeCommand(ProgramInterface& program, std::string_view rest) {
  std::string line;
  {
    const WaitCursorScope wait(program);
    line = FreeSpaceText(rest);
  }
  program.ReportTwoLines("Free Disk Space", line, BoxIcon::kInformation);
}
