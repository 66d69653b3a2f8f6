// Opening the window display module when the window display is chosen. The module is
// looked for beside the program (the build tree puts it there), in lib/nuv beside an
// installed program's bin/ (so an unpacked package works from any root), and where
// this build installs it. A module that is missing, cannot be loaded or was built
// against another interface leaves the choice to fall back, as a build without GTK
// does.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/window_module.h"

namespace {

// The directory of the running program; "" when the kernel does not say.
std::string ProgramDirectory() {
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  std::string path(exe, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/'));
}

std::vector<std::string> ModuleCandidates() {
  std::vector<std::string> candidates;
  const std::string program_dir = ProgramDirectory();
  if (!program_dir.empty()) {
    candidates.push_back(program_dir + "/" + kWindowModuleFile);
    candidates.push_back(program_dir + "/../" NUV_RELATIVE_MODULE_DIR "/" + kWindowModuleFile);
  }
  candidates.push_back(std::string(NUV_INSTALLED_MODULE_DIR "/") + kWindowModuleFile);
  return candidates;
}

// The module's record, or nullptr. A module once opened stays loaded for the life
// of the process, even one that is refused: the libraries it brought in (GLib, GTK)
// cannot be unloaded safely.
const WindowModule* OpenModule(const std::string& path) {
  if (access(path.c_str(), R_OK) != 0) return nullptr;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(handle, kWindowModuleEntry));
  const WindowModule* module = entry != nullptr ? entry() : nullptr;
  if (module == nullptr || module->interface_version != kWindowModuleInterface ||
      module->make_display == nullptr) {
    return nullptr;
  }
  return module;
}

}  // namespace

std::unique_ptr<Display> MakeWindowDisplay() {
  for (const std::string& path : ModuleCandidates()) {
    const WindowModule* module = OpenModule(path);
    if (module == nullptr) continue;
    std::unique_ptr<Display> display(module->make_display());
    if (display && module->show_help != nullptr) SetHelpViewer(module->show_help);
    return display;
  }
  return nullptr;
}
