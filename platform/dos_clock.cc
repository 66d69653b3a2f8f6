// The DOS clock: the host clock plus the machine's offset. Setting the date or time
// moves the offset (stored in platform.ini for both programs); the host clock is
// never changed.
#include <cstdint>
#include <ctime>

#include "platform/dos.h"
#include "platform/dos_attributes.h"
#include "platform/dos_state.h"
#include "platform/machine.h"

namespace {

struct timespec HostNow() {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

constexpr int64_t kNanosecondsPerHundredth = 10'000'000;

// The DOS clock's offset from the host clock, in hundredths of a second.
int64_t OffsetHundredths() {
  return Machine().clock_offset_seconds * 100 + Machine().clock_offset_hundredths;
}

// The host's present moment in hundredths of a second.
int64_t HostHundredths(const struct timespec& now) {
  return static_cast<int64_t>(now.tv_sec) * 100 + now.tv_nsec / kNanosecondsPerHundredth;
}

// Makes `target` (local time) plus `hundredths` the DOS clock's present moment.
bool MoveClockTo(struct tm target, int hundredths, int64_t host_hundredths) {
  target.tm_isdst = -1;
  time_t wanted = mktime(&target);
  if (wanted == static_cast<time_t>(-1)) return false;
  const int64_t offset = static_cast<int64_t>(wanted) * 100 + hundredths - host_hundredths;
  // Whole seconds rounded down, so that the hundredths are never negative.
  const int64_t seconds = offset >= 0 ? offset / 100 : -((-offset + 99) / 100);
  const int offset_hundredths = static_cast<int>(offset - seconds * 100);
  MutableMachine().clock_offset_seconds = seconds;
  MutableMachine().clock_offset_hundredths = offset_hundredths;
  SaveClockOffset(seconds, offset_hundredths);
  return true;
}

// The DOS clock's present moment in local time, with its hundredths, and the host's
// moment it was taken at.
struct tm DosLocalNow(int& hundredths, int64_t& host_hundredths) {
  host_hundredths = HostHundredths(HostNow());
  const int64_t dos = host_hundredths + OffsetHundredths();
  const int64_t dos_seconds = dos >= 0 ? dos / 100 : -((-dos + 99) / 100);
  hundredths = static_cast<int>(dos - dos_seconds * 100);
  time_t seconds = static_cast<time_t>(dos_seconds);
  struct tm local {};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

DosDateTime DosGetDateTime() {
  int hundredths = 0;
  int64_t host_hundredths = 0;
  struct tm local = DosLocalNow(hundredths, host_hundredths);
  DosDateTime result;
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.day_of_week = local.tm_wday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  result.hundredths = hundredths;
  return result;
}

bool DosSetDate(int year, int month, int day) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  int hundredths = 0;
  int64_t host_hundredths = 0;
  struct tm target = DosLocalNow(hundredths, host_hundredths);
  target.tm_year = year - 1900;
  target.tm_mon = month - 1;
  target.tm_mday = day;
  return MoveClockTo(target, hundredths, host_hundredths);  // the time of day runs on
}

bool DosSetTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    return false;
  }
  int now_hundredths = 0;
  int64_t host_hundredths = 0;
  struct tm target = DosLocalNow(now_hundredths, host_hundredths);
  target.tm_hour = hour;
  target.tm_min = minute;
  target.tm_sec = second;
  return MoveClockTo(target, hundredths, host_hundredths);
}

uint32_t DosNowPacked() {
  const int64_t dos = HostHundredths(HostNow()) + OffsetHundredths();
  return PackedFromHostTime(dos >= 0 ? dos / 100 : -((-dos + 99) / 100));
}
