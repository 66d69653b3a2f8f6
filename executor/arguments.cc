/*
 * Splits the host's words into arguments and reads an executor request from them. The last
 * argument is the display mode and the one before it the overwrite flag. The arguments before
 * those two are joined into the command.
 */
#include "executor/arguments.h"

#include "executor/executor_state.h"
#include "foundation/limits.h"

std::vector<std::string> ProtocolArguments(const std::vector<std::string>& host_words) {
  std::vector<std::string> arguments;
  std::string current;
  auto end_argument = [&] {
    if (!current.empty()) arguments.push_back(std::move(current));
    current.clear();
  };
  for (const std::string& word : host_words) {
    for (char c : word) {
      // Every byte up to and including the blank, tabs and control bytes among them, ends an
      // argument; runs of such bytes yield no empty arguments.
      if (static_cast<unsigned char>(c) <= ' ') {
        end_argument();
      } else {
        current.push_back(c);
      }
    }
    end_argument();  // the host's word boundary is a separator too
  }
  return arguments;
}

ExecutorRequest ReadRequest(std::string_view program_name,
                            const std::vector<std::string>& arguments,
                            std::string_view start_directory) {
  // Argument i, 0 being the program's name; beyond the last one, empty.
  auto argument = [&](size_t i) -> std::string_view {
    if (i == 0) return program_name;
    return i <= arguments.size() ? std::string_view(arguments[i - 1]) : std::string_view();
  };
  const size_t n = arguments.size();
  ExecutorRequest request;
  // With no arguments, argument(0) is the program's own name, and that becomes the display mode.
  request.display_mode = Limit(argument(n), kDisplayModeMax);
  if (n == 0) {
    request.command = Limit("DIR " + std::string(start_directory), kExecutorCommandMax);
    return request;
  }
  // For "A B 1 VGA" (n=4) the mode is VGA, overwrites are confirmed, and arguments 1 and 2 are
  // joined, each after a blank, into " A B".
  request.confirm_overwrites = argument(n - 1) == "1";
  for (size_t i = 1; i + 2 <= n; ++i) {
    request.command =
        Limit(request.command + " " + std::string(argument(i)), kExecutorCommandMax);
  }
  // A single argument is both the display mode and the command; the overwrite flag then comes from
  // the program name.
  if (n == 1) request.command = Limit(argument(1), kExecutorCommandMax);
  return request;
}
