// PROMPT: shows or sets the prompt.
#pragma once

#include "shell/verb_table.h"

void PromptCommand(const CommandCall& call);
