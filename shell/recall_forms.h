// History recall, apart from the console: "!!" repeats the newest line; "!" and "!"
// with one more character list the history and take the number typed; "!" with two or
// more characters recalls the entry whose number follows its first two characters
// ("!-3" entry 3) for editing; "*" is "!-1". Any other line is a new line and goes in
// front of the history.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/reader_line.h"

// What recalling needs from the person at the console. The reader answers from the
// console; tests and the fuzz target answer from a script.
class RecallDialogue {
 public:
  virtual ~RecallDialogue() = default;
  // "!!": shows the repeated entry where the form was echoed.
  virtual void ShowRepeated(std::string_view entry) = 0;
  // "!", "!N": lists the history and reads the number typed; nothing when the history
  // is empty (after saying so).
  [[nodiscard]] virtual std::optional<std::string> AskEntryNumber() = 0;
  // The entry chosen from the list, shown on its own line.
  virtual void ShowChosen(std::string_view entry) = 0;
  // "!-N", "*": the entry (never blank) after the person has edited it.
  [[nodiscard]] virtual std::string EditEntry(std::string_view entry) = 0;
};

struct RecallResult {
  bool run = false;                     // false: nothing runs, the reader's call ends
  ReaderLine current;                   // the line to run
  std::optional<std::string> raw_line;  // a recalled text as chosen or edited
};

// True for the lines that recall rather than run: "!!", "*" and any line that begins
// with "!".
[[nodiscard]] bool IsRecallForm(std::string_view line);

// Resolves `current` (its `line` upper-cased and trimmed) against `history` (entry 1
// first). A new line and every recalled line that runs, except one repeated by "!!",
// go in front of the history; when nothing runs, the history is left as it was.
[[nodiscard]] RecallResult ResolveRecall(const ReaderLine& current,
                                         std::span<std::string> history,
                                         RecallDialogue& dialogue);
