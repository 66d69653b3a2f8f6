/*
 * Trims the run's one command and keeps at most 80 characters of it. It splits the command into an
 * upper-case verb and rest, adds a rest that keeps the caller's case, and calls the row the verb
 * table finds for that verb.
 */
#include "executor/dispatcher.h"

#include <string>

#include "executor/verb_table.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {

// The dispatcher keeps this much of the trimmed command.
constexpr size_t kExecutorLineMax = 80;

}  // namespace

void ExecuteCommand(ExecutorState& state, std::string_view command) {
  const std::string line = Limit(Trim(command), kExecutorLineMax);
  if (line.empty()) {
    ShowBox("ERROR", "No command is specified!", kMbIconExclamation);
    ConsoleDone();
  }
  const std::string upper = Limit(UpperCase(line), kExecutorLineMax);
  ExecutorCall call;
  // The verb is matched in upper case, so matching ignores case. call.typed_rest keeps the
  // caller's spelling, while typed_verb is split only to reach that rest and is then dropped.
  SplitVerb(Limit(upper, kCommandLineMax), call.verb, call.rest);
  std::string typed_verb;
  SplitVerbKeepCase(Limit(line, kCommandLineMax), typed_verb, call.typed_rest);
  FindExecutorHandler(call.verb)(state, call);
}
