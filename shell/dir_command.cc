/*
 * Runs DIR and its variants. A "/?" argument prints the fixed help text. Anything else is turned
 * into a file pattern by ListingArgument and handed to ListDirectory, with DIR/W first setting the
 * wide-listing flag in the command context.
 */
#include "shell/dir_command.h"

#include "commands/command_context.h"
#include "commands/file_commands.h"
#include "foundation/console.h"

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

}  // namespace

std::string ListingArgument(std::string_view rest) {
  if (rest.empty()) return "*.*";
  // For example, ">LIST.TXT" becomes "*.* >LIST.TXT" and "/S" becomes "*.*  /S". Only the first
  // character is tested, so "X /S" passes through unchanged.
  if (rest.front() == '>') return "*.* " + std::string(rest);
  if (rest.front() == '/') return "*.*  " + std::string(rest);
  return std::string(rest);
}

void DirCommand(const CommandCall& call) {
  if (call.rest == "/?") {
    for (std::string_view line : kDirHelp) ConsoleWriteLine(line);
    return;
  }
  if (call.verb == "DIR/W") Context().WideListing = true;
  ListDirectory(ListingArgument(call.rest));
}
