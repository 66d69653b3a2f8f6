#include "executor/executor_start.h"

#include <cstdint>
#include <string>
#include <vector>

#include "executor/arguments.h"
#include "executor/dispatcher.h"
#include "executor/executor_state.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/windows.h"

namespace {

// System menu, sizing frame and minimise box, as the shell's window.
constexpr uint32_t kExecutorWindowStyle = 0x000E0000;

}  // namespace

void StartExecutor(int argc, char** argv) {
  std::vector<std::string> host_words;
  for (int i = 1; i < argc; ++i) host_words.push_back(Utf8ToAnsi(argv[i]));

  ExecutorState state;
  ConsoleSettings& console = GetConsoleSettings();
  // The console's initialisation has put the program's own file name in the title.
  const std::string program_name = console.title;
  state.HomeDirectory = Limit(DirectoryPart(program_name), kCommandLineMax);
  state.StartDirectory = Limit(CurrentDirectory(), kCommandLineMax);
  const ExecutorRequest request =
      ReadRequest(program_name, ProtocolArguments(host_words), state.StartDirectory);
  state.DisplayMode = request.display_mode;
  console.style = kExecutorWindowStyle;
  state.ConfirmOverwrites = request.confirm_overwrites;

  ExecuteCommand(state, request.command);
  ConsoleDone();
}
