#include "shell/desktop.h"

#include <array>
#include <string>
#include <vector>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/windows.h"
#include "shell/shell_limits.h"

namespace {

constexpr std::string_view kMinimisedMarker = "  %";

// Programs that belong to Windows itself are never saved.
bool IsSavedProgram(const std::string& module_file_name) {
  const std::string extension = UpperCase(ExtensionPart(module_file_name));
  if (extension != "EXE" && extension != "COM") return false;
  const std::string name = UpperCase(FileNamePart(module_file_name));
  return name != "USER.EXE" && name != "OS2USER.EXE" && name != "WINHELP.EXE";
}

// The record texts, bottom of the stacking order first; adjacent windows of one
// program give one record.
std::vector<std::string> DesktopRecords() {
  std::vector<std::string> records;
  std::string previous;
  for (const RunningProgram& program : ListSessionPrograms()) {
    std::string text = Limit(program.module_file_name, kDesktopTextMax);
    const bool saved = IsSavedProgram(text);
    if (program.minimised) text += kMinimisedMarker;
    LimitInPlace(text, kDesktopTextMax);
    if (saved && text != previous) records.push_back(text);
    previous = text;
  }
  return records;
}

// The records as the file holds them: a length byte, the text, blanks to 80 bytes.
std::string RecordBytes(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& text : records) {
    std::array<char, kDesktopRecordSize> record;
    record.fill(' ');
    record[0] = static_cast<char>(text.size());
    text.copy(record.data() + 1, text.size());
    bytes.append(record.data(), record.size());
  }
  return bytes;
}

}  // namespace

bool SaveDesktop(std::string_view file_name) {
  const std::vector<std::string> records = DesktopRecords();
  ShowWaitCursor();
  // Replaced as a whole: a failed write never loses the old desktop or leaves a file.
  return DosReplaceFile(file_name, RecordBytes(records)) == kDosOk;
}

bool RestoreDesktop(std::string_view file_name) {
  std::string name(file_name);
  if (!FileExists(name) && !FindOnPath(file_name, name)) return false;
  DosFile file;
  if (file.OpenMode(name, 0) != kDosOk) return false;
  ShowWaitCursor();
  std::array<char, kDesktopRecordSize> record;
  size_t got = 0;
  while (file.Read(record.data(), record.size(), got) == kDosOk && got > 0) {
    const size_t length = static_cast<unsigned char>(record[0]);
    if (length > kDesktopTextMax || length + 1 > got) break;  // not a record of ours
    std::string program(record.data() + 1, length);
    bool minimised = false;
    if (!program.empty() && program.back() == '%') {
      program.pop_back();
      minimised = true;
    }
    program = Trim(program);  // the blanks before the marker are not part of the name
    if (program.empty()) continue;
    if (GetModuleUsage(program) < 1) {
      // A program that cannot be started is skipped silently.
      (void)WinExec(program, minimised ? kSwMinimize : kSwShowNormal);
    }
    if (got < record.size()) break;
  }
  return true;
}
