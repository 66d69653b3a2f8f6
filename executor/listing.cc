/*
 * Runs DIR for the executor. PrepareDirListing reads the argument and decides whether the run
 * ends, becomes an /S tree search, writes to an output file, or is shown in a console window sized
 * to the entries. The current directory is remembered first and restored before a file is written.
 * Every branch ends the program through ConsoleDone or CloseAfterKey.
 */
#include "executor/listing.h"

#include <string>

#include "commands/dir_output.h"
#include "commands/dir_request.h"
#include "commands/dir_variant.h"
#include "commands/tree_engine.h"
#include "executor/endings.h"
#include "executor/executor_program.h"
#include "executor/listing_window.h"
#include "foundation/console.h"
#include "foundation/guards.h"

namespace {

// The /S listing's window.
constexpr int16_t kTreeColumns = 60;
constexpr int16_t kTreeRows = 500;
constexpr int16_t kTreeX = 100;
constexpr int16_t kTreeY = 10;

void SetUpWindow(int16_t columns, int16_t rows, int16_t x, int16_t y) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = columns;
  console.rows = rows;
  console.origin_x = x;
  console.origin_y = y;
}

[[noreturn]] void ListTree(ExecutorProgram& program, const DirPlace& place) {
  SetUpWindow(kTreeColumns, kTreeRows, kTreeX, kTreeY);
  ConsoleSetTitle(place.header);
  ConsoleOpen();
  ConsoleWrite("Scanning subdirectories. Please wait patiently ... ");
  // A true result skips the closing prompt and ends the program at once.
  if (TreeOperation(program, place.pattern, "", "")) ConsoleDone();  // ESC at its page prompt
  CloseAfterKey("Press ENTER to close ... ");
}

// The listing in a window as tall as the listing, with the header as its title.
[[noreturn]] void ShowListingWindow(ExecutorProgram& program, const DirListing& listing,
                                    const ListingWindow& window) {
  const DirTables& tables = listing.tables;
  // The row count grows with the number of directories and files, so a short listing gets a short
  // window.
  SetUpWindow(kListingColumns, ListingRows(tables.directories.size() + tables.files.size()),
              window.x, window.y);
  ConsoleSetTitle(listing.header);
  ConsoleOpen();
  if (!WriteDirListingToConsole(program, listing, kExecutorDir.format, kExecutorDir.output,
                                window.page_lines)) {
    ConsoleDone();  // ESC at a page prompt
  }
  CloseAfterKey("PRESS ANY KEY TO CLOSE ... ");
}

}  // namespace

void ExecutorListDirectory(ExecutorState& state, std::string_view argument) {
  ExecutorProgram program(state);
  CurrentDirectoryGuard remembered;
  const DirRequest request = PrepareDirListing(program, argument, kExecutorDir, remembered);
  // kDone and kRefused fall through to ConsoleDone, and kTree goes to ListTree, which never
  // returns. Only kList reaches the code after the switch.
  switch (request.next) {
    case DirRequest::Next::kDone:
    case DirRequest::Next::kRefused:
      ConsoleDone();
    case DirRequest::Next::kTree:
      ListTree(program, request.place);
    case DirRequest::Next::kList:
      break;
  }
  if (request.output_file) {
    remembered.Restore();  // a relative output name is taken from there
    WriteDirListingToFile(program, request.listing, kExecutorDir.format, kExecutorDir.output,
                          *request.output_file);
    ConsoleDone();
  }
  ShowListingWindow(program, request.listing, ListingWindowOf(KindOfDisplay(state)));
}
