// The console's 8-bit character sets as Unicode: Windows-1252 (the ANSI set) or code
// page 437 (the OEM set, shown with the OEM font).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct DisplayCharset {
  wchar_t to_wide[256] = {};
  std::unordered_map<wchar_t, uint8_t> from_wide;

  // The 8-bit code for a typed character; '?' when the set has none.
  uint8_t FromWide(wchar_t c) const {
    if (c < 0x80) return static_cast<uint8_t>(c);
    auto found = from_wide.find(c);
    return found == from_wide.end() ? '?' : found->second;
  }
};

const DisplayCharset& AnsiCharset();
const DisplayCharset& OemCharset();

// An ANSI text (captions, box lines) as wide characters for the terminal, through the
// locale's multibyte set; byte for byte when the locale cannot take it.
std::wstring WideFromAnsi(std::string_view ansi);
