// ATTRIB: shows the attributes of one file, or changes them on every file that
// matches a pattern.
#include <string>
#include <vector>

#include "commands/attrib.h"
#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {
constexpr uint8_t kFilesOnly = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

// The argument's words: split at blanks, at most 20 of at most 79 characters.
std::vector<std::string> ArgumentWords(std::string_view argument) {
  std::vector<std::string> words;
  size_t position = 0;
  while (words.size() < kWordListCapacity) {
    position = argument.find_first_not_of(' ', position);
    if (position == std::string_view::npos) break;
    size_t end = argument.find(' ', position);
    if (end == std::string_view::npos) end = argument.size();
    words.push_back(Limit(argument.substr(position, end - position), kCommandLineMax));
    position = end;
  }
  return words;
}

// The attributes in the program's wording, or NONE; `read_only` names the word for
// ReadOnly.
std::string AttributesText(ProgramInterface& program, uint8_t attributes, ReportId read_only) {
  std::string text =
      AttributeListText(attributes, program.Wording(ReportId::kAttribGap), program.Wording(read_only));
  return Trim(text).empty() ? "NONE" : text;
}

void ShowAttributes(ProgramInterface& program, std::string_view argument,
                    const std::string& typed_name) {
  if (HasWildcards(typed_name)) {
    program.Beep();
    program.ReportTwoLines("ATTRIB " + std::string(argument),
                           "No wilcards when requesting for attributes");
    return;
  }
  std::string full_name = typed_name;
  uint8_t attributes = 0;
  if (!FileExists(full_name) || DosGetFAttr(full_name, attributes) != kDosOk) {
    program.Beep();
    program.ReportTwoLines("Error", "I cannot find " + typed_name);
    return;
  }
  program.Report(ReportId::kAttribCurrent, typed_name,
                 AttributesText(program, attributes, ReportId::kAttribReadOnlyCurrent));
}

// Changes every file matching `pattern`; the report shows the last file's attributes.
void ChangeMatchingFiles(ProgramInterface& program, const std::vector<std::string>& words) {
  AttributeOperators operators;
  // A word that is no operator word changes nothing and is passed over.
  for (size_t i = 0; i + 1 < words.size(); ++i) (void)ReadOperatorWord(words[i], operators);
  const std::string pattern = Trim(words.back());
  SearchRec rec;
  if (DosFindFirst(pattern, kFilesOnly, rec) != kDosOk) {
    program.Beep();
    program.ReportTwoLines(pattern, " I cannot any file of the above description ");
    return;
  }
  const std::string directory = AddBackslash(DirectoryPart(pattern));
  uint8_t last = 0;
  do {
    const std::string path = directory + rec.name;
    uint8_t attributes = rec.attr;
    (void)DosGetFAttr(path, attributes);  // on failure the search's attributes stand
    last = ApplyAttributeOperators(attributes, operators);
    // Errors are ignored: the report below shows what the file holds afterwards.
    (void)DosSetFAttr(path, last);
    (void)DosGetFAttr(path, last);  // a file gone meanwhile keeps the value asked for
  } while (DosFindNext(rec) == kDosOk);
  program.Report(ReportId::kAttribNew, pattern,
                 AttributesText(program, last, ReportId::kAttribReadOnlyNew));
}
}  // namespace

void ChangeAttributes(ProgramInterface& program, std::string_view argument) {
  std::string trimmed = Trim(argument);
  if (trimmed.empty()) {
    program.Report(ReportId::kAttribSyntax);
    return;
  }
  std::vector<std::string> words = ArgumentWords(trimmed);
  if (words.size() == 1) {
    ShowAttributes(program, trimmed, words.back());
  } else {
    ChangeMatchingFiles(program, words);
  }
}
