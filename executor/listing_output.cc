/*
 * Turns a finished Listing into the program's last output, either a console window or a file. The
 * window path sets the console settings before ConsoleOpen. It then writes the directory lines and
 * the file lines under one shared page count, followed by the summary and the label. The file path
 * writes the header and then the body built by FileBody, with CR LF line ends. If a write or the
 * close fails, it erases the partial file unless the target is a device. A page prompt answered
 * with ESC, a failed create and a finished file all end in ConsoleDone.
 */
#include "executor/listing_output.h"

#include <vector>

#include "executor/endings.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr char kEscape = 27;
constexpr std::string_view kFileLineEnd = "\r\n";

std::string LabelLine(const Listing& listing) {
  return "Volume label is \"" + listing.label + "\"";
}

// One page prompt; false when the user pressed ESC.
bool NextPage() {
  ConsoleWrite("Press ENTER to continue or ESC to CLOSE ... ");
  const char key = ConsoleReadKey();
  ConsoleWriteLine("");
  // Any key other than ESC continues, ENTER included.
  return key != kEscape;
}

void WriteEntries(const std::vector<ListingEntry>& entries, int page_lines, int& counted) {
  for (const ListingEntry& entry : entries) {
    ConsoleWriteLine(entry.line);
    if (++counted < page_lines) continue;
    counted = 0;
    if (!NextPage()) ConsoleDone();
  }
}

// The lines of the file after its header.
std::string FileBody(const Listing& listing) {
  // The header already ends in CR LF, so this leading line end leaves a blank line under it.
  std::string body(kFileLineEnd);
  auto line = [&body](std::string_view text) {
    body += text;
    body += kFileLineEnd;
  };
  for (const ListingEntry& entry : listing.tables.directories) line(entry.line);
  for (const ListingEntry& entry : listing.tables.files) line(entry.line);
  // `entries` counts every entry of the listing pass, stored or not, so it can exceed the lines
  // above. `total_size` counts files only.
  line(LongToText(listing.tables.entries) + " files, occupying " +
       LongToText(listing.tables.total_size) + " bytes.");
  line("");
  line(LongToText(listing.bytes_free) + " bytes free on drive " + listing.drive);
  if (!listing.label.empty()) line(LabelLine(listing));
  return body;
}

bool WriteText(DosFile& file, std::string_view text) {
  size_t written = 0;
  // A short write, such as on a full disk, fails too, even when Write reports kDosOk.
  return file.Write(text.data(), text.size(), written) == kDosOk && written == text.size();
}

}  // namespace

void ShowListingWindow(const Listing& listing, const ListingWindow& window) {
  ConsoleSettings& console = GetConsoleSettings();
  console.columns = kListingColumns;
  // Sized from the stored lines, not from `entries`.
  console.rows = ListingRows(listing.tables.directories.size() + listing.tables.files.size());
  console.origin_x = window.x;
  console.origin_y = window.y;
  ConsoleOpen();
  // One count runs on from the directories into the files.
  int counted = 0;
  WriteEntries(listing.tables.directories, window.page_lines, counted);
  WriteEntries(listing.tables.files, window.page_lines, counted);
  // Padding to 19 and 9 puts the two counts of the summary in one column.
  ConsoleWriteLine(PadRight("     " + LongToText(listing.tables.entries) + " file(s)", 19) +
                   PadRight(LongToText(listing.tables.total_size), 9) + " bytes");
  ConsoleWriteLine(PadRight("     ", 19) + PadRight(LongToText(listing.bytes_free), 9) +
                   " bytes free");
  ConsoleWriteLine("");
  if (!listing.label.empty()) ConsoleWriteLine(LabelLine(listing));
  CloseAfterKey("PRESS ANY KEY TO CLOSE ... ");
}

void WriteListingFile(const Listing& listing, const std::string& name) {
  DosFile file;
  if (file.Create(name) != kDosOk) {
    ShowBox("ERROR", "I am unable to create the output file!", kMbIconExclamation);
    ConsoleDone();
  }
  const std::string header = "DIRECTORY OF " + listing.header + std::string(kFileLineEnd);
  // Short-circuits in order. The body is written only after the header, and the file is closed
  // only after both.
  if (!WriteText(file, header) || !WriteText(file, FileBody(listing)) ||
      file.Close() != kDosOk) {
    // A listing cut short by a full disk would pass for a whole one: it goes.
    static_cast<void>(file.Close());  // the report below is about the write
    // A device such as a printer is not erased.
    if (!file.IsDevice()) static_cast<void>(DosErase(name));
    ReportErrorAndQuit("I am unable to write to " + name);
  }
  ConsoleDone();
}
