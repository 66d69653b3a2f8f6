#include "executor/listing.h"

#include <optional>
#include <string>

#include "commands/dir_place.h"
#include "commands/dir_switches.h"
#include "commands/tree_engine.h"
#include "executor/endings.h"
#include "executor/executor_program.h"
#include "executor/listing_output.h"
#include "executor/listing_tables.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"

namespace {

// The /S listing's window.
constexpr int16_t kTreeColumns = 60;
constexpr int16_t kTreeRows = 500;
constexpr int16_t kTreeX = 100;
constexpr int16_t kTreeY = 10;

// The spec's place; a directory part that cannot be entered is looked up as a
// directory alias. Ends the program when neither works.
DirPlace PlaceOfSpec(ExecutorState& state, const std::string& spec) {
  if (std::optional<DirPlace> place = ChooseDirPlace(spec)) return *place;
  LocateExecutorSettings(state);
  std::string target = ReadSetting(DirectoryPart(spec), state.SettingsPath);
  if (!DirectoryExists(target) || DosChDir(target) != kDosOk) {
    MessageBeep(0);
    ShowBox("\"" + spec + "\"", "The above Directory cannot be found ", kMbIconExclamation);
    ConsoleDone();
  }
  return DirPlaceOf(CurrentDirectory(), FileNamePart(spec));
}

[[noreturn]] void ListTree(ExecutorState& state, const std::string& pattern) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = kTreeColumns;
  console.rows = kTreeRows;
  console.origin_x = kTreeX;
  console.origin_y = kTreeY;
  ConsoleOpen();
  ConsoleWrite("Scanning subdirectories. Please wait patiently ... ");
  ExecutorProgram program(state);
  if (TreeOperation(program, pattern, "", "")) ConsoleDone();  // ESC at its page prompt
  CloseAfterKey("Press ENTER to close ... ");
}

// Nothing matched the place's pattern: a directory is listed whole ("." and ".."
// come with it), else the spec is tried as a directory alias. Ends the program when
// that fails too.
ListingCounts PlaceOfEmptyMatch(ExecutorState& state, std::string& spec, const WordList& words,
                                DirPlace& place, int64_t& bytes_free) {
  if (DirectoryExists(spec)) {
    place.directory = spec;
    place.pattern = Limit(AddBackslash(spec) + "*.*", kCommandLineMax);
    place.header = "Directory of " + place.pattern;
    return {2, 0};
  }
  LocateExecutorSettings(state);
  std::optional<DirPlace> alias = AliasDirPlace(spec, words, state.SettingsPath);
  if (!alias) {
    MessageBeep(0);
    ShowBox(spec, "I cannot find any match", kMbIconExclamation);
    ConsoleDone();
  }
  place = *alias;
  static_cast<void>(DosChDir(place.directory));  // it exists; a failure lists nothing
  bytes_free = DosDiskFree(0);
  ConsoleSetTitle(place.header);
  return CountListingEntries(place.pattern);
}

}  // namespace

void ExecutorListDirectory(ExecutorState& state, std::string_view argument) {
  std::string text = Trim(Limit(argument, kCommandLineMax));
  if (std::string full = text; DirectoryExists(full)) text = full;
  const std::string remembered = CurrentDirectory();
  const WordList words{SplitWordsKeepCase(text)};
  std::string spec = Limit(words.Word(1), kCommandLineMax);
  const DirSwitches switches = ReadDirSwitches(words);  // there is no wide format

  DirPlace place = PlaceOfSpec(state, spec);
  Listing listing;
  listing.bytes_free = DosDiskFree(0);
  ConsoleSetTitle(place.header);
  if (switches.subdirectories) ListTree(state, place.pattern);

  ListingCounts counts = CountListingEntries(place.pattern);
  if (counts.Total() == 0)
    counts = PlaceOfEmptyMatch(state, spec, words, place, listing.bytes_free);
  if (!TakeListingTables(listing.tables, counts)) {
    MessageBeep(0);
    ShowBox("Memory Error", "Insufficient memory for directory listing", kMbIconExclamation);
    ConsoleDone();
  }
  listing.label = VolumeLabel(place.pattern.front());
  FillListingTables(listing.tables, place.pattern, switches);
  if (listing.tables.TooManyToSort()) {
    MessageBeep(0);
    if (!AskYesNo("Too Many Files!",
                  "There are more FILES/DIRECTORIES than\rI can display. Should I continue?")) {
      ConsoleDone();
    }
  }
  SortListingTables(listing.tables);
  listing.header = place.header;
  listing.drive = UpCaseChar(place.directory.front());

  if (const std::optional<std::string> file = DirOutputFile(words)) {
    static_cast<void>(DosChDir(remembered));  // a relative output name is taken from there
    WriteListingFile(listing, *file);
  }
  ShowListingWindow(listing, ListingWindowOf(KindOfDisplay(state)));
}
