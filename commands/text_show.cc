// TYPE and MORE: a text file on the console, one page of 19 lines at a time.
#include <array>
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/text_commands.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {
constexpr uint8_t kTabWidth = 8;
constexpr char kEscape = 27;
constexpr std::array<std::string_view, 6> kRefusedExtensions = {"COM", "EXE", "TPU",
                                                                 "OBJ", "DLL", "DRV"};

// The key prompt between pages; false when the user chose to stop.
bool WaitAfterPage(ProgramInterface& program, const TextPaging& paging) {
  program.WriteLine("");
  if (paging.prompt_ends_its_line) {
    program.WriteLine(paging.page_prompt);
    return program.ReadKey() != kEscape;
  }
  program.Write(paging.page_prompt);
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

void ShowTextFile(ProgramInterface& program, std::string_view argument,
                  const TextPaging& paging) {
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
    if (++lines_on_page == paging.lines_per_page) {
      lines_on_page = 0;
      if (!WaitAfterPage(program, paging)) return;
    }
  } while (!reader.AtEnd());
  if (paging.end_prompt.empty()) return;
  static_cast<void>(file.Close());  // closed before the last key is awaited; read-only
  program.WriteLine("");
  program.WriteLine(paging.end_prompt);
  program.ReadKey();
}
