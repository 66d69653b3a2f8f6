// Creates the missing levels of a directory path, one level at a time.
#include <string>
#include <vector>

#include "commands/tree_engine.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

inline constexpr size_t kMaxSeparators = 30;
inline constexpr size_t kComponentMax = 13;

// The levels of `path` in order. The first level keeps the separator that ends it
// ("C:\" of C:\BACK\SUB); a path that starts at the root keeps that root in front of
// its first level ("\BACK"), so the levels are made on the current drive's root and
// not below the current directory.
std::vector<std::string> PathLevels(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  if (!path.empty() && path.back() == '\\') path.pop_back();
  std::vector<std::string> levels;
  if (path.find('\\') == std::string::npos) return levels;  // nothing to build
  std::string level;
  size_t separators = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (c != '\\' || separators >= kMaxSeparators) {
      level += c;
      continue;
    }
    ++separators;
    if (i == 0) {
      level.assign(1, '\\');
    } else if (levels.empty() && path[0] != '\\') {
      levels.push_back(Limit(level + c, kComponentMax));
      level.clear();
    } else {
      levels.push_back(Limit(level, kComponentMax));
      level.clear();
    }
  }
  levels.push_back(Limit(level, kComponentMax));
  return levels;
}

}  // namespace

void MakeDirectoryPath(std::string_view path) {
  std::string partial;
  for (const std::string& level : PathLevels(std::string(path))) {
    partial = AddBackslash(partial) + level;
    std::string probe = partial;
    if (DirectoryExists(probe)) continue;
    // A relative first level keeps its separator ("REL\"), which DOS will not make.
    std::string level_path = partial;
    if (level_path.size() > 1 && level_path.back() == '\\' && level_path[level_path.size() - 2] != ':') {
      level_path.pop_back();
    }
    (void)DosMkDir(level_path);  // a level that fails stays missing; its copies report
  }
}
