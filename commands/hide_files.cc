// HIDE, CONCEAL, UNHIDE, REVEAL: every matching entry gets exactly Hidden and Archive,
// or exactly Archive.
#include <cstdint>
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {
struct HideVariant {
  std::string_view error_title;
  std::string_view error_text;
  uint8_t attributes;  // what every entry found is given
  std::string_view report;
};

constexpr HideVariant kHide = {"HIDE FILE ERROR",
                               " No file name supplied! Which file(s) do I hide? ",
                               kAttrHidden | kAttrArchive, " File(s) Now Hidden "};
constexpr HideVariant kReveal = {"REVEAL FILE ERROR",
                                 " No file name supplied! Which file(s) do I restore? ",
                                 kAttrArchive, " File(s) now restored to normal "};

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

void SetMatchingEntries(ProgramInterface& program, std::string_view argument,
                        const HideVariant& variant) {
  const std::string pattern = Limit(Trim(argument), kCommandLineMax);
  if (pattern.empty()) {
    program.Beep();
    program.ReportTwoLines(variant.error_title, variant.error_text);
    return;
  }
  const std::string directory = AddBackslash(DirectoryPart(pattern));
  uint16_t count = 0;
  SearchRec rec;
  for (int result = DosFindFirst(pattern, kAttrAnyFile, rec); result == kDosOk;
       result = DosFindNext(rec)) {
    ++count;  // every entry found counts, "." and ".." included
    // "." and ".." name the directory itself and its parent, which the pattern did
    // not name: hiding them would hide the directory the user is in and the one above.
    if (IsDotEntry(rec.name)) continue;
    // Errors are ignored: the count is of the entries found, not of those changed.
    (void)DosSetFAttr(directory + rec.name, variant.attributes);
  }
  if (!program.Settings().BatchRunning) {
    program.WriteLine(" " + std::to_string(count) + std::string(variant.report));
  }
}
}  // namespace

void HideFiles(ProgramInterface& program, std::string_view pattern) {
  SetMatchingEntries(program, pattern, kHide);
}

void RevealFiles(ProgramInterface& program, std::string_view pattern) {
  SetMatchingEntries(program, pattern, kReveal);
}
