// Pieces shared by the program starters: splitting a command line, turning DOS
// names into host arguments, and running an argument vector in a show mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a command line, split at blanks (no quoting, as DOS does).
std::vector<std::string> SplitAtBlanks(std::string_view line);

// The host path when `word` names an existing file or directory in DOS form
// (relative or absolute); otherwise the word itself as plain text, converted from
// the system's character set to the host's.
std::string HostArgument(std::string_view word);

// PATH of the DOS environment ("" when none).
std::string DosPathList();

// True for the show modes that start a program without taking the terminal:
// hidden, minimised and no-activate starts.
bool IsBackgroundShowMode(int show_mode);
bool IsMinimisedShowMode(int show_mode);

// Runs `argv` (argv[0] a host path) as the show mode asks and returns the WinExec
// result: 33 when it started, else the error code. Background programs are
// remembered under `module_file_name`.
int RunWithShowMode(const std::vector<std::string>& argv, int show_mode,
                    const std::string& module_file_name);
