// WINRUN and WINLOAD: the programs that WIN.INI [windows] run= and load= start.
#include <cstddef>
#include <limits>
#include <string>

#include "commands/windows_settings.h"
#include "foundation/text.h"
#include "platform/windows.h"

namespace {

// The whole value, however long: a value cut here would be written back cut.
constexpr size_t kWholeValue = std::numeric_limits<size_t>::max();

}  // namespace

void EditWinIniKey(ProgramInterface& program, std::string_view key_name, std::string_view rest) {
  const std::string key = UpperCase(key_name);
  std::string value = Trim(rest);
  const std::string current = UpperCase(GetProfileString("WINDOWS", key, "", kWholeValue));
  if (value.empty()) {
    program.ReportTwoLines("WIN.INI Windows " + key, key + "=" + current, BoxIcon::kInformation);
    return;
  }
  if (value.front() == '+') {  // the programs are added to the present list
    const std::string added = Trim(std::string_view(value).substr(1));
    value = current.empty() || added.empty() ? current + added : current + " " + added;
  }
  if (value == "NIL") value.clear();
  if (!WriteProfileString("WINDOWS", key, value)) {
    program.Beep();
    program.ReportTwoLines("WIN.INI Windows " + key,
                           "I cannot write this value to WIN.INI! Nothing was changed.");
    return;
  }
  program.ReportTwoLines("New WIN.INI Windows " + key, key + "=" + value, BoxIcon::kInformation);
}
