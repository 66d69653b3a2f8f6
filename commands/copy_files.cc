#include "commands/copy_files.h"

#include <string>
#include <vector>

#include "commands/copy_engine.h"
#include "commands/copy_reports.h"
#include "commands/copy_search.h"
#include "commands/program_interface.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr std::string_view kNoSuchFiles = " I cannot any file of the above description ";

bool ConfirmMove(ProgramInterface& program, const std::string& source, const std::string& target) {
  const ReportId question = FileNamePart(source) == "*.*" ? ReportId::kMoveAllQuestion
                                                           : ReportId::kMoveSomeQuestion;
  return program.Confirm(question, InQuoteMarks(source), target);
}

// When a source finds nothing, its directory part may be a directory alias. Returns
// the files found there (and the source rewritten into the alias directory), or
// nothing after reporting.
std::vector<std::string> FindFilesThroughAlias(ProgramInterface& program, std::string& source) {
  std::string alias = ReadSetting(DirectoryPart(source), program.SettingsPath());
  if (!DirectoryExists(alias)) {
    program.Beep();
    if (!alias.empty()) {
      program.ShowBox(alias, "This ALIAS directory does not exist", BoxIcon::kExclamation);
    } else {
      program.ShowBox(Trim(source), kNoSuchFiles, BoxIcon::kExclamation);
    }
    return {};
  }
  source = AddBackslash(alias) + FileNamePart(source);
  std::vector<std::string> names = FindPlainFiles(Trim(source));
  if (names.empty()) program.Report(ReportId::kCopyNoneThroughAlias, Trim(source));
  return names;
}

}  // namespace

uint16_t CopyFiles(ProgramInterface& program, std::string_view source_in,
                   std::string_view target_in, bool move) {
  std::string source = Limit(source_in, kCommandLineMax);
  std::string target = Limit(target_in, kCommandLineMax);
  uint16_t count = 0;
  if (move && !ConfirmMove(program, source, target)) return 0;
  // The names as the copy goes on to use them: a "." source or a blank target has
  // been made a directory by now.
  program.Report(move ? ReportId::kMoveWindow : ReportId::kCopyWindow, source, target);

  std::vector<std::string> names = FindPlainFiles(Trim(source));
  if (names.empty()) names = FindFilesThroughAlias(program, source);
  if (!names.empty()) program.Report(ReportId::kCopyFilesFound);

  const std::string directory = DirectoryPart(source);
  for (const std::string& found : names) {
    const std::string name = directory.empty() ? found : AddBackslash(directory) + found;
    if (!directory.empty() && Trim(target).empty()) target = CurrentDirectory();
    if (!CopyFileWithVariant(program, program.Settings().FileCopy, name, target)) continue;
    ++count;
    if (move) {
      // A moved link is removed as a link: what it points to keeps its attributes.
      // Errors are ignored: the count is of the files copied, and each copy is whole.
      if (!DosIsHostLink(name)) (void)DosSetFAttr(name, kAttrArchive);
      (void)DosErase(name);
    }
  }
  return count;
}
