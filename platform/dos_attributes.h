// DOS attributes of host entries. ReadOnly is the owner write bit; Hidden, System and
// Archive live in the extended attribute user.DOSATTRIB as the text "0x" and the
// attribute byte in lower-case hex ("0x22"), the form Wine and DOSBox write and Samba
// reads. Samba's binary forms (versions 3 to 5) are read as well. Without the
// extended attribute a dot name is Hidden and a file is Archive.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos.h"

inline constexpr const char* kDosAttribXattr = "user.DOSATTRIB";
inline constexpr uint8_t kStoredAttributes = 0x26;  // Hidden, System, Archive

// Parses a user.DOSATTRIB value; false when it is not a form we know.
bool ParseDosAttrib(std::string_view value, uint8_t& attr);
// The attributes of a host entry from its stat and extended attribute. `xattr_ok`
// is cleared when the file system has no user extended attributes, so a caller can
// skip asking again for entries of the same directory.
uint8_t HostAttributes(const struct stat& st, const char* host_path, bool dot_name,
                       bool* xattr_ok = nullptr);
// The same for entry `name` of the directory open at `dir_fd` (whose host path is
// `dir_path`): the extended attribute is read relative to the directory where the
// host allows it, which spares the walk along the whole path.
uint8_t HostAttributesAt(const struct stat& st, int dir_fd, const std::string& dir_path,
                         const std::string& name, bool* xattr_ok);
// Sets the attributes of a host entry. Returns kDosOk or a DOS error code.
DosResult SetHostAttributes(const std::string& host_path, bool dot_name, uint8_t attr);

// The packed DOS date and time of a host time (local time, clamped to 1980..2107).
uint32_t PackedFromHostTime(int64_t seconds);
// The host time of a packed DOS date and time (local time).
int64_t HostTimeFromPacked(uint32_t packed);
