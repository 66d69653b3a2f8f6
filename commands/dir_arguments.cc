/*
 * Holds the DIR help text once and derives, at compile time, the copy without the wide-format
 * line; the listing argument puts the all-files pattern before anything that does not begin with a
 * name.
 */
#include "commands/dir_arguments.h"

#include <array>
#include <iterator>

namespace {

constexpr std::string_view kDirHelp[] = {
    "Displays a list of files and subdirectories in a directory.",
    "",
    "DIR [drive:][path][filename] [/O[[:]sortorder]] [/S] [/L]",
    "",
    "[drive:][path][filename]",
    "      Specifies drive, directory, and/or files to list.",
    "/W    Uses wide list format.",
    "/O    List by files in sorted order.",
    "sortorder",
    "        N  By name (default)  S  By size (smallest first)",
    "        E  By extension       D  By date & time (earliest first)",
    "/S    Displays files in specified directory and all subdirectories.",
    "/L    Uses lowercase.",
};
// Index of the "/W" line in kDirHelp, counting from zero; it must follow that line if the text
// changes, or another line is dropped.
constexpr size_t kWideLine = 6;

// The same text without the wide-format line.
constexpr auto kDirHelpWithoutWide = [] {
  std::array<std::string_view, std::size(kDirHelp) - 1> lines{};
  size_t out = 0;
  for (size_t i = 0; i < std::size(kDirHelp); ++i) {
    if (i != kWideLine) lines[out++] = kDirHelp[i];
  }
  return lines;
}();

}  // namespace

std::span<const std::string_view> DirHelpLines(bool with_wide) {
  if (with_wide) return kDirHelp;
  return kDirHelpWithoutWide;
}

std::string ListingArgument(std::string_view rest) {
  if (rest.empty()) return "*.*";
  if (rest.front() == '>') return "*.* " + std::string(rest);
  // A switch gets two spaces after the pattern and a redirection one, so "/S" becomes "*.*  /S".
  if (rest.front() == '/') return "*.*  " + std::string(rest);
  return std::string(rest);
}
