// The command-line splitters: verb and rest, and the WordList of at most 20 words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Up to 20 words of at most 100 characters; words[0] is word 1.
struct WordList {
  std::vector<std::string> words;
  size_t Count() const { return words.size(); }
  // Word n (1-based); "" when there are fewer words.
  std::string Word(size_t n) const { return n >= 1 && n <= words.size() ? words[n - 1] : std::string(); }
};

// verb: the first word upper-cased; rest: the remainder upper-cased and trimmed.
void SplitVerb(std::string_view text, std::string& verb, std::string& rest);
void SplitVerbKeepCase(std::string_view text, std::string& verb, std::string& rest);
// Upper-cased words of the first 79 characters, blanks only separate, at most 20.
WordList SplitWords(std::string_view text);
