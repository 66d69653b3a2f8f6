// Interim answers until the text and attribute families land; delete this file with
// that work.
#include "commands/file_commands.h"
#include "commands/not_available.h"

void ShowTextFile(std::string_view) { ReportNotAvailable("TYPE"); }
void TypeToPrinter() { ReportNotAvailable("TYPEWRITE"); }
void CopyConsoleToFile(std::string_view) { ReportNotAvailable("COPY CON"); }
void AddCommand(std::string_view) { ReportNotAvailable("ADD"); }
void ChangeAttributes(std::string_view) { ReportNotAvailable("ATTRIB"); }
void HideFiles(std::string_view) { ReportNotAvailable("HIDE"); }
void RevealFiles(std::string_view) { ReportNotAvailable("REVEAL"); }
void SetLabelCommand(std::string_view, std::string_view) { ReportNotAvailable("SETLABEL"); }
