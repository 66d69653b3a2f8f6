// Which display draws the console: NUV_DISPLAY, or the automatic choice.
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/display.h"

std::unique_ptr<Display> MakeDisplayFromEnvironment() {
  const char* setting = std::getenv("NUV_DISPLAY");
  std::string_view choice = setting ? setting : "";
  bool on_terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  if (choice == "plain") return MakeStdioPlainDisplay();
  bool desktop = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (choice == "window" || (choice.empty() && !on_terminal && desktop)) {
    if (auto display = MakeWindowDisplay()) return display;
  }
  // Without a desktop "window" takes the terminal where there is one.
  if (choice == "terminal" || ((choice.empty() || choice == "window") && on_terminal)) {
    if (auto display = MakeTerminalDisplay()) return display;
  }
  return MakeStdioPlainDisplay();
}
