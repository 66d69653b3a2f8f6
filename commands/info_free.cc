// FREE: the free space of a drive.
#include <cstdint>
#include <cstdio>
#include <string>

#include "commands/system_info.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr int64_t kMegabyte = 1'048'576;
constexpr int64_t kKilobyte = 1'024;

std::string TwoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string FreeSpaceText(std::string_view where) {
  const std::string drive_text = Trim(where.empty() ? CurrentDirectory() : std::string(where));
  const char letter = drive_text.empty() ? ' ' : UpCaseChar(drive_text[0]);
  // Only a letter names a drive; anything else is a drive that does not exist.
  const int64_t bytes = letter >= 'A' && letter <= 'Z' ? DosDiskFree(letter - 'A' + 1) : -1;
  const bool megabytes = bytes >= kMegabyte;
  const double value = static_cast<double>(bytes) /
                       static_cast<double>(megabytes ? kMegabyte : kKilobyte);
  return LongToText(bytes) + " Bytes (" + TwoDecimals(value) +
         (megabytes ? "Mb) Free on Drive " : "Kb) Free on Drive ") + std::string(1, letter);
}

void FreeCommand(std::string_view rest) {
  ShowWaitCursor();
  const std::string line = FreeSpaceText(rest);
  ShowArrowCursor();
  WriteTwoLines("Free Disk Space", line);
}
