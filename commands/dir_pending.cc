// Interim answer until the directory listing lands; delete this file with that work.
#include "commands/file_commands.h"
#include "commands/not_available.h"

void ListDirectory(std::string_view) { ReportNotAvailable("DIR"); }
