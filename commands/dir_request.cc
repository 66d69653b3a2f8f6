/*
 * Prepares a DIR request in two stages: Gather reads the argument, switches and place and fills
 * the tables while the hourglass shows, keeping any refusal instead of reporting it;
 * PrepareDirListing then reports that refusal or asks whether to list more entries than are
 * sorted. The variant decides whether the tables are sized by counting the matches first or taken
 * at the sorted sizes before any search. The guard handed in is told about the spec and restored
 * on the refusals that follow a failed place or search, so the caller can return to the starting
 * directory.
 */
#include "commands/dir_request.h"

#include <utility>

#include "commands/dir_switches.h"
#include "commands/dir_tables.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"

namespace {

// A refusal found under the hourglass, reported once the arrow is back.
struct Refusal {
  ReportId id;
  std::string text;
};

struct Gathered {
  DirRequest request;
  std::optional<Refusal> refusal;
};

// The request in a refusal keeps its default next, kDone, so the caller stops after the report.
Gathered Refuse(ReportId id, std::string text = {}) {
  Gathered gathered;
  gathered.refusal = Refusal{id, std::move(text)};
  return gathered;
}

// The first search of a place. A program that counts first reads it whole to size
// its tables; the other goes on from the first entry into tables it already has.
struct FirstSearch {
  bool matched = false;
  DirCounts counts;
  SearchRec entry;
};

// Counting decides a match by a nonzero total; otherwise the first entry found is kept so that
// CollectDirEntries can go on from it.
FirstSearch SearchFirst(const std::string& pattern, bool count_first) {
  FirstSearch first;
  if (count_first) {
    first.counts = CountDirEntries(pattern);
    first.matched = first.counts.Total() > 0;
  } else {
    first.matched = DosFindFirst(pattern, kDirSearchMask, first.entry) == kDosOk;
  }
  return first;
}

DirSwitches SwitchesOf(ProgramInterface& program, const WordList& words, const DirVariant& variant) {
  DirSwitches switches = ReadDirSwitches(words);
  // Here /W only ever turns the setting on, and the listing follows the setting, so the wide
  // format stays for later listings.
  if (!variant.wide_allowed) {
    switches.wide = false;
    return switches;
  }
  if (switches.wide) program.Settings().WideListing = true;
  switches.wide = program.Settings().WideListing;
  return switches;
}

Gathered Gather(ProgramInterface& program, std::string_view argument, const DirVariant& variant,
                CurrentDirectoryGuard& guard) {
  Gathered gathered;
  DirRequest& request = gathered.request;
  DirListing& listing = request.listing;
  // A program that does not count first takes its tables at the sorted sizes before reading the
  // argument.
  if (!variant.count_first && !TakeDirTables(listing.tables, variant.format.sorted)) {
    return Refuse(ReportId::kDirNoMemory);
  }
  std::string text = Trim(Limit(argument, kCommandLineMax));
  if (std::string full = text; DirectoryExists(full)) text = full;
  const WordList words{SplitWordsKeepCase(text)};
  const std::string spec = Limit(words.Word(1), kCommandLineMax);
  listing.switches = SwitchesOf(program, words, variant);
  guard.AlsoKeep(spec);

  std::optional<DirPlace> place = ChooseDirPlace(spec);
  if (!place && variant.alias_for_directory_part) {
    place = DirectoryPartAliasPlace(spec, program.SettingsPath());
  }
  if (!place) {
    // The directory that was current is restored before the refusal, since the search may have
    // changed it.
    guard.Restore();
    return Refuse(ReportId::kDirCannotBeFound, spec);
  }
  // Drive 0 is the current drive, which is now that of the listed directory.
  listing.bytes_free = DosDiskFree(0);
  // /S hands the place over to the tree walk; the tables are not filled.
  if (listing.switches.subdirectories) {
    request.place = std::move(*place);
    request.next = DirRequest::Next::kTree;
    return gathered;
  }

  FirstSearch first = SearchFirst(place->pattern, variant.count_first);
  std::optional<CurrentDirectoryGuard> alias_drive;  // an alias on another drive
  // With no match, an existing directory is either refused or listed whole, and otherwise the spec
  // is tried as an alias, whose drive can differ, so the free space is read again.
  if (!first.matched) {
    guard.Restore();
    if (std::string full = spec; DirectoryExists(full)) {
      if (!variant.empty_directory_listed) return Refuse(ReportId::kDirEmptyDirectory, full);
      place = WholeDirectoryPlace(full);
      first.counts = {2, 0};  // room for the "." and ".." a directory has
    } else {
      place = AliasDirPlace(spec, words, program.SettingsPath());
      if (!place) return Refuse(ReportId::kDirCannotFind, spec);
      alias_drive.emplace(place->directory);
      static_cast<void>(DosChDir(place->directory));  // it exists; a failure lists nothing
      listing.bytes_free = DosDiskFree(0);
      first = SearchFirst(place->pattern, variant.count_first);
    }
  }
  // Counting first sizes the tables from the counts (two entries for an empty directory) and then
  // searches the pattern again to fill them; a search with no match leaves the tables empty.
  if (variant.count_first) {
    if (!TakeDirTables(listing.tables, first.counts)) return Refuse(ReportId::kDirNoMemory);
    FillDirTables(listing.tables, place->pattern);
  } else if (first.matched) {
    CollectDirEntries(listing.tables, first.entry);
  }

  listing.header = place->header;
  // The first character of the directory is taken as the drive letter, upper-cased.
  listing.drive = UpCaseChar(place->directory.front());
  listing.label = VolumeLabel(listing.drive);
  request.place = std::move(*place);
  request.output_file = DirOutputFile(words);
  request.next = DirRequest::Next::kList;
  return gathered;
}

}  // namespace

DirRequest PrepareDirListing(ProgramInterface& program, std::string_view argument,
                             const DirVariant& variant, CurrentDirectoryGuard& guard) {
  Gathered gathered;
  {
    // The hourglass ends with this scope, before any report or question.
    const WaitCursorScope hourglass(program);
    gathered = Gather(program, argument, variant, guard);
  }
  if (gathered.refusal) {
    program.Report(gathered.refusal->id, gathered.refusal->text);
    return {};
  }
  DirRequest& request = gathered.request;
  // Only a listing that is ready asks, when its tables hold more than the sorted counts, such as
  // 1301 files against the shell's 1300; declining gives kRefused.
  if (request.next == DirRequest::Next::kList &&
      request.listing.tables.MoreThan(variant.format.sorted) &&
      !program.Confirm(ReportId::kDirTooManyFiles)) {
    request.next = DirRequest::Next::kRefused;
  }
  return std::move(request);
}
