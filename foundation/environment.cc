// Environment and the Windows directories.
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/windows.h"

namespace {

// 145 bytes including the NUL leave room for at most 144 characters.
constexpr size_t kSystemDirectoryBuffer = 145;  // room for the text and its NUL

// Case folds for ASCII letters only; any other byte must match exactly.
bool SameNameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// The first entry whose name matches wins. Entries without '=' are skipped. The value starts after
// the first '=', so it may itself contain '='.
std::optional<std::string> EnvironmentValue(std::string_view name) {
  for (const std::string& entry : GetDOSEnvironment()) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    if (SameNameIgnoringAsciiCase(std::string_view(entry).substr(0, equals), name)) {
      return Limit(std::string_view(entry).substr(equals + 1), kScratchMax);
    }
  }
  return std::nullopt;
}

std::string WindowsDirectory() { return Limit(GetWindowsDirectory(), kScratchMax); }

std::string SystemDirectory() { return Limit(GetSystemDirectory(), kSystemDirectoryBuffer - 1); }
