// DOS name rules in the OEM set (code page 437): the country case tables, the
// characters an 8.3 name may hold, short names for host names and names for new
// host entries.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos.h"

unsigned char DosUpperChar(unsigned char c);
unsigned char DosLowerChar(unsigned char c);
std::string DosUpper(std::string_view oem);
std::string DosLower(std::string_view oem);

// A character an 8.3 name may hold once upper-cased.
bool IsShortNameChar(unsigned char c);
// A valid upper-case 8.3 name: 1-8 characters, optionally a dot and 1-3 more.
bool IsValidShortName(std::string_view oem_upper);
// A character no DOS name may hold, not even a long host name typed in full:
// control characters, the separators and the wildcards.
bool HasRefusedChar(std::string_view oem);
bool HasWildcard(std::string_view oem);

// The DOS name a host entry gets before collisions are resolved. `host_name` is the
// UTF-8 host name, `program` marks a host program (an executable without a dot),
// whose DOS name carries the extension EXE. `variant` 0 is the first choice; a
// collision asks for the next variant, which is always a hashed name.
std::string ShortNameFor(std::string_view host_name, bool program, int variant);
// True when the host name upper-cases to a valid 8.3 name (no hashing needed).
bool HasNaturalShortName(std::string_view host_name, bool program);
// The hashed short name (BASE~XYZ.EXT) of a host name; stable across runs. A crowded
// directory asks for more hash characters: `hash_width` 3 to kMaxHashWidth, each one
// taken from the base (BAS~WXYZ.EXT).
inline constexpr int kMaxHashWidth = 6;
std::string MangledName(std::string_view host_name, bool program, int variant,
                        int hash_width = 3);

// The 8.3 name for a new entry typed as `oem_name`: DOS refuses the characters
// " * + , / : ; < = > ? [ \ ] | blank and control characters, and more than one dot;
// longer parts are cut to 8 and 3 characters as DOS does. Returns kDosOk or
// kDosInvalidName.
DosResult NewShortName(std::string_view oem_name, std::string& short_name);
// The host name (UTF-8) for a new entry with DOS name `short_name`, in the case the
// machine asks for.
std::string HostNameForNew(std::string_view short_name);
