// The command-line splitters on any text. Properties: no word list exceeds its
// stated count or word length; a word holds no separator and no blank at either end;
// the words and the verb with its rest, put back together, hold every character of
// the line that is not a blank or control character, in order (nothing lost or
// invented, within the part of the line the splitter reads); and where the rules give
// the line back exactly (a trimmed line, one blank between words, no control
// character, within the word count), the words joined by blanks are the line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The line without its blanks and control characters (what Trim may remove).
std::string Visible(std::string_view text) {
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) > 32) out += c;
  return out;
}

std::string Joined(const std::vector<std::string>& words, std::string_view separator = "") {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += separator;
    out += w;
  }
  return out;
}

// A line the splitters give back exactly: trimmed, one blank between its words, no
// control character (NUL included).
bool PlainLine(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 32) return false;
    if (text[i] == ' ' && text[i - 1] == ' ') return false;
  }
  return true;
}

size_t WordCount(std::string_view plain) {
  return static_cast<size_t>(std::count(plain.begin(), plain.end(), ' ')) + 1;
}

void CheckWord(std::string_view word, size_t max) {
  Check(!word.empty() && word.size() <= max);
  Check(Trim(word) == word);
  Check(word.find(' ') == std::string_view::npos);
}

void CheckVerb(std::string_view text) {
  std::string verb, rest;
  SplitVerb(text, verb, rest);
  Check(verb.size() <= kScratchMax && rest.size() <= kScratchMax);
  Check(Trim(verb) == verb && Trim(rest) == rest);
  Check(verb.find(' ') == std::string::npos);
  const std::string_view read = text.substr(0, kScratchMax);
  Check(Visible(verb + rest) == Visible(UpperCase(read)));
  // The upper-case splitter is the case-keeping one, upper-cased.
  std::string keep_verb, keep_rest;
  SplitVerbKeepCase(text, keep_verb, keep_rest);
  Check(UpperCase(keep_verb) == verb && UpperCase(keep_rest) == rest);
  if (PlainLine(read)) Check(verb + (rest.empty() ? "" : " " + rest) == UpperCase(read));
}

void CheckWords(std::string_view text) {
  const std::string_view read = text.substr(0, kCommandLineMax);
  const WordList list = SplitWords(text);
  Check(list.Count() <= kWordListCapacity);
  for (const std::string& w : list.words) {
    CheckWord(w, kWordMax);
    Check(w.find('\0') == std::string::npos);
    Check(UpperCase(w) == w);
  }
  Check(list.Word(0).empty() && list.Word(list.Count() + 1).empty());
  if (list.Count() < kWordListCapacity) Check(Visible(Joined(list.words)) == Visible(UpperCase(read)));

  const std::vector<std::string> upper = SplitUpperWords(text);
  Check(upper.size() <= 10);
  for (const std::string& w : upper) CheckWord(w, kCommandLineMax);
  const std::vector<std::string> kept = SplitWordsKeepCase(text);
  Check(kept.size() <= kWordListCapacity);
  for (const std::string& w : kept) CheckWord(w, kWordMax);

  if (PlainLine(read) && WordCount(read) <= kWordListCapacity) {
    Check(Joined(list.words, " ") == UpperCase(read));
    Check(Joined(kept, " ") == read);
  }
  const std::string_view wide = text.substr(0, kScratchMax);
  if (PlainLine(wide) && WordCount(wide) <= 10 &&
      std::ranges::all_of(upper, [](const std::string& w) { return w.size() < kCommandLineMax; }))
    Check(Joined(upper, " ") == UpperCase(wide));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckVerb(text);
  CheckWords(text);
  for (uint8_t n = 0; n < 4; ++n) Check(ExtractWord(n, text, kPathSeparators).size() <= kScratchMax);
  return 0;
}
