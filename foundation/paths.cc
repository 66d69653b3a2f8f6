// Taking file names and paths apart; pure text, no file system.
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

// The longest name FileNamePart gives back.
constexpr size_t kFileNamePartMax = 64;
// The longest extension ExtensionPart gives back.
constexpr size_t kExtensionMax = 3;

}  // namespace

// Every '/' becomes '\', wherever it stands; the length is kept.
std::string BackslashSeparators(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  return result;
}

// Cut after the last NUL, colon or separator: "C:EDIT.COM" and "C:\DOS\EDIT.COM" both give
// "EDIT.COM", and a name with none of them gives itself.
std::string FileNamePart(std::string_view path) {
  path = path.substr(0, kScratchMax);
  const size_t last = path.find_last_of(kPathSeparators);
  const std::string_view name = last == std::string_view::npos ? path : path.substr(last + 1);
  return Limit(name, kFileNamePartMax);
}

std::string DirectoryPart(std::string_view path_in) {
  const std::string normal = BackslashSeparators(path_in.substr(0, kScratchMax));
  std::string_view path = normal;
  const size_t last = path.find_last_of(kPathSeparators);
  if (last == std::string_view::npos) return "";
  if (last == 0) return std::string(path.substr(0, 1));  // "\FILE" gives "\"
  // "C:\DOS\EDIT.COM" gives "C:\DOS", but a root keeps its backslash: "C:\".
  if (path[last] == '\\' && path[last - 1] != ':') return std::string(path.substr(0, last));
  // The last separator is a colon or a root's backslash, and it stays: "C:FILE" gives "C:", and
  // "C:\FILE" gives "C:\".
  return std::string(path.substr(0, last + 1));
}

// Nothing is added to an empty path, to one ending in '\' or ':' (so "C:" stays relative to that
// drive's current directory), or to one already 255 long; "C:\DOS" gives "C:\DOS\".
std::string AddBackslash(std::string_view path) {
  std::string result = BackslashSeparators(Limit(path, kScratchMax));
  if (!result.empty() && result.back() != '\\' && result.back() != ':' &&
      result.size() < kScratchMax) {
    result += '\\';
  }
  return result;
}

bool HasExtension(std::string_view name, size_t& dot_position) {
  name = name.substr(0, kScratchMax);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    dot_position = 0;
    return false;
  }
  // 1-based: for "README.TXT" the dot at index 6 gives 7, so substr(dot) is the bare extension and
  // substr(0, dot) keeps the dot.
  dot_position = dot + 1;
  // A dot followed by a separator belongs to a directory name, as in "C:\V1.0\README";
  // dot_position stays set though the answer is false.
  return name.find_first_of("\\/", dot) == std::string_view::npos;
}

std::string ForceExtension(std::string_view name, std::string_view extension) {
  size_t dot = 0;
  std::string result;
  if (HasExtension(name, dot)) {
    // The kept part ends with the dot, so "README.TXT" with "BAK" gives "README.BAK".
    result = std::string(name.substr(0, dot)) + std::string(extension);
  } else {
    result = std::string(name) + "." + std::string(extension);
  }
  LimitInPlace(result, kScratchMax);
  return result;
}

std::string ExtensionPart(std::string_view name) {
  size_t dot = 0;
  if (!HasExtension(name, dot)) return "";
  return Limit(name.substr(dot), kExtensionMax);
}

bool HasWildcards(std::string_view text) {
  return text.find_first_of(kWildcards) != std::string_view::npos;
}
