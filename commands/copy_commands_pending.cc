// Interim answers until the copy family lands; delete this file with that work.
#include "commands/file_commands.h"
#include "commands/not_available.h"

void CopyCommand(std::string_view) { ReportNotAvailable("COPY"); }
void MoveCommand(std::string_view) { ReportNotAvailable("MOVE"); }
void PrintCommand(std::string_view) { ReportNotAvailable("PRINT"); }
void RenameCommand(std::string_view) { ReportNotAvailable("REN"); }
void DeleteCommand(std::string_view) { ReportNotAvailable("DEL"); }
