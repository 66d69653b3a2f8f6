/*
 * Turns the words of a DIR argument into switch flags, picks one sort order from those flags and
 * finds the redirection file. OrderOf only reads the flags that ReadDirSwitches set, so the
 * switches are read first.
 */
#include "commands/dir_switches.h"

#include "foundation/text.h"

DirSwitches ReadDirSwitches(const WordList& words) {
  DirSwitches switches;
  for (const std::string& word : words.words) {
    if (word.size() < 2 || word[0] != '/') continue;
    switch (UpCaseChar(word[1])) {
      case 'L': switches.lower = true; break;
      case 'S': switches.subdirectories = true; break;
      case 'W': switches.wide = true; break;
      case 'O': {
        // A bare "/O" gives '\0', which matches no order letter and so sets nothing; "/os" counts
        // like "/OS" because the letter is upper-cased.
        const char order = word.size() > 2 ? UpCaseChar(word[2]) : '\0';
        if (order == 'S') switches.by_size = true;
        if (order == 'D') switches.by_date = true;
        if (order == 'E') switches.by_extension = true;
        break;
      }
      default: break;
    }
  }
  return switches;
}

DirOrder OrderOf(const DirSwitches& switches) {
  if (switches.by_size) return DirOrder::kSize;
  if (switches.by_date) return DirOrder::kDate;
  if (switches.by_extension) return DirOrder::kExtension;
  return DirOrder::kName;
}

std::optional<std::string> DirOutputFile(const WordList& words) {
  if (words.Count() < 3) return std::nullopt;
  std::optional<std::string> file;
  // The scan starts at the second word, so a ">" as the first word never names a file, and a later
  // ">" replaces an earlier one.
  for (size_t n = 1; n < words.Count(); ++n) {
    if (words.Word(n) == ">") file = words.Word(n + 1);
  }
  return file;
}
