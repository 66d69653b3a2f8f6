// Starting programs by name: the dispatcher's last resort.
#pragma once

#include <string>
#include <string_view>

#include "commands/program_interface.h"

// Tells whether a name is one of the caller's own command verbs.
using CommandNameTest = bool (*)(std::string_view name);

// The full file name of the program `word` names (COM, EXE, BAT or PIF, found in the
// current directory first and then along PATH), or "" when there is none. A host
// program whose name is a command verb (`is_command`) is found only when the word
// carries its extension or a path: a bare `HALT` or `RM` never reaches the host's
// `halt` or `rm`.
std::string FindProgram(std::string_view word, CommandNameTest is_command);

// True for a program of the host system: an EXE file without the DOS "MZ" header.
bool IsHostProgram(std::string_view full_name);

// How a found program is started: the command line, and the directory it runs in
// ("" for the current one). DOS and Windows programs get a file argument turned into
// a full path and may run in their own directory; host programs run in the current
// directory and get `typed_rest` (the rest in the case in which it was typed).
struct ProgramStart {
  std::string command;
  std::string directory;
};
ProgramStart PrepareProgramStart(const std::string& program, std::string_view rest,
                                 std::string_view typed_rest);

// Whether the directory that was current comes back after the start: the shell goes
// on where it was; a program that ends after the start leaves it.
enum class DirectoryAfterStart { kRestored, kLeft };

// One start of a program by name.
struct ProgramLaunch {
  std::string_view verb;        // the program's name
  std::string_view rest;        // the rest of the command line, upper case
  std::string_view typed_rest;  // the rest in the case in which it was typed
  CommandNameTest is_command;   // the caller's own command verbs
  DirectoryAfterStart directory = DirectoryAfterStart::kRestored;
};

// Starts the program `launch.verb` with the rest of the command line and returns at
// once; a program that cannot be found or started is reported through `program`.
// DOS and Windows programs get a file argument turned into a full path and may run in
// their own directory. Host programs run in the current directory and get
// `typed_rest` split at blanks; the platform hands an argument that names an existing
// DOS file or directory over as its host path, and nothing else is rewritten.
void LaunchProgram(ProgramInterface& program, const ProgramLaunch& launch);
