// What kind of program a host file is, and so how it is started.
#pragma once

#include <string>
#include <string_view>

enum class ProgramKind {
  kHost,           // a Linux executable: started directly
  kDos,            // a DOS program (.COM, .BAT, an MZ file without a Windows header)
  kWindows,        // a Windows program (MZ with an NE/PE/LE header) or a .PIF
  kNotExecutable,  // a host file without an execute bit
  kMissing,        // nothing there (or a directory)
};

// Judged from the first bytes (MZ, #!, ELF), then the extension of the DOS name
// (COM, BAT, PIF), then the execute bit.
ProgramKind ClassifyProgram(const std::string& host_path, std::string_view dos_name);
