// The first-start layout of a machine prefix: what is missing is created, nothing
// that exists is ever overwritten.
#pragma once

#include <string>

// Creates `prefix` and in it platform.ini (commented defaults), drive_c/ with
// WINDOWS/ (WIN.INI, SYSTEM.INI), WINDOWS/SYSTEM/ and NUV/, and copies NUV.INI,
// NUV.HLP and NUV.TXT from `data_dir` into drive_c/NUV when they are there.
// False with `error` set when a directory or file cannot be made.
bool CreatePrefixLayout(const std::string& prefix, const std::string& data_dir,
                        std::string& error);

// Writes `content` as a new file `path` unless the path exists already: the text
// goes to a temporary file first, which is then linked in place, so a file appears
// whole or not at all and an existing one is never replaced. True when the file
// exists afterwards.
bool CreateFileIfMissing(const std::string& path, const std::string& content);
