// COPY and MOVE share one handler; MOVE also deletes each source it copied.
#pragma once

#include <string_view>

#include "commands/program_interface.h"

void RunCopyCommand(ProgramInterface& program, std::string_view rest, bool move);
