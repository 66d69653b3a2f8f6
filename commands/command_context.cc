/*
 * Keeps the installed context; installing null falls back to a static default, so Context() always
 * has a record.
 */
#include "commands/command_context.h"

namespace {
CommandContext fallback_context;
CommandContext* current_context = &fallback_context;
}  // namespace

void SetCommandContext(CommandContext* context) {
  current_context = context != nullptr ? context : &fallback_context;
}

CommandContext& Context() { return *current_context; }
