// Trimming and case conversion with the national letters of code page 437.
#include <array>
#include <cstdint>

#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

using CaseTable = std::array<uint8_t, 256>;

// Accented small letters without a capital of their own become the plain capital.
constexpr CaseTable MakeUpperTable() {
  // Starts from the identity, so bytes without a case, such as digits and graphics, map to
  // themselves.
  CaseTable table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<uint8_t>(c - 'a' + 'A');
  // Each pair maps a small letter to its own capital, or to the plain ASCII capital when it has
  // none; these entries overwrite the identity.
  constexpr uint8_t kNational[][2] = {
      {0x81, 0x9A}, {0x82, 0x90}, {0x83, 'A'}, {0x84, 0x8E}, {0x85, 'A'}, {0x86, 0x8F},
      {0x87, 0x80}, {0x88, 'E'},  {0x89, 'E'}, {0x8A, 'E'},  {0x8B, 'I'}, {0x8C, 'I'},
      {0x8D, 'I'},  {0x91, 0x92}, {0x93, 'O'}, {0x94, 0x99}, {0x95, 'O'}, {0x96, 'U'},
      {0x97, 'U'},  {0x98, 'Y'},  {0xA0, 'A'}, {0xA1, 'I'},  {0xA2, 'O'}, {0xA3, 'U'},
      {0xA4, 0xA5}, {0xA6, 'A'},  {0xA7, 'O'},
  };
  for (const auto& pair : kNational) table[pair[0]] = pair[1];
  return table;
}

// Only letters with a capital of their own map back, so a letter that upper-cases to a plain
// capital lower-cases to the plain small letter and loses its mark.
constexpr CaseTable MakeLowerTable() {
  CaseTable table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<uint8_t>(c - 'A' + 'a');
  constexpr uint8_t kNational[][2] = {
      {0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
      {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4},
  };
  for (const auto& pair : kNational) table[pair[0]] = pair[1];
  return table;
}

// Built at compile time; both tables are fixed for the life of the process.
constexpr CaseTable kUpper = MakeUpperTable();
constexpr CaseTable kLower = MakeLowerTable();

// Every byte up to the blank counts, so NUL, tab, CR and LF are trimmed, while bytes from 127 up
// are kept.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

// The text is cut to 255 first, so blanks beyond that are never looked at.
std::string Trim(std::string_view text) {
  text = text.substr(0, kScratchMax);
  size_t first = 0;
  size_t end = text.size();
  while (first < end && IsBlankOrControl(text[first])) ++first;
  while (end > first && IsBlankOrControl(text[end - 1])) --end;
  return std::string(text.substr(first, end - first));
}

// Indexed as unsigned char, so bytes from 0x80 up reach the national entries and never a negative
// index.
char UpCaseChar(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

char LoCaseChar(char c) { return static_cast<char>(kLower[static_cast<unsigned char>(c)]); }

// Cut to 255 before converting; each byte maps to exactly one byte, so the length is otherwise
// kept.
std::string UpperCase(std::string_view text) {
  std::string result = Limit(text, kScratchMax);
  for (char& c : result) c = UpCaseChar(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result = Limit(text, kScratchMax);
  for (char& c : result) c = LoCaseChar(c);
  return result;
}
