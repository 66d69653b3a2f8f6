// The fixed places of the emulated Windows installation and the running program's
// module file name.
#include <string>

#include "platform/windows.h"

namespace {

std::string& ModuleFileName() {
  // Both programs live in C:\NUV; each main sets its own name at start.
  static std::string name = "C:\\NUV\\HOXNUV.EXE";
  return name;
}

}  // namespace

std::string GetWindowsDirectory() { return "C:\\WINDOWS"; }

std::string GetSystemDirectory() { return "C:\\WINDOWS\\SYSTEM"; }

std::string GetModuleFileName() { return ModuleFileName(); }

void SetModuleFileName(std::string_view dos_name) { ModuleFileName() = std::string(dos_name); }
