// The shared message operations: the raw box, the Yes/No questions and reports with
// their fixed owners, icons, buttons and modality, the two console reports and the beep.
#include <string>

#include "foundation/console.h"
#include "foundation/console_state.h"
#include "foundation/limits.h"

namespace {

BoxIcon IconOf(unsigned flags) {
  switch (flags & 0xF0) {
    case kMbIconHand: return BoxIcon::kStop;
    case kMbIconExclamation: return BoxIcon::kExclamation;
    case 0x20:  // the question mark is drawn as information
    case kMbIconAsterisk: return BoxIcon::kInformation;
    default: return BoxIcon::kNone;
  }
}

// A CR, a LF or a CR LF pair starts a new line of the box; the other control
// characters are not shown.
std::vector<std::string> BoxLines(std::string_view text) {
  std::vector<std::string> lines(1);
  char previous = 0;
  for (char c : text) {
    if (c == '\r' || (c == '\n' && previous != '\r')) {
      lines.emplace_back();
    } else if (static_cast<uint8_t>(c) >= 32) {
      lines.back().push_back(c);
    }
    previous = c;
  }
  return lines;
}

std::string BoxCaption(std::string_view caption) {
  std::string result;
  for (char c : caption) {
    if (c == '\r') {
      result.push_back(' ');
    } else if (static_cast<uint8_t>(c) >= 32) {
      result.push_back(c);
    }
  }
  return result;
}

}  // namespace

void MessageBeep(unsigned) { TheDisplay().Beep(); }

int MessageBox(bool owned, std::string_view caption, std::string_view text, unsigned flags) {
  // The console shows its true state behind the box.
  TrackCursor();
  DisplayBox box;
  box.caption = BoxCaption(caption);
  box.lines = BoxLines(text);
  box.icon = IconOf(flags);
  box.yes_no = (flags & 0x0F) == kMbYesNo;
  box.system_modal = (flags & kMbSystemModal) != 0;
  box.owned = owned && Console().created;
  return TheDisplay().MessageBox(box);
}

bool AskYesNo(std::string_view caption, std::string_view text) {
  return MessageBox(false, caption, text, kMbYesNo | kMbIconHand) == kIdYes;
}

bool AskYesNoModal(std::string_view caption, std::string_view text) {
  return MessageBox(false, caption, text, kMbSystemModal | kMbIconHand | kMbYesNo) == kIdYes;
}

void ShowBox(std::string_view caption, std::string_view text, unsigned flags) {
  MessageBox(true, caption, text, flags);
}

void ShowError(std::string_view caption, std::string_view text) {
  MessageBox(true, caption, text, kMbIconHand);
}

void PlainBox(std::string_view caption, std::string_view text) {
  MessageBox(false, caption, text, kMbOk);
}

void WarningBox(std::string_view caption, std::string_view text) {
  MessageBox(true, caption, text, kMbIconExclamation);
}

bool AskYesNoPlain(std::string_view caption, std::string_view text) {
  return MessageBox(false, caption, text, kMbYesNo | kMbIconHand) == kIdYes;
}

void WriteTwoLines(std::string_view first, std::string_view second) {
  if (!first.empty()) ConsoleWriteLine(first);
  ConsoleWriteLine(second);
}

void ReportLine(std::string_view text) {
  MessageBeep(0);
  ConsoleWriteLine(Limit(text, kCommandLineMax));
}
