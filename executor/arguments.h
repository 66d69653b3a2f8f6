// The argument protocol by which a caller hands NUVRUN its one command: the command
// words, then the confirm-overwrites flag, then the display word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kExecutorCommandMax = 255;

// What the caller asked for.
struct ExecutorRequest {
  std::string command;              // at most 255; may begin with blanks
  bool confirm_overwrites = false;  // the next-to-last argument is exactly "1"
  std::string display_mode;         // the last argument, at most 10, case kept
};

// The program arguments as the protocol counts them: runs of characters above blank.
// A host word that holds blanks gives several arguments, so a command passed as one
// quoted word and the same command passed word by word are the same call.
std::vector<std::string> ProtocolArguments(const std::vector<std::string>& host_words);

// The request of a call with `arguments` (argument 1 first); `program_name` is
// argument 0, the program's own file name. Without arguments the command lists
// `start_directory`.
ExecutorRequest ReadRequest(std::string_view program_name,
                            const std::vector<std::string>& arguments,
                            std::string_view start_directory);
