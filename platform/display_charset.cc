// Builds the Unicode tables of the two 8-bit sets from the platform's conversions.
#include "platform/display_charset.h"

#include <cwchar>
#include <string>

#include "platform/windows.h"

namespace {

// The first code point of a UTF-8 text; U+FFFD when there is none.
wchar_t FirstCodePoint(const std::string& utf8) {
  if (utf8.empty()) return 0xFFFD;
  auto byte = [&](size_t i) { return static_cast<uint8_t>(utf8[i]); };
  uint8_t lead = byte(0);
  if (lead < 0x80) return lead;
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (utf8.size() < static_cast<size_t>(more) + 1) return 0xFFFD;
  uint32_t code = lead & (0x3F >> more);
  for (int i = 1; i <= more; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return static_cast<wchar_t>(code);
}

DisplayCharset Build(std::string (*to_utf8)(std::string_view)) {
  DisplayCharset charset;
  for (int code = 0; code < 256; ++code) {
    wchar_t wide = code < 32 ? L' ' : FirstCodePoint(to_utf8(std::string(1, static_cast<char>(code))));
    if (code >= 32 && code < 127) wide = static_cast<wchar_t>(code);
    // Control codes would move the terminal's cursor: show them as a mark instead.
    if (wide < 32 || (wide >= 127 && wide < 160)) wide = code == 127 ? 0x2302 : L'?';
    charset.to_wide[code] = wide;
    if (code >= 0x7F && wide != L'?' && wide != 0xFFFD) charset.from_wide.emplace(wide, static_cast<uint8_t>(code));
  }
  return charset;
}

}  // namespace

const DisplayCharset& AnsiCharset() {
  static const DisplayCharset charset = Build(&AnsiToUtf8);
  return charset;
}

const DisplayCharset& OemCharset() {
  static const DisplayCharset charset = Build(&OemToUtf8);
  return charset;
}

std::wstring WideFromAnsi(std::string_view ansi) {
  std::string utf8 = AnsiToUtf8(ansi);
  std::wstring wide(utf8.size() + 1, L'\0');
  std::mbstate_t state{};
  const char* source = utf8.c_str();
  size_t n = std::mbsrtowcs(wide.data(), &source, wide.size(), &state);
  if (n == static_cast<size_t>(-1)) return std::wstring(ansi.begin(), ansi.end());
  wide.resize(n);
  return wide;
}
