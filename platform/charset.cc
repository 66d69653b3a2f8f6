// Character-set conversions between the system's ANSI set (Windows-1252), the DOS
// OEM set (code page 437) and the host's UTF-8, through iconv. A character without a
// counterpart in the target set becomes '?'. Pure ASCII texts are returned as they
// are, which keeps the common case free of conversion work.
#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/windows.h"

namespace {

constexpr const char* kAnsiSet = "WINDOWS-1252";
constexpr const char* kOemSet = "CP437";
constexpr const char* kUtf8Set = "UTF-8";

bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Length of the UTF-8 character at `text` (1 for a stray or broken byte), so an
// unconvertible character is skipped whole and replaced by a single '?'.
size_t Utf8CharacterLength(const char* text, size_t left) {
  unsigned char lead = static_cast<unsigned char>(text[0]);
  size_t expected = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                    : lead >= 0xF0 && lead < 0xF5 ? 4 : 1;
  size_t length = 1;
  while (length < expected && length < left &&
         (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

// One open conversion descriptor per direction, kept for the life of the process.
class Converter {
 public:
  Converter(const char* to, const char* from, bool from_utf8)
      : cd_(iconv_open(to, from)), from_utf8_(from_utf8) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view input) {
    if (IsAscii(input)) return std::string(input);
    if (!Usable()) return Fallback(input);
    std::string out;
    out.reserve(input.size() * 2 + 4);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    char* in_ptr = const_cast<char*>(input.data());
    size_t in_left = input.size();
    char buffer[256];
    while (in_left > 0) {
      char* out_ptr = buffer;
      size_t out_left = sizeof buffer;
      size_t result = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
      out.append(buffer, static_cast<size_t>(out_ptr - buffer));
      if (result != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: an input character with no counterpart, or a cut sequence.
      size_t skip = from_utf8_ ? Utf8CharacterLength(in_ptr, in_left) : 1;
      in_ptr += skip;
      in_left -= skip;
      out.push_back('?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Without iconv support for the sets, keep ASCII and mark the rest.
  static std::string Fallback(std::string_view input) {
    std::string out;
    for (unsigned char c : input) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
  }

  iconv_t cd_;
  bool from_utf8_;
};

Converter& AnsiToOemConverter() {
  static Converter converter(kOemSet, kAnsiSet, false);
  return converter;
}
Converter& OemToAnsiConverter() {
  static Converter converter(kAnsiSet, kOemSet, false);
  return converter;
}
Converter& AnsiToUtf8Converter() {
  static Converter converter(kUtf8Set, kAnsiSet, false);
  return converter;
}
Converter& Utf8ToAnsiConverter() {
  static Converter converter(kAnsiSet, kUtf8Set, true);
  return converter;
}
Converter& OemToUtf8Converter() {
  static Converter converter(kUtf8Set, kOemSet, false);
  return converter;
}
Converter& Utf8ToOemConverter() {
  static Converter converter(kOemSet, kUtf8Set, true);
  return converter;
}

}  // namespace

std::string AnsiToOem(std::string_view ansi) { return AnsiToOemConverter().Convert(ansi); }
std::string OemToAnsi(std::string_view oem) { return OemToAnsiConverter().Convert(oem); }
std::string AnsiToUtf8(std::string_view ansi) { return AnsiToUtf8Converter().Convert(ansi); }
std::string Utf8ToAnsi(std::string_view utf8) { return Utf8ToAnsiConverter().Convert(utf8); }
std::string OemToUtf8(std::string_view oem) { return OemToUtf8Converter().Convert(oem); }
std::string Utf8ToOem(std::string_view utf8) { return Utf8ToOemConverter().Convert(utf8); }
