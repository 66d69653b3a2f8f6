// --help and --version for both programs.
#include "platform/program_about.h"

#include <cstdio>
#include <string>

#ifndef NUV_VERSION
#error "the build defines NUV_VERSION"
#endif

std::string VersionLine(std::string_view name) {
  return std::string(name) + " (nuv) " + NUV_VERSION;
}

std::optional<int> AnswerAboutRequest(int argc, const char* const* argv,
                                      const ProgramAbout& about) {
  if (argc != 2) return std::nullopt;
  const std::string_view argument = argv[1];
  std::string text;
  if (argument == "--help") {
    text = about.usage;
  } else if (argument == "--version") {
    text = VersionLine(about.name) + "\n";
  } else {
    return std::nullopt;
  }
  // A full disk or a closed pipe must not pass for success.
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}
