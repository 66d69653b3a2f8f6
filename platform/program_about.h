// --help and --version, the GNU way: answered when one of them is a program's only
// argument, before anything else starts (no machine, no console).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ProgramAbout {
  std::string_view name;   // the command's name, "hoxnuv"
  std::string_view usage;  // the whole --help text, ending in a newline
};

// When the only argument is "--help" or "--version", writes the usage or the version
// line to standard output and gives the exit status (0, or 1 when the text could not
// be written). Any other arguments give nothing and the program goes on.
[[nodiscard]] std::optional<int> AnswerAboutRequest(int argc, const char* const* argv,
                                                    const ProgramAbout& about);

// "hoxnuv (nuv) 6.30": the --version line without its newline.
[[nodiscard]] std::string VersionLine(std::string_view name);
