// Interim answers until the tree family lands; delete this file with that work.
#include <string>

#include "commands/file_commands.h"
#include "commands/not_available.h"

void TreeCommand(std::string_view verb, std::string_view) { ReportNotAvailable(std::string(verb)); }
void CopyTreeCommand(std::string_view) { ReportNotAvailable("COPYTREE"); }
