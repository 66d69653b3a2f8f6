// The copy driver under COPY, MOVE and PRINT: every file a pattern finds goes
// through the console copy engine, and a move deletes each source that was copied.
#pragma once

#include <cstdint>
#include <string_view>

#include "commands/program_interface.h"

// Returns the count of files copied.
[[nodiscard]] uint16_t CopyFiles(ProgramInterface& program, std::string_view source, std::string_view target,
                   bool move);
