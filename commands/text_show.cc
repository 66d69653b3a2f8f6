// TYPE and MORE: a text file on the console, one page of 19 lines at a time.
#include <array>
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/text_commands.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {
constexpr int kLinesPerPage = 19;
constexpr uint8_t kTabWidth = 8;
constexpr char kEscape = 27;
constexpr std::array<std::string_view, 6> kRefusedExtensions = {"COM", "EXE", "TPU",
                                                                 "OBJ", "DLL", "DRV"};

// The key prompt between pages; false when the user chose to stop.
bool WaitAfterPage(ProgramInterface& program) {
  program.WriteLine("");
  program.Write("Press any key to continue, or ESC to end ... ");
  char key = program.ReadKey();
  program.WriteLine("");
  return key != kEscape;
}
}  // namespace

bool IsRefusedTextExtension(std::string_view extension) {
  std::string upper = UpperCase(extension);
  for (std::string_view refused : kRefusedExtensions) {
    if (upper == refused) return true;
  }
  return false;
}

void ShowTextFile(ProgramInterface& program, std::string_view argument) {
  std::string name = Limit(Trim(argument), kCommandLineMax);
  if (name.empty()) {
    program.ReportProblem("No file name is supplied! ");
    return;
  }
  std::string full_path;
  if (!FindOnPath(name, full_path)) {
    program.ReportProblem("I cannot find " + name);
    return;
  }
  std::string extension = ExtensionPart(name);
  if (IsRefusedTextExtension(extension)) {
    program.ReportProblem("I decline to process files with the extension " + extension);
    return;
  }
  DosFile file;
  if (file.OpenMode(full_path, 0) != kDosOk) {  // text files are read with read-only access
    program.ReportProblem("I cannot open " + full_path);
    return;
  }
  TextLineReader reader(file, kShownTextLineMax);
  int lines_on_page = 0;
  do {  // at least one line: an empty file shows one empty line
    program.WriteLine(ExpandTabs(reader.ReadLine(), kTabWidth));
    if (++lines_on_page == kLinesPerPage) {
      lines_on_page = 0;
      if (!WaitAfterPage(program)) return;
    }
  } while (!reader.AtEnd());
}
