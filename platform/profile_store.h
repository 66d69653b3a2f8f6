// Profile files on the host: reading a whole file, and replacing it atomically on
// every write. A write takes an advisory lock (flock on the file's directory, so no
// lock file is left beside it), reads the current text, applies the edit, writes a
// temporary file in the same directory, flushes it to disk and renames it over the
// file, keeping its owner, group, mode and DOS attributes. Two processes
// writing different keys of one file therefore never lose a write, and a process
// killed in the middle never leaves a half-written file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's whole text; nothing when it cannot be read (missing, a directory ...).
std::optional<std::string> ReadProfileFile(const std::string& host_path);

// One write with the Windows rules (see ProfileApplyWrite). False when a section,
// key or value holds a line break, when the file exists but may not be written (its
// write bit is clear), or when the directory cannot take the new file. The file and
// its directory's other files are untouched on failure.
[[nodiscard]] bool WriteProfileFile(const std::string& host_path, std::string_view section,
                      std::optional<std::string_view> key,
                      std::optional<std::string_view> value);
