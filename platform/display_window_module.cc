// The window display module's one exported function: what the platform's loader
// looks up after opening the module.
#include "platform/display_window.h"
#include "platform/window_module.h"

namespace {

Display* MakeDisplay() { return OpenWindowDisplay().release(); }

constexpr WindowModule kModule{kWindowModuleInterface, &MakeDisplay, &ShowHelpWindow};

}  // namespace

extern "C" __attribute__((visibility("default"))) const WindowModule* nuv_window_module() {
  return &kModule;
}
