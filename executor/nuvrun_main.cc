// NUVRUN: runs one command from its arguments and ends.
#include <cstdio>
#include <optional>
#include <string>

#include "executor/executor_start.h"
#include "foundation/console.h"
#include "platform/program_about.h"
#include "platform/machine.h"
#include "platform/windows.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: nuvrun [WORD... FLAG MODE]\n"
    "  or:  nuvrun --help | --version\n"
    "NUVRUN runs one command of the HOXNUV command language and ends.\n"
    "\n"
    "All arguments but the last two are the words of the command; the next to last\n"
    "is the confirm-overwrites flag (1 asks before a copy overwrites a file); the last\n"
    "is the display mode word (SVGA or SSVGA place the windows for those screens).\n"
    "With no argument the current directory is listed; one argument is the whole\n"
    "command. --help and --version are answered only when they are the only argument.\n"
    "\n"
    "Environment:\n"
    "  NUV_PREFIX    the machine's directory (default ~/.local/share/nuv)\n"
    "  NUV_DISPLAY   terminal, window or plain: how the console and boxes are drawn\n"
    "  NUV_DATA_DIR  where the shipped files are copied from at first start\n"
    "\n"
    "The manual page nuvrun(1) has the details.\n";

}  // namespace

int main(int argc, char** argv) {
  // A value means --help or --version was answered, and that value is the exit status. Otherwise
  // the run goes on.
  if (const std::optional<int> status = AnswerAboutRequest(argc, argv, {"nuvrun", kUsage})) {
    return *status;
  }
  // Set before ConsoleInit, which takes the window's default title from the module file name.
  SetModuleFileName("C:\\NUV\\NUVRUN.EXE");
  std::string error;
  // A failure is reported on stderr because no console exists yet, and the program exits with
  // status 1.
  if (!LoadMachine("", error)) {
    std::fprintf(stderr, "nuvrun: %s\n", error.c_str());
    return 1;
  }
  // Must come before StartExecutor, since every command writes to the console.
  ConsoleInit();
  StartExecutor(argc, argv);
}
