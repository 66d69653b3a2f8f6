/*
 * Gives host programs their arguments in typed case, but only when TypedLine, trimmed and limited,
 * is the dispatched line apart from case.
 */
#include "shell/typed_line.h"

#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/shell_state.h"

std::string TypedRestOf(std::string_view line, std::string_view rest) {
  const std::string typed = Limit(Trim(Shell().TypedLine), kDispatchLineMax);
  if (UpperCase(typed) != UpperCase(line)) return std::string(rest);
  std::string verb, typed_rest;
  SplitVerbKeepCase(typed, verb, typed_rest);
  return typed_rest;
}
