// Starting programs by name: the dispatcher's last resort.
#pragma once

#include <string>
#include <string_view>

// The full file name of the program `word` names (COM, EXE, BAT or PIF, found in the
// current directory first and then along PATH), or "" when there is none.
std::string FindProgram(std::string_view word);

// True for a program of the host system: an EXE file without the DOS "MZ" header.
bool IsHostProgram(std::string_view full_name);

// Starts the program `verb` with the rest of the command line and returns at once.
// DOS and Windows programs get a file argument turned into a full path and may run in
// their own directory. Host programs run in the current directory and get
// `typed_rest` (the rest in the case in which it was typed) split at blanks; the
// platform hands an argument that names an existing DOS file or directory over as its
// host path, and nothing else is rewritten.
void LaunchProgram(std::string_view verb, std::string_view rest,
                   std::string_view typed_rest);
