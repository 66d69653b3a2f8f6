// Showing a help file: the display's viewer when it set one, else the host's pager
// in the foreground.
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/profile_store.h"
#include "platform/program_start_args.h"
#include "platform/program_start_host_path.h"
#include "platform/program_start_spawn.h"
#include "platform/windows.h"

namespace {

HelpViewer g_viewer = nullptr;

// $PAGER (split at blanks, never given to a shell), else less.
std::vector<std::string> PagerCommand() {
  const char* pager = getenv("PAGER");
  if (pager) {
    std::vector<std::string> words = SplitAtBlanks(pager);
    if (!words.empty()) {
      std::string program = FindHostProgram(words[0]);
      if (!program.empty()) {
        words[0] = program;
        return words;
      }
    }
  }
  std::string less = FindHostProgram("less");
  if (less.empty()) return {};
  return {less};
}

}  // namespace

void SetHelpViewer(HelpViewer viewer) { g_viewer = viewer; }

bool WinHelp(std::string_view dos_file) {
  std::string host;
  struct stat st;
  if (dos_file.empty() || DosToHostPath(dos_file, host) != kDosOk ||
      stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  if (g_viewer) {
    std::optional<std::string> text = ReadProfileFile(host);
    if (!text) return false;
    return g_viewer(dos_file, *text);
  }
  std::vector<std::string> argv = PagerCommand();
  if (argv.empty()) return false;
  argv.push_back(host);
  return RunInForeground(argv).pid > 0;
}
