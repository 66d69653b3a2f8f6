// Declared maximum lengths of the system's texts and tables, and the one helper that
// applies them: a text assigned to a shorter variable keeps its first characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kCommandLineMax = 79;   // command lines, paths, setting values
inline constexpr size_t kWordMax = 100;         // one word of a WordList
inline constexpr size_t kDispatchLineMax = 128; // the dispatcher's line
inline constexpr size_t kScratchMax = 255;      // scratch texts
inline constexpr size_t kWordListCapacity = 20;
inline constexpr size_t kShownTextLineMax = 100;   // a line shown by TYPE
inline constexpr size_t kTypedTextLineMax = 120;   // a line typed for COPY CON
inline constexpr size_t kTypedTextLinesMax = 100;  // lines COPY CON collects
inline constexpr size_t kVolumeLabelMax = 11;      // a drive's volume label
inline constexpr size_t kProgramCommandMax = 128;  // a started program's name and command line

// The first `max` characters of `text`.
inline std::string Limit(std::string_view text, size_t max) {
  return std::string(text.substr(0, max));
}
// Cuts `text` in place to at most `max` characters.
inline void LimitInPlace(std::string& text, size_t max) {
  if (text.size() > max) text.resize(max);
}
