// The key scanner of NUV.INI and the rules that find the file.
#include "foundation/settings.h"

#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/windows.h"

namespace {

constexpr std::string_view kSettingsFileName = "NUV.INI";
constexpr char kEndOfTextFile = 0x1A;  // Ctrl+Z ends a DOS text file

// Reads a file line by line, keeping only the first `keep` characters of each line,
// so that a file of huge lines or binary bytes costs no more than a short one.
class LineReader {
 public:
  LineReader(DosFile& file, size_t keep) : file_(file), keep_(keep) {}

  // False at the end of the file.
  bool Next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
      if (next_ >= got_) {
        // Nothing of the last block is read again, whatever ended it.
        next_ = got_ = 0;
        if (at_end_ || file_.Read(buffer_, sizeof buffer_, got_) != kDosOk || got_ == 0) {
          at_end_ = true;
          got_ = 0;
          return any;
        }
      }
      const char c = buffer_[next_++];
      if (skip_line_feed_) {  // CR LF is one line end
        skip_line_feed_ = false;
        if (c == '\n') continue;
      }
      if (c == kEndOfTextFile) {
        at_end_ = true;
        got_ = next_ = 0;
        return any;
      }
      any = true;
      if (c == '\n') return true;
      if (c == '\r') {
        skip_line_feed_ = true;
        return true;
      }
      if (line.size() < keep_) line += c;
    }
  }

 private:
  DosFile& file_;
  size_t keep_;
  char buffer_[4096];
  size_t got_ = 0;
  size_t next_ = 0;
  bool at_end_ = false;
  bool skip_line_feed_ = false;
};

// The file ReadSetting reads: the Windows directory's copy, else the one along PATH.
bool LocateSettingsFile(std::string_view file, std::string& found) {
  const std::string windows = GetWindowsDirectory();
  if (windows.empty()) return false;
  std::string in_windows = AddBackslash(windows) + UpperCase(file);
  if (FileExists(in_windows)) {
    found = in_windows;
    return true;
  }
  return FindOnPath(file, found);
}

std::string ProgramDirectory() {
  const std::string module = GetModuleFileName();
  const size_t last = module.rfind('\\');
  return last == std::string::npos ? std::string() : module.substr(0, last + 1);
}

}  // namespace

std::string ReadSetting(std::string_view key, std::string_view file) {
  const std::string wanted = UpperCase(Limit(key, kCommandLineMax));
  std::string path;
  if (!LocateSettingsFile(Limit(file, kCommandLineMax), path)) return "";
  DosFile settings;
  if (settings.OpenMode(path, 0) != kDosOk) return "";  // read only, whatever the mode

  LineReader reader(settings, kCommandLineMax);
  std::string line;
  while (reader.Next(line)) {
    line = UpperCase(line);
    const std::string word = Limit(ExtractWord(1, line, kBlanksAndEquals), kCommandLineMax);
    if (word != wanted) continue;
    // Counted from the line's first character, so an indented key leaves part of
    // itself behind, as it always has.
    line.erase(0, word.size() + 1);
    return Trim(line);
  }
  return "";
}

std::string ReadSwitchSetting(std::string_view key, std::string_view file) {
  return Limit(ReadSetting(key, file), 1);
}

std::string FindColourSettingsFile() {
  std::string beside_program = ProgramDirectory() + std::string(kSettingsFileName);
  if (FileExists(beside_program)) return beside_program;
  std::string found;
  if (FindOnPath(kSettingsFileName, found)) return found;
  return "";
}

std::string FindShellSettingsFile() {
  std::string here(kSettingsFileName);
  if (FileExists(here)) return here;  // made absolute by FileExists
  std::string found;
  if (FindOnPath(kSettingsFileName, found)) return found;
  return ProgramDirectory() + std::string(kSettingsFileName);
}
