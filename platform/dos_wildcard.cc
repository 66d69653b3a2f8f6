// DOS wildcard matching over the 11-character entry form.
#include "platform/dos_wildcard.h"

namespace {

void FillPart(std::string_view part, char* out, size_t width) {
  size_t i = 0;
  for (char c : part) {
    if (i == width) break;
    if (c == '*') {
      while (i < width) out[i++] = '?';
      break;
    }
    out[i++] = c;
  }
  while (i < width) out[i++] = ' ';
}

}  // namespace

FcbName ToFcbName(std::string_view name) {
  FcbName fcb;
  fcb.fill(' ');
  if (name == "." || name == "..") {
    for (size_t i = 0; i < name.size(); ++i) fcb[i] = '.';
    return fcb;
  }
  // Without a dot, npos hands the whole name to the name part, and the extension stays all blanks.
  size_t dot = name.find('.');
  FillPart(name.substr(0, dot), fcb.data(), 8);
  if (dot != std::string_view::npos) FillPart(name.substr(dot + 1), fcb.data() + 8, 3);
  return fcb;
}

bool FcbMatches(const FcbName& pattern, const FcbName& name) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

bool WildcardMatches(std::string_view pattern, std::string_view name) {
  return FcbMatches(ToFcbName(pattern), ToFcbName(name));
}
