#include "commands/dir_output.h"

#include "commands/program_interface.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

inline constexpr int kDirPageLines = 20;
inline constexpr size_t kWideItemsPerConsoleLine = 4;  // counted, the console wraps
inline constexpr size_t kWideItemsPerFileLine = 5;
inline constexpr char kEscape = 27;
inline constexpr std::string_view kFileLineEnd = "\r\n";

// Counts the lines written to the console and asks to go on every 20 lines.
class ConsolePager {
 public:
  ConsolePager(ProgramInterface& program, bool wide) : program_(program), wide_(wide) {}

  // Writes one line or wide item. False when the user ended the listing with ESC.
  bool Put(const std::string& text) {
    if (wide_) {
      program_.Write(text);
      if (++items_ % kWideItemsPerConsoleLine == 0) ++lines_;
    } else {
      program_.WriteLine(text);
      ++lines_;
    }
    if (lines_ < kDirPageLines) return true;
    lines_ = 0;
    if (wide_) program_.WriteLine("");
    program_.Write("Press ENTER to continue or ESC to end ... ");
    const char key = program_.ReadKey();
    program_.WriteLine("");
    return key != kEscape;
  }

 private:
  ProgramInterface& program_;
  bool wide_;
  size_t items_ = 0;
  int lines_ = 0;
};

void AppendWideItems(std::string& out, const std::vector<DirItem>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    out += items[i].text;
    if ((i + 1) % kWideItemsPerFileLine == 0) out += kFileLineEnd;
  }
}

void AppendLines(std::string& out, const std::vector<DirItem>& items) {
  for (const DirItem& item : items) {
    out += item.text;
    out += kFileLineEnd;
  }
}

bool WriteAll(DosFile& file, const std::string& text) {
  size_t written = 0;
  return file.Write(text.data(), text.size(), written) == kDosOk && written == text.size();
}

}  // namespace

std::vector<std::string> DirSummaryLines(const DirListing& listing) {
  std::vector<std::string> lines;
  lines.push_back(PadRight("     " + LongToText(listing.tables.entries) + " file(s)", 19) +
                  PadRight(LongToText(listing.tables.total_size), 9) + " bytes");
  lines.push_back(PadRight("     ", 19) + PadRight(LongToText(listing.bytes_free), 9) +
                  " bytes free");
  if (!listing.label.empty()) {
    lines.push_back(std::string("     Volume label of drive ") + listing.drive + " is \"" +
                    listing.label + "\"");
  }
  return lines;
}

void WriteDirListingToConsole(ProgramInterface& program, const DirListing& listing) {
  program.WriteLine("");
  program.WriteLine(listing.header);
  ConsolePager pager(program, listing.wide);
  for (const DirItem& item : listing.tables.directories) {
    if (!pager.Put(item.text)) return;
  }
  for (const DirItem& item : listing.tables.files) {
    if (!pager.Put(item.text)) return;
  }
  // The last row of wide items is ended even when there are only directories, so
  // the summary starts on a line of its own.
  const bool any_items = !listing.tables.directories.empty() || !listing.tables.files.empty();
  if (listing.wide && any_items) program.WriteLine("");
  for (const std::string& line : DirSummaryLines(listing)) program.WriteLine(line);
}

void WriteDirListingToFile(ProgramInterface& program, const DirListing& listing,
                           const std::string& name) {
  DosFile file;
  if (file.Create(name) != kDosOk) {
    program.Report(ReportId::kDirCannotCreateOutput);
    return;
  }
  const bool device = file.IsDevice();
  std::string body(kFileLineEnd);
  if (listing.wide) {
    AppendWideItems(body, listing.tables.directories);
    if (!listing.tables.directories.empty()) body += kFileLineEnd;
    AppendWideItems(body, listing.tables.files);
  } else {
    AppendLines(body, listing.tables.directories);
    AppendLines(body, listing.tables.files);
  }
  body += kFileLineEnd;
  for (const std::string& line : DirSummaryLines(listing)) {
    body += line;
    body += kFileLineEnd;
  }
  const bool header_written = WriteAll(file, listing.header + std::string(kFileLineEnd));
  const bool complete = header_written && WriteAll(file, body) && file.Close() == kDosOk;
  if (complete) return;
  // A listing cut short by a full disk is worse than none; the failure is reported
  // below, so removing what was written is only a best effort.
  (void)file.Close();
  if (!device) (void)DosErase(name);
  program.Report(ReportId::kDirCannotWriteOutput, name);
}
