// The executor's commands that answer in one box: BEEP, MEM, PATH, SETLABEL, PLAY and
// the replies to swearing and praise.
#include <string>

#include "commands/file_commands.h"
#include "commands/message_commands.h"
#include "executor/executor_program.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {

// A line of the PATH box ends after a directory or separator once it is this long.
constexpr size_t kPathLineBreakAt = 27;

}  // namespace

void BeepRow(ExecutorState&, const ExecutorCall&) { MessageBeep(0); }

void MemRow(ExecutorState&, const ExecutorCall&) {
  ShowBox("Free Memory", "But you know that already,\rhe he, ha, ha, ha  :-)",
          kMbIconExclamation);
}

std::string PathBoxText(std::string_view path) {
  std::string text;
  size_t line_count = 0;
  auto append = [&text](char c) {
    if (text.size() < kScratchMax) text.push_back(c);
  };
  for (char c : path) {
    append(c);
    ++line_count;
    if ((c == ';' || c == '\\') && line_count >= kPathLineBreakAt) {
      append('\r');
      line_count = 0;
    }
  }
  return text;
}

void PathRow(ExecutorState&, const ExecutorCall&) {
  ShowBox(" DOS PATH ", PathBoxText(EnvironmentValue("PATH").value_or("")), kMbOk);
}

void LabelRow(ExecutorState& state, const ExecutorCall& call) {
  std::string drive, label;
  SplitVerb(call.rest, drive, label);
  ExecutorProgram program(state);
  SetLabelCommand(program, drive, label);
}

void PlayRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  PlayCommand(program, call.rest);
}

void SwearingRow(ExecutorState& state, const ExecutorCall&) {
  ExecutorProgram program(state);
  SwearingReply(program);
}

void PraiseRow(ExecutorState& state, const ExecutorCall& call) {
  ExecutorProgram program(state);
  PraiseReply(program, call.verb);
}
