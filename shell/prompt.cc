/*
 * Turns Shell().Prompt into the prompt text that is shown.
 */
#include "shell/prompt.h"

#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/shell_state.h"

std::string PromptText() {
  const std::string& setting = Shell().Prompt;
  std::string shown;
  if (setting.empty() || setting == "$p$g" || setting == "$P$G") {
    shown = CurrentDirectory() + ">";
  } else {
    shown = setting;
    // An empty setting took the first branch, so back() has a character here.
    if (shown.back() == '#') shown.back() = ' ';
  }
  return Limit(shown, kCommandLineMax);
}
