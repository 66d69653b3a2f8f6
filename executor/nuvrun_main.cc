// NUVRUN: runs one command from its arguments and ends.
#include <cstdio>
#include <string>

#include "executor/executor_start.h"
#include "foundation/console.h"
#include "platform/machine.h"
#include "platform/windows.h"

int main(int argc, char** argv) {
  SetModuleFileName("C:\\NUV\\NUVRUN.EXE");
  std::string error;
  if (!LoadMachine("", error)) {
    std::fprintf(stderr, "nuvrun: %s\n", error.c_str());
    return 1;
  }
  ConsoleInit();
  StartExecutor(argc, argv);
}
