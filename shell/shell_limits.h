// Declared maximum lengths of the shell's own texts (the shared ones are in
// foundation/limits.h). Apply them with Limit / LimitInPlace.
#pragma once

#include <cstddef>

#include "commands/system_limits.h"
#include "foundation/limits.h"

inline constexpr size_t kDesktopPathMax = 160;
inline constexpr size_t kStartupCommandMax = 60;
inline constexpr size_t kWindowsDirectoryBufferSize = 145;
inline constexpr size_t kPositionTextMax = 6;
inline constexpr size_t kBatchLineMax = 100;
inline constexpr size_t kBatchLineCount = 20;
inline constexpr size_t kBatchParameterMax = 66;
inline constexpr size_t kAliasListLineMax = 128;
inline constexpr size_t kListedAliasCount = 20;
inline constexpr size_t kDesktopRecordSize = 80;
inline constexpr size_t kDesktopTextMax = 79;
inline constexpr size_t kHistorySize = 20;          // entries of the command history
inline constexpr size_t kCommandAliasCapacity = 30;  // entries of the command alias table
