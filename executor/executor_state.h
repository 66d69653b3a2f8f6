// NUVRUN's record of its one run: where it was started from, where its settings file
// is, and what its caller asked for. StartExecutor fills it and hands it to the
// command; it lives until the program ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kDisplayModeMax = 10;
inline constexpr std::string_view kBareSettingsName = "NUV.INI";

struct ExecutorState {
  std::string HomeDirectory;   // directory of the program's own file, at most 79
  std::string StartDirectory;  // current directory at start-up, at most 79
  // The settings file: the bare name until LocateExecutorSettings resolves it.
  std::string SettingsPath{kBareSettingsName};
  std::string DisplayMode;  // the caller's display word, as passed, at most 10
  bool ConfirmOverwrites = false;
};

// The two display words that select window positions; anything else (a lower-case
// spelling included) is the standard display.
enum class DisplayKind { kStandard, kSvga, kSsvga };
DisplayKind KindOfDisplay(const ExecutorState& state);

// Resolves SettingsPath once: the current directory, then the program's own
// directory, then PATH; the bare name stays when none has the file.
void LocateExecutorSettings(ExecutorState& state);
