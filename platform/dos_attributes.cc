// Host entries' DOS attributes and stamps.
#include "platform/dos_attributes.h"

#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/dos.h"
#include "platform/dos_dirtable.h"

namespace {

// Assembles the four bytes from `at` to `at` + 3 as a little-endian word. It does not check
// bounds, so the caller must make sure they exist; ParseDosAttrib asks for at least 16 bytes
// before it reads at 12.
uint32_t ReadLittle32(std::string_view value, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(value[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(value[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(value[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(value[at + 3])) << 24;
}

// Accepts "0x" followed by one to eight hex digits in either case. It stops at the first NUL, so a
// stored terminator is fine. Any other character, a ninth digit or no digits gives false. Only the
// low byte becomes the attribute: "0x122" yields 0x22.
bool ParseHexText(std::string_view value, uint8_t& attr) {
  if (value.size() < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return false;
  uint32_t result = 0;
  size_t digits = 0;
  for (size_t i = 2; i < value.size() && value[i] != '\0'; ++i, ++digits) {
    char c = value[i];
    int digit = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0 || digits >= 8) return false;
    result = result << 4 | static_cast<uint32_t>(digit);
  }
  if (digits == 0) return false;
  attr = static_cast<uint8_t>(result & 0xFF);
  return true;
}

// getxattrat(2), in the host since Linux 6.13; not yet in every C library.
#if defined(__x86_64__) || defined(__aarch64__)
constexpr long kGetxattratCall = 464;
#else
// A non-positive number leaves have_call false from the start, so GetXattrAt goes straight to the
// path-based getxattr.
constexpr long kGetxattratCall = -1;
#endif

// The argument block handed to the relative call, passed together with its size: the buffer
// address, the buffer size and the flags.
struct XattrArgs {
  uint64_t value;
  uint32_t size;
  uint32_t flags;
};

ssize_t GetXattrAt(int dir_fd, const std::string& dir_path, const std::string& name, char* buffer,
                   size_t size) {
  // The flag is static, so after ENOSYS or EINVAL it is cleared for the rest of the process, and
  // every later read joins the path instead. Success and any other error, ENODATA for one, are
  // returned with the errno the caller reads next.
  static bool have_call = kGetxattratCall > 0;
  if (have_call) {
    XattrArgs args{reinterpret_cast<uintptr_t>(buffer), static_cast<uint32_t>(size), 0};
    long length = syscall(kGetxattratCall, dir_fd, name.c_str(), 0, kDosAttribXattr, &args,
                          sizeof args);
    if (length >= 0 || (errno != ENOSYS && errno != EINVAL)) return length;
    have_call = false;
  }
  return getxattr(HostJoin(dir_path, name).c_str(), kDosAttribXattr, buffer, size);
}

// Turns a read of user.DOSATTRIB into the attributes.
uint8_t Combine(const struct stat& st, bool dot_name, ssize_t length, const char* buffer,
                int error, bool* xattr_ok) {
  // ReadOnly always comes from the owner write bit and Directory from the mode. Only a stored
  // value that parses replaces the defaults, which are Hidden for a dot name and Archive for a
  // non-directory.
  uint8_t attr = 0;
  bool dir = S_ISDIR(st.st_mode);
  if (dir) attr |= kAttrDirectory;
  if ((st.st_mode & S_IWUSR) == 0) attr |= kAttrReadOnly;
  uint8_t stored = 0;
  bool have_stored = false;
  if (length > 0) {
    have_stored = ParseDosAttrib(std::string_view(buffer, static_cast<size_t>(length)), stored);
  } else if (length < 0 && error == ENOTSUP && xattr_ok != nullptr) {
    *xattr_ok = false;
  }
  // A value larger than any form we know (ERANGE) is left alone: the defaults hold.
  if (have_stored) {
    // Only Hidden, System and Archive are taken from the stored byte. A stored 0x21 on a writable
    // file gives Archive alone, because 0x21 & 0x26 is 0x20.
    attr |= stored & kStoredAttributes;
  } else {
    if (dot_name) attr |= kAttrHidden;
    if (!dir) attr |= kAttrArchive;
  }
  // A FIFO, a socket, a device or a dangling link is no file to DOS: it is listed as
  // a system file, which a plain listing leaves out and no open reaches.
  if (!dir && !S_ISREG(st.st_mode)) attr |= kAttrSystem;
  return attr;
}

}  // namespace

bool ParseDosAttrib(std::string_view value, uint8_t& attr) {
  if (value.empty()) return false;
  // A first byte other than NUL means the text form. The binary form starts with an empty,
  // NUL-terminated hex string.
  if (value[0] != '\0') return ParseHexText(value, attr);
  // Samba's binary form: an empty hex string, the version as a 16-bit word at byte 2,
  // and for versions 3 to 5 the attribute word at bytes 12 to 15.
  if (value.size() < 16) return false;
  unsigned version = static_cast<unsigned char>(value[2]) |
                     static_cast<unsigned>(static_cast<unsigned char>(value[3])) << 8;
  if (version < 3 || version > 5) return false;
  // Only the low byte of the attribute word is kept.
  attr = static_cast<uint8_t>(ReadLittle32(value, 12) & 0xFF);
  return true;
}

uint8_t HostAttributes(const struct stat& st, const char* host_path, bool dot_name,
                       bool* xattr_ok) {
  char buffer[64];
  ssize_t length = -1;
  int error = ENODATA;
  // A caller that already knows the file system lacks user extended attributes skips the read.
  // Combine then sees length -1 with ENODATA, so the defaults apply and *xattr_ok is not touched.
  if (xattr_ok == nullptr || *xattr_ok) {
    length = getxattr(host_path, kDosAttribXattr, buffer, sizeof buffer);
    error = errno;
  }
  return Combine(st, dot_name, length, buffer, error, xattr_ok);
}

uint8_t HostAttributesAt(const struct stat& st, int dir_fd, const std::string& dir_path,
                         const std::string& name, bool* xattr_ok) {
  char buffer[64];
  ssize_t length = -1;
  int error = ENODATA;
  if (xattr_ok == nullptr || *xattr_ok) {
    length = GetXattrAt(dir_fd, dir_path, name, buffer, sizeof buffer);
    error = errno;
  }
  // name.front() requires a non-empty name.
  return Combine(st, name.front() == '.', length, buffer, error, xattr_ok);
}

DosResult SetHostAttributes(const std::string& host_path, bool dot_name, uint8_t attr) {
  struct stat st {};
  if (stat(host_path.c_str(), &st) != 0) return DosErrorFromErrno(errno);
  bool dir = S_ISDIR(st.st_mode);
  uint8_t wanted = attr & kStoredAttributes;
  // These are the attributes HostAttributes reports without the extended attribute. So on a file
  // system without user extended attributes, a request equal to them still succeeds.
  uint8_t defaults = static_cast<uint8_t>((dot_name ? kAttrHidden : 0) | (dir ? 0 : kAttrArchive));
  // The extended attribute needs write access to the file: give the owner write
  // access while it is written, then set the ReadOnly bit as asked.
  mode_t mode = st.st_mode & 07777;
  mode_t current = mode;
  if ((mode & S_IWUSR) == 0) {
    if (chmod(host_path.c_str(), mode | S_IWUSR) != 0) return DosErrorFromErrno(errno);
    current = mode | S_IWUSR;
  }
  char text[8];
  // The text is at most "0x26" because `wanted` is masked to 0x26, so eight bytes hold it.
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(wanted));
  int result = kDosOk;
  if (setxattr(host_path.c_str(), kDosAttribXattr, text, std::char_traits<char>::length(text), 0) != 0) {
    // Without user extended attributes only the default attributes can be had.
    if (!((errno == ENOTSUP || errno == EOPNOTSUPP) && wanted == defaults)) {
      result = kDosAccessDenied;
    }
  }
  // ReadOnly clears all three write bits; otherwise only owner write is added. Example: mode 0444
  // asked to stay read-only becomes 0644 for the write, then goes back to 0444, because final
  // differs from current.
  mode_t final_mode = (attr & kAttrReadOnly) != 0 ? mode & ~static_cast<mode_t>(0222)
                                                  : (mode | S_IWUSR);
  if (final_mode != current) {
    // A chmod failure only replaces kDosOk, so an earlier kDosAccessDenied from setxattr is the
    // one reported.
    if (chmod(host_path.c_str(), final_mode) != 0 && result == kDosOk) {
      result = DosErrorFromErrno(errno);
    }
  }
  return result;
}

uint32_t PackedFromHostTime(int64_t seconds) {
  time_t t = static_cast<time_t>(seconds);
  struct tm local {};
  // Out-of-range times are clamped. Before 1980 becomes 1980-01-01 00:00:00, and after 2107
  // becomes 2107-12-31 23:59:58, the last packable moment.
  if (localtime_r(&t, &local) == nullptr) return PackDosDateTime(1980, 1, 1, 0, 0, 0);
  int year = local.tm_year + 1900;
  if (year < 1980) return PackDosDateTime(1980, 1, 1, 0, 0, 0);
  if (year > 2107) return PackDosDateTime(2107, 12, 31, 23, 59, 58);
  return PackDosDateTime(year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

int64_t HostTimeFromPacked(uint32_t packed) {
  struct tm local {};
  UnpackDosDateTime(packed, local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec);
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  // Setting tm_isdst to -1 lets mktime work out daylight saving for that local date.
  local.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&local));
}

uint32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The date word holds year − 1980 in bits 9–15, month in bits 5–8 and day in bits 0–4. The time
  // word holds hour in bits 11–15, minute in bits 5–10 and seconds / 2 in bits 0–4. Example:
  // 2024-03-15 13:45:31 gives date 0x586F and time 0x6DAF, so the result is 0x586F6DAF.
  uint32_t date = static_cast<uint32_t>(((year - 1980) & 0x7F) << 9 | (month & 0x0F) << 5 |
                                        (day & 0x1F));
  uint32_t time = static_cast<uint32_t>((hour & 0x1F) << 11 | (minute & 0x3F) << 5 |
                                        ((second / 2) & 0x1F));
  return date << 16 | time;
}

void UnpackDosDateTime(uint32_t packed, int& year, int& month, int& day, int& hour,
                       int& minute, int& second) {
  uint32_t date = packed >> 16;
  uint32_t time = packed & 0xFFFF;
  year = static_cast<int>(date >> 9) + 1980;
  month = static_cast<int>(date >> 5 & 0x0F);
  day = static_cast<int>(date & 0x1F);
  hour = static_cast<int>(time >> 11);
  minute = static_cast<int>(time >> 5 & 0x3F);
  // Seconds are stored in two-second steps, so an odd second comes back one lower: 31 packs as 15
  // and unpacks as 30. The fields are not range-checked.
  second = static_cast<int>(time & 0x1F) * 2;
}
