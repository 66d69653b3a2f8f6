/*
 * Formats a prepared listing's tables and writes them either to the console, paged, or to a file
 * built whole in memory. On the console each line or wide item goes through ConsolePager, whose
 * count runs across both tables and which stops the listing when ESC is pressed at a prompt; the
 * summary is written only when it is not stopped. For a file the header and body are assembled as
 * strings with CR LF line ends and then written, and on a failure the file is closed and erased
 * unless it is a device. DirSummaryLines gives the closing lines to both paths, with sentences
 * instead of columns in the executor's files.
 */
#include "commands/dir_output.h"

#include "foundation/text.h"
#include "platform/dos.h"

namespace {

inline constexpr size_t kWideItemsPerConsoleLine = 4;  // counted, the console wraps
inline constexpr size_t kWideItemsPerFileLine = 5;
inline constexpr char kEscape = 27;
inline constexpr std::string_view kFileLineEnd = "\r\n";

// Counts the lines written to the console and asks to go on at every full page.
class ConsolePager {
 public:
  ConsolePager(ProgramInterface& program, bool wide, const DirOutputStyle& style, int page_lines)
      : program_(program), wide_(wide), style_(style), page_lines_(page_lines) {}

  // Writes one line or wide item. False when the user ended the listing with ESC.
  bool Put(const std::string& text) {
    if (wide_) {
      program_.Write(text);
      // Wide items are written without line ends, and a row counts as a line after every fourth
      // item: with 20 page lines the prompt comes after the 80th item.
      if (++items_ % kWideItemsPerConsoleLine == 0) ++lines_;
    } else {
      program_.WriteLine(text);
      ++lines_;
    }
    // When a page is full the count starts again; in the wide format a row has just been
    // completed, so it is ended first to put the prompt on a line of its own.
    if (lines_ < page_lines_) return true;
    lines_ = 0;
    if (wide_) program_.WriteLine("");
    program_.Write(style_.page_prompt);
    // Any key but ESC goes on, and the line end after the key moves the next output past the
    // prompt.
    const char key = program_.ReadKey();
    program_.WriteLine("");
    return key != kEscape;
  }

 private:
  ProgramInterface& program_;
  bool wide_;
  const DirOutputStyle& style_;
  int page_lines_;
  size_t items_ = 0;
  int lines_ = 0;
};

// Each item is 15 wide and a line end follows every fifth, so 12 items give two full rows and two
// items left open; the caller ends that last row.
void AppendWideItems(std::string& out, const std::vector<std::string>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    out += items[i];
    if ((i + 1) % kWideItemsPerFileLine == 0) out += kFileLineEnd;
  }
}

void AppendLines(std::string& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    out += line;
    out += kFileLineEnd;
  }
}

// True only when the write reports success and every byte went out; a short write counts as a
// failure.
bool WriteAll(DosFile& file, std::string_view text) {
  size_t written = 0;
  return file.Write(text.data(), text.size(), written) == kDosOk && written == text.size();
}

std::string LabelLine(const DirListing& listing, DirSummary summary) {
  if (summary == DirSummary::kExecutor) return "Volume label is \"" + listing.label + "\"";
  return std::string("     Volume label of drive ") + listing.drive + " is \"" + listing.label +
         "\"";
}

// Everything in the file after its header line.
std::string FileBody(const DirListing& listing, const DirLines& lines,
                     const DirOutputStyle& style) {
  // The body starts with a line end, so the header line is followed by an empty line; the reserve
  // allows a full 49-character line plus CR LF per entry and 8 more lines for the summary.
  std::string body(kFileLineEnd);
  body.reserve((lines.directories.size() + lines.files.size() + 8) * (kDirLineMax + 2));
  if (listing.switches.wide) {
    AppendWideItems(body, lines.directories);
    // A directory row left open is ended so the files start a row of their own; when the
    // directories fill whole rows this gives an empty line.
    if (!lines.directories.empty()) body += kFileLineEnd;
    AppendWideItems(body, lines.files);
  } else {
    AppendLines(body, lines.directories);
    AppendLines(body, lines.files);
  }
  if (style.file_line_end_after_entries) body += kFileLineEnd;
  AppendLines(body, DirSummaryLines(listing, style.summary, /*to_file=*/true));
  return body;
}

}  // namespace

// The executor's file gets "N files, occupying S bytes.", an empty line and "F bytes free on drive
// C"; everything else gets the count text, such as "     3 file(s)", filled to 19, then the size
// filled to 9.
std::vector<std::string> DirSummaryLines(const DirListing& listing, DirSummary summary,
                                         bool to_file) {
  const DirTables& tables = listing.tables;
  std::vector<std::string> lines;
  if (summary == DirSummary::kExecutor && to_file) {
    lines.push_back(LongToText(static_cast<int64_t>(tables.Entries())) + " files, occupying " +
                    LongToText(tables.total_size) + " bytes.");
    lines.emplace_back();
    lines.push_back(LongToText(listing.bytes_free) + " bytes free on drive " + listing.drive);
  } else {
    lines.push_back(
        PadRight("     " + LongToText(static_cast<int64_t>(tables.Entries())) + " file(s)", 19) +
        PadRight(LongToText(tables.total_size), 9) + " bytes");
    lines.push_back(PadRight("     ", 19) + PadRight(LongToText(listing.bytes_free), 9) +
                    " bytes free");
    if (summary == DirSummary::kExecutor) lines.emplace_back();
  }
  // The label line is added only when the drive has a label.
  if (!listing.label.empty()) lines.push_back(LabelLine(listing, summary));
  return lines;
}

bool WriteDirListingToConsole(ProgramInterface& program, const DirListing& listing,
                              const DirFormat& format, const DirOutputStyle& style,
                              int page_lines) {
  if (style.header_on_console) {
    program.WriteLine("");
    program.WriteLine(listing.header);
  }
  const DirLines lines = FormatDirTables(listing.tables, format, listing.switches);
  ConsolePager pager(program, listing.switches.wide, style, page_lines);
  // One count runs on from the directories into the files.
  for (const std::string& text : lines.directories) {
    if (!pager.Put(text)) return false;
  }
  for (const std::string& text : lines.files) {
    if (!pager.Put(text)) return false;
  }
  // The last row of wide items is ended even when there are only directories, so
  // the summary starts on a line of its own.
  const bool any_items = !lines.directories.empty() || !lines.files.empty();
  if (listing.switches.wide && any_items) program.WriteLine("");
  for (const std::string& line : DirSummaryLines(listing, style.summary, /*to_file=*/false)) {
    program.WriteLine(line);
  }
  return true;
}

void WriteDirListingToFile(ProgramInterface& program, const DirListing& listing,
                           const DirFormat& format, const DirOutputStyle& style,
                           const std::string& name) {
  DosFile file;
  // A name that cannot be created is reported, and nothing is written.
  if (file.Create(name) != kDosOk) {
    program.Report(ReportId::kDirCannotCreateOutput);
    return;
  }
  // Asked before writing because only a file, not a device, is erased after a failed write.
  const bool device = file.IsDevice();
  const std::string header =
      std::string(style.file_header_prefix) + listing.header + std::string(kFileLineEnd);
  const std::string body =
      FileBody(listing, FormatDirTables(listing.tables, format, listing.switches), style);
  // The && chain stops at the first failure, so Close here runs only once both writes have
  // succeeded.
  const bool complete = WriteAll(file, header) && WriteAll(file, body) && file.Close() == kDosOk;
  if (complete) return;
  static_cast<void>(file.Close());  // the report below is about the write
  if (!device) static_cast<void>(DosErase(name));  // a listing cut short is worse than none
  program.Report(ReportId::kDirCannotWriteOutput, name);
}
