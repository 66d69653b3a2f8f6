/*
 * Writes the fixed "not available yet" line straight to the console, not through a program
 * interface.
 */
#include "commands/not_available.h"

#include <string>

#include "foundation/console.h"

void ReportNotAvailable(std::string_view command) {
  ConsoleWriteLine(std::string(command) + " is not available yet.");
}
