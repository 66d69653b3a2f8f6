// COPY and MOVE share one handler; MOVE also deletes each source it copied.
#pragma once

#include <string_view>

void RunCopyCommand(std::string_view rest, bool move);
