/*
 * Maps the caller's display word to a window kind by exact comparison. It also resolves the
 * settings file's path by trying the current directory, then the program's directory, then PATH.
 */
#include "executor/executor_state.h"

#include "foundation/limits.h"
#include "foundation/text.h"

DisplayKind KindOfDisplay(const ExecutorState& state) {
  if (state.DisplayMode == "SSVGA") return DisplayKind::kSsvga;
  if (state.DisplayMode == "SVGA") return DisplayKind::kSvga;
  return DisplayKind::kStandard;
}

void LocateExecutorSettings(ExecutorState& state) {
  // A name longer than the bare "NUV.INI" has been resolved before.
  if (Trim(state.SettingsPath).size() > kBareSettingsName.size()) return;
  // This is reached only while the name is still bare. If no place has the file, the name stays
  // bare, so every later call searches again.
  std::string candidate =
      Limit(AddBackslash(state.HomeDirectory) + state.SettingsPath, kCommandLineMax);
  std::string here = state.SettingsPath;
  std::string found;
  if (FileExists(here)) {
    state.SettingsPath = Limit(here, kCommandLineMax);
  } else if (FileExists(candidate)) {
    state.SettingsPath = candidate;
  } else if (FindOnPath(state.SettingsPath, found)) {
    state.SettingsPath = Limit(found, kCommandLineMax);
  }
}
