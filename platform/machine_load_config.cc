/*
 * Turns the text of platform.ini and the host facts into a MachineConfig, and converts the clock
 * offset between its text form and whole seconds plus hundredths. ParsePlatformConfig starts from
 * MachineConfig's defaults and overwrites a field only when its key is present and valid, so a
 * missing or malformed value keeps the default. Drive roots and printer files are expanded against
 * the prefix and home, and roots are then resolved. ClockOffsetText and ParseClockOffset use the
 * same form: seconds rounded down, with hundredths from 0 to 99.
 */
#include "platform/machine_load_config.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/profile_text.h"

namespace {

constexpr const char* kPrinterNames[5] = {"PRN", "LPT1", "LPT2", "LPT3", "LPT4"};

std::string ExpandHostDirectory(const std::string& prefix, const std::string& home,
                                std::string value) {
  // An absolute value passes unchanged. An empty value stays empty, so ExistingDirectory gives ""
  // and the drive does not exist.
  if (value == "~" || value.rfind("~/", 0) == 0) value = home + value.substr(1);
  else if (!value.empty() && value[0] != '/') value = prefix + "/" + value;
  return value;
}

// The resolved directory, or "" when it is not an existing directory.
std::string ExistingDirectory(const std::string& path) {
  if (path.empty()) return {};
  char resolved[PATH_MAX];
  // realpath resolves links and "..", so the stored root is the canonical directory.
  if (realpath(path.c_str(), resolved) == nullptr) return {};
  struct stat st;
  if (stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return resolved;
}

std::optional<long long> ParseWhole(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long v = strtoll(text.c_str(), &end, 10);
  // Trailing characters or an out-of-range figure reject the text: "3x" fails, while "-7200"
  // parses.
  if (errno != 0 || *end != '\0') return std::nullopt;
  return v;
}

// "3.10" -> 3 and 10. Figures outside 0..255 or a malformed text keep the defaults.
void ParseVersion(const std::string& text, uint8_t& major, uint8_t& minor) {
  size_t dot = text.find('.');
  if (dot == std::string::npos) return;
  auto ma = ParseWhole(text.substr(0, dot));
  auto mi = ParseWhole(text.substr(dot + 1));
  // The minor figure is read as a whole number, so "3.1" gives minor 1, not 10.
  if (!ma || !mi || *ma < 0 || *ma > 255 || *mi < 0 || *mi > 255) return;
  major = static_cast<uint8_t>(*ma);
  minor = static_cast<uint8_t>(*mi);
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

}  // namespace

MachineConfig ParsePlatformConfig(const std::string& prefix, std::string_view ini_text,
                                  const PlatformDefaults& defaults) {
  MachineConfig config;
  config.prefix = prefix;

  for (int i = 0; i < 26; ++i) {
    char letter = static_cast<char>('A' + i);
    // A key may be written "C" or "C:", and the bare letter is looked up first. Without either
    // key, only C, H and Z get a default root.
    std::optional<std::string> value = ProfileFindValue(ini_text, "drives", std::string(1, letter));
    if (!value) value = ProfileFindValue(ini_text, "drives", std::string(1, letter) + ":");
    if (!value) {
      if (letter == 'C') value = prefix + "/drive_c";
      else if (letter == 'H') value = defaults.home;
      else if (letter == 'Z') value = "/";
      else continue;
    }
    // A default root that does not exist, such as an empty home for H, leaves the drive at "" like
    // a configured one.
    config.drive_roots[static_cast<size_t>(i)] =
        ExistingDirectory(ExpandHostDirectory(prefix, defaults.home, *value));
  }

  for (size_t i = 0; i < 5; ++i) {
    std::optional<std::string> value = ProfileFindValue(ini_text, "printers", kPrinterNames[i]);
    if (value) {
      // A value starting with '|' is a command and is kept as written. An empty value present in
      // the file makes the printer not ready, even when lp exists.
      if (!value->empty() && value->front() != '|')
        *value = ExpandHostDirectory(prefix, defaults.home, *value);
      config.printers[i].destination = *value;
    } else if (i <= 1 && defaults.lp_available) {
      config.printers[i].destination = "|lp";
    }
  }

  if (auto offset = ProfileFindValue(ini_text, "clock", "offset")) {
    int64_t seconds = 0;
    int hundredths = 0;
    // A malformed offset leaves both fields at 0.
    if (ParseClockOffset(*offset, seconds, hundredths)) {
      config.clock_offset_seconds = seconds;
      config.clock_offset_hundredths = hundredths;
    }
  }
  if (auto names = ProfileFindValue(ini_text, "names", "case"))
    config.lower_case_names = Lower(*names) != "upper";

  if (auto mode = ProfileFindValue(ini_text, "windows", "mode")) {
    std::string m = Lower(*mode);
    // An unknown mode keeps the default 0x20.
    if (m == "enhanced") config.win_flags = 0x20;
    else if (m == "standard") config.win_flags = 0x10;
    else if (m == "real") config.win_flags = 0;
  }
  if (auto version = ProfileFindValue(ini_text, "windows", "version"))
    ParseVersion(*version, config.windows_major, config.windows_minor);
  if (auto dos = ProfileFindValue(ini_text, "windows", "dos"))
    ParseVersion(*dos, config.dos_major, config.dos_minor);
  return config;
}

std::string ClockOffsetText(int64_t seconds, int hundredths) {
  if (hundredths == 0) return std::to_string(seconds);
  // seconds + hundredths / 100 as a signed decimal: -3601 and 50 are -3600.50.
  const int64_t total = seconds * 100 + hundredths;
  // The negation is done in unsigned arithmetic. Traced for -3601 and 50: the total is -360050,
  // the magnitude 360050 and the fraction 50, giving "-3600.50"; a fraction of 5 would be written
  // "05".
  const uint64_t magnitude = total < 0 ? 0 - static_cast<uint64_t>(total) : static_cast<uint64_t>(total);
  const uint64_t fraction = magnitude % 100;
  return (total < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
         (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

bool ParseClockOffset(const std::string& text, int64_t& seconds, int& hundredths) {
  const size_t dot = text.find('.');
  // Without a dot, substr(0, npos) takes the whole text.
  auto whole = ParseWhole(text.substr(0, dot));
  // An offset is at most a few thousand years of seconds; keep sums with it in range.
  if (!whole || *whole > INT64_MAX / 200 || *whole < -INT64_MAX / 200) return false;
  if (dot == std::string::npos) {
    seconds = *whole;
    hundredths = 0;
    return true;
  }
  const std::string digits = text.substr(dot + 1);
  // Only one or two digits are accepted; "1.5" means 50 hundredths, so a single digit is scaled by
  // ten below.
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  int fraction = std::stoi(digits) * (digits.size() == 1 ? 10 : 1);
  // The sign comes from the text rather than from `whole`, because "-0.50" parses its whole part
  // as 0 and would otherwise lose its sign.
  const bool negative = !text.empty() && text[0] == '-';
  const int64_t total = *whole * 100 + (negative ? -fraction : fraction);
  // Rounds toward minus infinity. For "-3600.50", the total is -360050, seconds are -3601 and
  // hundredths are 50.
  seconds = total >= 0 ? total / 100 : -((-total + 99) / 100);
  hundredths = static_cast<int>(total - seconds * 100);
  return true;
}
