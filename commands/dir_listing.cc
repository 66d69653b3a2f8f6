// DIR: one directory's subdirectories and files, sorted, paged or written to a file,
// with the entry count, total size, free space and volume label.
#include <optional>
#include <string>

#include "commands/dir_output.h"
#include "commands/dir_place.h"
#include "commands/dir_switches.h"
#include "commands/dir_tables.h"
#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/tree_engine.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"

namespace {

// Every entry but the volume label: files and directories, hidden and system ones too.
inline constexpr uint8_t kDirSearchMask =
    kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrDirectory | kAttrArchive;

void CollectEntries(DirTables& tables, SearchRec& entry, const DirSwitches& switches) {
  int rc = kDosOk;
  do {
    AddDirEntry(tables, entry, switches);
    rc = DosFindNext(entry);
  } while (rc == kDosOk);
}

}  // namespace

void ListDirectory(ProgramInterface& program, std::string_view argument) {
  program.ShowWaitCursor();
  DirListing listing;
  if (!ReserveDirTables(listing.tables)) {
    program.ShowArrowCursor();
    program.Report(ReportId::kDirNoMemory);
    return;
  }
  std::string text = Trim(Limit(argument, kCommandLineMax));
  if (std::string full = text; DirectoryExists(full)) text = full;
  const WordList words{SplitWordsKeepCase(text)};
  const std::string spec = Limit(words.Word(1), kCommandLineMax);
  DirSwitches switches = ReadDirSwitches(words);
  if (switches.wide) program.Settings().WideListing = true;
  switches.wide = program.Settings().WideListing;

  // Every way out of DIR comes back to this directory.
  CurrentDirectoryGuard guard(spec);
  std::optional<DirPlace> place = ChooseDirPlace(spec);
  if (!place) {
    guard.Restore();
    program.ShowArrowCursor();
    program.Report(ReportId::kDirCannotBeFound, spec);
    return;
  }
  listing.bytes_free = DosDiskFree(0);

  if (switches.subdirectories) {
    program.WriteLine(Trim(place->header));
    program.Write("Please wait ... ");
    program.ShowArrowCursor();
    // The shell goes on whether or not the user ended the walk with ESC.
    static_cast<void>(TreeOperation(program, place->pattern, "", ""));
    return;
  }

  SearchRec entry;
  if (DosFindFirst(place->pattern, kDirSearchMask, entry) != kDosOk) {
    guard.Restore();
    if (std::string full = spec; DirectoryExists(full)) {
      program.ShowArrowCursor();
      program.Report(ReportId::kDirEmptyDirectory, full);
      return;
    }
    place = AliasDirPlace(spec, words, program.SettingsPath());
    if (!place) {
      program.ShowArrowCursor();
      program.Report(ReportId::kDirCannotFind, spec);
      return;
    }
    const CurrentDirectoryGuard keep_alias_drive(place->directory);
    // Entered for the free space of its drive; the alias directory was found just now.
    (void)DosChDir(place->directory);
    listing.bytes_free = DosDiskFree(0);
    if (DosFindFirst(place->pattern, kDirSearchMask, entry) == kDosOk) {
      CollectEntries(listing.tables, entry, switches);
    }
  } else {
    CollectEntries(listing.tables, entry, switches);
  }

  if (listing.tables.Overfull()) {
    if (!program.Confirm(ReportId::kDirTooManyFiles)) {
      program.ShowArrowCursor();
      program.WriteLine("");
      return;
    }
  }
  SortDirTables(listing.tables);
  program.ShowArrowCursor();
  listing.header = place->header;
  listing.wide = switches.wide;
  listing.drive = UpCaseChar(place->directory.front());
  listing.label = VolumeLabel(listing.drive);

  guard.Restore();  // a relative output name is taken from where DIR was started
  if (const std::optional<std::string> file = DirOutputFile(words)) {
    WriteDirListingToFile(program, listing, *file);
  } else {
    WriteDirListingToConsole(program, listing);
  }
}
