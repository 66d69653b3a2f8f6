/*
 * Builds the filled-in report text one character at a time: "%1" and "%2" become the given texts,
 * "%n1" and "%n2" their file-name parts, and any other "%" stays as written.
 */
#include "commands/report_id.h"

#include "foundation/text.h"

std::string ExpandReportText(std::string_view text, std::string_view first,
                             std::string_view second) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    // A "%n" at the very end of the text keeps both characters, because `which` is then 'n'.
    const bool name_part = text[i + 1] == 'n' && i + 2 < text.size();
    const char which = name_part ? text[i + 2] : text[i + 1];
    if (which != '1' && which != '2') {
      out += text[i];
      continue;
    }
    const std::string_view value = which == '1' ? first : second;
    out += name_part ? FileNamePart(value) : std::string(value);
    i += name_part ? 2 : 1;
  }
  return out;
}
