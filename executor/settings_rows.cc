// SET/ENV, WINRUN, WINLOAD and BACKUPTHEINIS in the executor.
#include <string>

#include "commands/system_info.h"
#include "commands/system_limits.h"
#include "commands/windows_settings.h"
#include "executor/endings.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/settings.h"

namespace {

constexpr int16_t kEnvironmentColumns = 70;
constexpr int16_t kEnvironmentRows = 24;
// The back-up's announce lines go to a window placed off the screen.
constexpr int16_t kHiddenSize = 10;
constexpr int16_t kHiddenOrigin = 6000;

}  // namespace

void EnvironmentRow(ExecutorState& state, const ExecutorCall&) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = kEnvironmentColumns;
  console.rows = kEnvironmentRows;
  console.origin_x = console.origin_y = 1;
  ConsoleSetTitle("Some Environment Variables ");
  ConsoleOpen();
  ExecutorProgram program(state);
  // The executor's own settings file, as every command of the run reads it.
  const std::string prompt =
      Limit(ReadSetting("NUV-PROMPT", program.SettingsPath()), kShownPromptMax);
  ShowEnvironment(program, prompt, state.HomeDirectory);
  CloseAfterKey("  Press ANY KEY to Close ... ");
}

void WinIniRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  EditWinIniKey(program, call.verb == "WINRUN" ? "RUN" : "LOAD", call.rest);
}

void BackUpRow(ExecutorState& state, const ExecutorCall&) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = console.rows = kHiddenSize;
  console.origin_x = console.origin_y = kHiddenOrigin;
  state.ConfirmOverwrites = false;  // the backups replace the old ones without a question
  ExecutorProgram program(state);
  BackUpIniFiles(program);
}
