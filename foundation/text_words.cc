// Picking words out of a text.
#include "foundation/limits.h"
#include "foundation/text.h"

// Words are 1-based and a run of delimiters counts as one separator, so ExtractWord(2, "KEY =
// VALUE", " =") gives "VALUE"; n = 0 or n beyond the last word gives "".
std::string ExtractWord(uint8_t n, std::string_view text, std::string_view delimiters) {
  text = text.substr(0, kScratchMax);
  size_t position = 0;
  for (uint8_t count = 1; position < text.size(); ++count) {
    // Leading delimiters are skipped; when only delimiters remain there is no further word.
    const size_t start = text.find_first_not_of(delimiters, position);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(delimiters, start);
    if (end == std::string_view::npos) end = text.size();
    if (count == n) return std::string(text.substr(start, end - start));
    position = end;
  }
  return "";
}

namespace {

// Splits at blanks only; every word is trimmed and empty ones are dropped.
std::vector<std::string> SplitAtBlanks(std::string_view text, size_t max_words,
                                       size_t word_max, bool upper) {
  std::vector<std::string> words;
  size_t position = 0;
  // The <= lets a text ending in a blank, or an empty text, take one more empty piece, which is
  // dropped; max_words counts only the kept words.
  while (position <= text.size() && words.size() < max_words) {
    size_t end = text.find(' ', position);
    if (end == std::string_view::npos) end = text.size();
    std::string word = Trim(text.substr(position, end - position));
    if (upper) word = UpperCase(word);
    LimitInPlace(word, word_max);
    word = Trim(word);  // the cut may end the word on a control character
    if (!word.empty()) words.push_back(std::move(word));
    // Past the blank; after the last piece end equals the size, so position passes it and the loop
    // ends.
    position = end + 1;
  }
  return words;
}

constexpr size_t kUpperWordsCapacity = 10;

}  // namespace

// All 255 characters are split, each word upper-cased and then cut to 79, and any word past the
// tenth is ignored.
std::vector<std::string> SplitUpperWords(std::string_view text) {
  return SplitAtBlanks(text.substr(0, kScratchMax), kUpperWordsCapacity, kCommandLineMax,
                       /*upper=*/true);
}

// Case is kept, and at most 20 words are taken from the first 79 characters: "copy A.TXT b" gives
// "copy", "A.TXT" and "b".
std::vector<std::string> SplitWordsKeepCase(std::string_view text) {
  return SplitAtBlanks(text.substr(0, kCommandLineMax), kWordListCapacity, kWordMax,
                       /*upper=*/false);
}
