// HOXNUV: the interactive shell.
#include <cstdio>
#include <optional>
#include <string>

#include "foundation/console.h"
#include "platform/program_about.h"
#include "platform/machine.h"
#include "platform/windows.h"
#include "shell/startup.h"

namespace {

// Handed, with the name hoxnuv, to AnswerAboutRequest as the first step of main.
constexpr std::string_view kUsage =
    "Usage: hoxnuv [COMMAND-LINE]...\n"
    "  or:  hoxnuv --help | --version\n"
    "HOXNUV, a DOS-style command shell in a scrolling coloured console, on an\n"
    "emulated DOS machine kept in one directory.\n"
    "\n"
    "Each argument that does not begin with \"/\" is a command line that the shell runs\n"
    "at start-up, when it is the first copy of the Windows shell on the machine\n"
    "(SYSTEM.INI [boot] shell=HOXNUV.EXE); other arguments are passed over.\n"
    "--help and --version are answered only when they are the only argument.\n"
    "Type HELP at the prompt for the commands, EXIT to leave.\n"
    "\n"
    "Environment:\n"
    "  NUV_PREFIX    the machine's directory (default ~/.local/share/nuv)\n"
    "  NUV_DISPLAY   terminal, window or plain: how the console is drawn\n"
    "  NUV_DATA_DIR  where the shipped files are copied from at first start\n"
    "\n"
    "The manual page hoxnuv(1) has the details.\n";

}  // namespace

int main(int argc, char** argv) {
  // A status means the request was answered, so the program ends with it before any machine is
  // loaded.
  if (const std::optional<int> status = AnswerAboutRequest(argc, argv, {"hoxnuv", kUsage})) {
    return *status;
  }
  // The shell's own file name on the emulated machine is fixed, and set before the machine is
  // loaded.
  SetModuleFileName("C:\\NUV\\HOXNUV.EXE");
  std::string error;
  // A machine that cannot be loaded ends the program with status 1 and the reason on stderr,
  // before any console exists.
  if (!LoadMachine("", error)) {
    std::fprintf(stderr, "hoxnuv: %s\n", error.c_str());
    return 1;
  }
  // The console is opened before StartShell, which is given every argument unfiltered.
  ConsoleInit();
  StartShell(argc, argv);
}
