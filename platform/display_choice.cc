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
    if (choice == "window") {
      // Asked for by name: say why another display appears instead of the window.
      constexpr std::string_view kNotice =
          "The window display cannot start here (no desktop reachable through DISPLAY or "
          "WAYLAND_DISPLAY, or its module is missing); another display is used.\n";
      ssize_t ignored = write(STDERR_FILENO, kNotice.data(), kNotice.size());
      static_cast<void>(ignored);  // nowhere better to report a failed notice
    }
  }
  // Without a desktop "window" takes the terminal where there is one.
  if (choice == "terminal" || ((choice.empty() || choice == "window") && on_terminal)) {
    if (auto display = MakeTerminalDisplay()) return display;
  }
  return MakeStdioPlainDisplay();
}
