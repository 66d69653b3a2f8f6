// Start-up: the colour scheme, the display, the default title, and the console bound
// to the CON device and to programs that take over the terminal.
#include "foundation/colour_scheme.h"
#include "foundation/console.h"
#include "foundation/console_state.h"
#include "foundation/limits.h"
#include "platform/dos.h"
#include "platform/windows.h"

namespace {

void ConsoleDeviceWrite(const char* data, size_t count) {
  ConsoleWrite(std::string_view(data, count));
}

bool RunOnDisplay(const std::vector<std::string>& argv, int& error) {
  return TheDisplay().RunProgram(argv, error, &ConsoleDeviceWrite);
}

void SuspendDisplay() { TheDisplay().Suspend(); }
void ResumeDisplay() { TheDisplay().Resume(); }

}  // namespace

void ConsoleInit() {
  TheDisplay();
  LoadColourScheme();
  ConsoleSettings& settings = GetConsoleSettings();
  if (settings.title.empty()) settings.title = Limit(OemToAnsi(GetModuleFileName()), kConsoleTitleMax);
  DosSetConsoleDeviceSink(&ConsoleDeviceWrite);
  ForegroundHooks hooks;
  hooks.suspend = &SuspendDisplay;
  hooks.resume = &ResumeDisplay;
  hooks.run = &RunOnDisplay;
  SetForegroundHooks(hooks);
}
