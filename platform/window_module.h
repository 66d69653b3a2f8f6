// The window display is a loadable module (libnuv_window.so) so that the programs
// start without loading GTK and the X libraries: the platform opens it only when the
// window display is chosen. This is the whole contract between the two sides; the
// module exports one C function, kWindowModuleEntry, that returns a WindowModule.
// Internal to the platform layer.
#pragma once

#include "platform/display.h"
#include "platform/windows.h"

// Raised whenever this record, the Display interface or the records it takes change:
// a module built against another layout is not used.
inline constexpr int kWindowModuleInterface = 1;

inline constexpr const char* kWindowModuleFile = "libnuv_window.so";
inline constexpr const char* kWindowModuleEntry = "nuv_window_module";

struct WindowModule {
  int interface_version = kWindowModuleInterface;
  // A new window display (the caller owns it), or nullptr when no graphical display
  // can be opened.
  Display* (*make_display)() = nullptr;
  // The help viewer that goes with the window display.
  HelpViewer show_help = nullptr;
};

using WindowModuleEntry = const WindowModule* (*)();
