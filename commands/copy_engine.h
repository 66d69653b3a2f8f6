// The copy and delete engines under every command that copies, prints or deletes.
#pragma once

#include <cstdint>
#include <string_view>

// The console variant: reports on the console, honours ConfirmOverwrites, announces
// the copy when `announce` (a print is always announced). True when the file was
// copied or printed.
bool CopyOneFile(std::string_view source, std::string_view target, bool announce);
// The box variant used by the tree engine: 1 when the file was copied, else 0.
uint16_t CopyFileBoxed(std::string_view source, std::string_view target);
// Deletes every file matching `pattern`; `confirm` enables the "*.*" question and the
// question for protected files. Returns the count deleted.
uint16_t DeleteMatchingFiles(std::string_view pattern, bool confirm);
// Deletes one file inside a DeleteMatchingFiles run (reads its confirm flag,
// increments its count).
bool DeleteOneFile(std::string_view name);
