// The command-line splitters.
#include "foundation/words.h"

#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

// A leading blank ends the span at once, so " DIR X" gives the verb "" and the rest "DIR X", while
// "dir x" gives "DIR" and "X".
void Split(std::string_view text, bool upper, std::string& verb, std::string& rest) {
  text = text.substr(0, kScratchMax);
  // The verb's span runs up to and including the first blank, or up to a NUL.
  size_t span = 0;
  // A NUL ends the verb without being taken into it; it then leads the rest, where Trim drops it
  // as a control character.
  while (span < text.size() && text[span] != '\0') {
    if (text[span++] == ' ') break;
  }
  verb = Trim(text.substr(0, span));
  rest = Trim(text.substr(span));
  if (upper) {
    verb = UpperCase(verb);
    rest = UpperCase(rest);
  }
}

}  // namespace

void SplitVerb(std::string_view text, std::string& verb, std::string& rest) {
  Split(text, /*upper=*/true, verb, rest);
}

void SplitVerbKeepCase(std::string_view text, std::string& verb, std::string& rest) {
  Split(text, /*upper=*/false, verb, rest);
}

WordList SplitWords(std::string_view text) {
  text = text.substr(0, kCommandLineMax);
  WordList list;
  std::string word;
  // The collected word is cleared even when it is dropped, so a 21st word never runs into the next
  // one.
  auto store = [&list, &word] {
    std::string trimmed = Trim(word);
    word.clear();
    if (trimmed.empty() || list.words.size() >= kWordListCapacity) return;
    LimitInPlace(trimmed, kWordMax);
    list.words.push_back(std::move(trimmed));
  };
  for (char c : text) {
    if (c == ' ' || c == '\0') {
      store();
    } else {
      word += UpCaseChar(c);
    }
  }
  // The last word has no blank after it, so it is stored here.
  store();
  return list;
}
