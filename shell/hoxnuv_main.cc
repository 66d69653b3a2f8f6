// HOXNUV: the interactive shell.
#include <cstdio>
#include <string>

#include "foundation/console.h"
#include "platform/machine.h"
#include "platform/windows.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  SetModuleFileName("C:\\NUV\\HOXNUV.EXE");
  std::string error;
  if (!LoadMachine("", error)) {
    std::fprintf(stderr, "hoxnuv: %s\n", error.c_str());
    return 1;
  }
  ConsoleInit();
  StartShell(argc, argv);
}
