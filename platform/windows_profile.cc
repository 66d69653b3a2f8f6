// The profile functions over DOS paths: a bare file name lives in the Windows
// directory; the path is mapped to the host and handed to the profile store.
#include <string>

#include "platform/dos.h"
#include "platform/profile_store.h"
#include "platform/profile_text.h"
#include "platform/windows.h"

namespace {

constexpr std::string_view kWinIni = "WIN.INI";

// The host path of a profile file named in DOS form, or "" when no drive maps it.
std::string ProfileHostPath(std::string_view file) {
  if (file.empty()) return {};
  std::string dos_path(file);
  if (dos_path.find_first_of(":\\") == std::string::npos)
    dos_path = GetWindowsDirectory() + "\\" + dos_path;
  std::string host;
  if (DosToHostPath(dos_path, host) != kDosOk) return {};
  return host;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value, size_t size,
                                    std::string_view file) {
  std::string host = ProfileHostPath(file);
  std::optional<std::string> text = host.empty() ? std::nullopt : ReadProfileFile(host);
  std::optional<std::string> value;
  if (text) value = ProfileFindValue(*text, section, key);
  return ProfileCutToBuffer(value ? *value : default_value, size);
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, std::string_view file) {
  std::string host = ProfileHostPath(file);
  if (host.empty()) return false;
  return WriteProfileFile(host, section, key, value);
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view default_value, size_t size) {
  return GetPrivateProfileString(section, key, default_value, size, kWinIni);
}

bool WriteProfileString(std::string_view section, std::optional<std::string_view> key,
                        std::optional<std::string_view> value) {
  return WritePrivateProfileString(section, key, value, kWinIni);
}

std::vector<std::string> GetProfileSectionLines(std::string_view section,
                                                std::string_view file) {
  std::string host = ProfileHostPath(file);
  if (host.empty()) return {};
  std::optional<std::string> text = ReadProfileFile(host);
  if (!text) return {};
  return ProfileSectionEntries(*text, section);
}
