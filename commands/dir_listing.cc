// DIR: one directory's subdirectories and files, sorted, paged or written to a file,
// with the entry count, total size, free space and volume label.
#include <optional>
#include <string>

#include "commands/command_context.h"
#include "commands/dir_output.h"
#include "commands/dir_place.h"
#include "commands/dir_switches.h"
#include "commands/dir_tables.h"
#include "commands/file_commands.h"
#include "commands/tree_directory_guard.h"
#include "commands/tree_engine.h"
#include "foundation/console.h"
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

void ListDirectory(std::string_view argument) {
  ShowWaitCursor();
  DirListing listing;
  if (!ReserveDirTables(listing.tables)) {
    MessageBeep(0);
    WriteTwoLines("Memory Error", "Insufficient memory for directory listing");
    ShowArrowCursor();
    return;
  }
  std::string text = Trim(Limit(argument, kCommandLineMax));
  if (std::string full = text; DirectoryExists(full)) text = full;
  const WordList words{SplitWordsKeepCase(text)};
  const std::string spec = Limit(words.Word(1), kCommandLineMax);
  DirSwitches switches = ReadDirSwitches(words);
  if (switches.wide) Context().WideListing = true;
  switches.wide = Context().WideListing;

  // Every way out of DIR comes back to this directory.
  CurrentDirectoryGuard guard(spec);
  std::optional<DirPlace> place = ChooseDirPlace(spec);
  if (!place) {
    MessageBeep(0);
    guard.Restore();
    ShowArrowCursor();
    ConsoleWriteLine(spec + " cannot be found");
    return;
  }
  listing.bytes_free = DosDiskFree(0);

  if (switches.subdirectories) {
    ConsoleWriteLine(Trim(place->header));
    ConsoleWrite("Please wait ... ");
    ShowArrowCursor();
    TreeOperation(place->pattern, "", "");
    return;
  }

  SearchRec entry;
  if (DosFindFirst(place->pattern, kDirSearchMask, entry) != kDosOk) {
    guard.Restore();
    if (std::string full = spec; DirectoryExists(full)) {
      ShowArrowCursor();
      ConsoleWriteLine(full + " is an empty directory");
      return;
    }
    place = AliasDirPlace(spec, words, Context().SettingsPath);
    if (!place) {
      MessageBeep(0);
      ShowArrowCursor();
      ConsoleWriteLine("I cannot find " + spec);
      return;
    }
    const CurrentDirectoryGuard keep_alias_drive(place->directory);
    DosChDir(place->directory);
    listing.bytes_free = DosDiskFree(0);
    if (DosFindFirst(place->pattern, kDirSearchMask, entry) == kDosOk) {
      CollectEntries(listing.tables, entry, switches);
    }
  } else {
    CollectEntries(listing.tables, entry, switches);
  }

  if (listing.tables.Overfull()) {
    MessageBeep(0);
    const bool go_on = AskYesNoModal(
        "Too Many Files!",
        "There are more FILES/DIRECTORIES than I can display. Should I continue?");
    if (!go_on) {
      ShowArrowCursor();
      ConsoleWriteLine("");
      return;
    }
  }
  SortDirTables(listing.tables);
  ShowArrowCursor();
  listing.header = place->header;
  listing.wide = switches.wide;
  listing.drive = UpCaseChar(place->directory.front());
  listing.label = VolumeLabel(listing.drive);

  guard.Restore();  // a relative output name is taken from where DIR was started
  if (const std::optional<std::string> file = DirOutputFile(words)) {
    WriteDirListingToFile(listing, *file);
  } else {
    WriteDirListingToConsole(listing);
  }
}
