#include "shell/prompt_command.h"

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/shell_state.h"

void PromptCommand(const CommandCall& call) {
  ShellState& shell = Shell();
  if (!Trim(call.rest).empty()) {
    // The prompt keeps the case in which it was typed.
    shell.Prompt = Limit(call.typed_rest, kCommandLineMax);
    return;
  }
  WriteTwoLines("NUV Prompt ",
                "NUV PROMPT = " + (shell.Prompt.empty() ? std::string("$P$G") : shell.Prompt));
}
