// The DOS clock: the host clock plus the machine's offset. Setting the date or time
// moves the offset (stored in platform.ini for both programs); the host clock is
// never changed.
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

// Makes `target` (local time) the DOS clock's present moment.
bool MoveClockTo(struct tm target, int64_t host_seconds) {
  target.tm_isdst = -1;
  time_t wanted = mktime(&target);
  if (wanted == static_cast<time_t>(-1)) return false;
  int64_t offset = static_cast<int64_t>(wanted) - host_seconds;
  MutableMachine().clock_offset_seconds = offset;
  SaveClockOffset(offset);
  return true;
}

struct tm DosLocalNow(int64_t& host_seconds, long& nanoseconds) {
  struct timespec now = HostNow();
  host_seconds = now.tv_sec;
  nanoseconds = now.tv_nsec;
  time_t dos = static_cast<time_t>(now.tv_sec + Machine().clock_offset_seconds);
  struct tm local {};
  localtime_r(&dos, &local);
  return local;
}

}  // namespace

DosDateTime DosGetDateTime() {
  int64_t host_seconds = 0;
  long nanoseconds = 0;
  struct tm local = DosLocalNow(host_seconds, nanoseconds);
  DosDateTime result;
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.day_of_week = local.tm_wday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  result.hundredths = static_cast<int>(nanoseconds / 10'000'000);
  return result;
}

bool DosSetDate(int year, int month, int day) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  int64_t host_seconds = 0;
  long nanoseconds = 0;
  struct tm target = DosLocalNow(host_seconds, nanoseconds);
  target.tm_year = year - 1900;
  target.tm_mon = month - 1;
  target.tm_mday = day;
  return MoveClockTo(target, host_seconds);
}

bool DosSetTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    return false;
  }
  int64_t host_seconds = 0;
  long nanoseconds = 0;
  struct tm target = DosLocalNow(host_seconds, nanoseconds);
  target.tm_hour = hour;
  target.tm_min = minute;
  target.tm_sec = second;
  return MoveClockTo(target, host_seconds);
}

uint32_t DosNowPacked() {
  return PackedFromHostTime(HostNow().tv_sec + Machine().clock_offset_seconds);
}
