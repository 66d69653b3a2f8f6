// The plain display: no screen control. The console's output is a UTF-8 stream (new
// lines as line ends, BS as byte 8, a beep as byte 7); keys are read one at a time from
// a UTF-8 input stream, whose end is the window being closed; a message box is written
// as a block of lines and answered with one key.
#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/windows.h"

namespace {

class PlainDisplay : public Display {
 public:
  explicit PlainDisplay(const PlainStreams& streams) : streams_(streams) {}
  ~PlainDisplay() override { Flush(); }

  void Open(const DisplayScreen& screen, const DisplayWindowSettings& window) override {
    screen_ = &screen;
    window_ = window;
  }
  void Destroy() override { screen_ = nullptr; }
  void ClientSize(int& columns, int& rows) override {
    // The whole buffer is "visible": a stream never needs to scroll.
    columns = screen_ ? screen_->columns : 80;
    rows = screen_ ? screen_->rows : 25;
  }

  void Text(std::string_view printable) override {
    bool oem = screen_ && screen_->oem_font;
    Emit(oem ? OemToUtf8(printable) : AnsiToUtf8(printable));
    at_line_start_ = false;
  }
  void NewLine() override {
    Emit("\n");
    at_line_start_ = true;
  }
  void Backspace() override { Emit("\b"); }
  void Beep() override { Emit("\a"); }

  void SpanChanged(int, int, int) override {}
  void ScrolledUp() override {}
  void ViewMoved(int, int) override {}
  void Invalidate() override {}
  void StateChanged() override {}

  bool NextEvent(DisplayEvent& event, bool wait) override {
    Flush();  // each flush of the console's output reaches the stream at once
    if (closed_) {
      event = DisplayEvent{};
      event.type = DisplayEventType::kClose;
      return true;
    }
    // Keys are taken only when the console waits, so a script of keys is never lost
    // to the type-ahead limit while a command writes.
    if (!wait) return false;
    int c = ReadKey();
    event = DisplayEvent{};
    if (c < 0) {
      closed_ = true;
      event.type = DisplayEventType::kClose;
    } else {
      event.type = DisplayEventType::kCharacter;
      event.character = static_cast<uint8_t>(c);
    }
    return true;
  }

  int MessageBox(const DisplayBox& box) override {
    std::string block;
    if (!at_line_start_) block += "\n";
    block += ".-- BOX " + AnsiToUtf8(box.caption) + " [" + IconName(box.icon) + "]";
    if (box.system_modal) block += " system-modal";
    block += "\n";
    for (const std::string& line : box.lines) block += "| " + AnsiToUtf8(line) + "\n";
    at_line_start_ = true;
    if (!box.yes_no) {
      Emit(block + "'-- OK -> OK\n");
      return kBoxOk;
    }
    Emit(block + "'-- Yes/No -> ");
    Flush();
    int answer = closed_ ? kBoxNo : 0;
    while (answer == 0) {
      int c = ReadKey();
      if (c < 0) {
        closed_ = true;  // the end of input answers No and closes the window
        answer = kBoxNo;
      } else if (c == 'Y' || c == 'y' || c == '\r') {
        answer = kBoxYes;
      } else if (c == 'N' || c == 'n') {
        answer = kBoxNo;
      }
    }
    Emit(answer == kBoxYes ? "Yes\n" : "No\n");
    return answer;
  }

  // A stream has no position: it reports where it was asked to be, so that saving
  // the position keeps the user's settings (1,1 when none was asked for).
  void WindowRect(int& left, int& top, int& right, int& bottom) override {
    constexpr int kDefault = -32768, kFirst = 1;
    left = window_.x == kDefault ? kFirst : window_.x;
    top = window_.y == kDefault ? kFirst : window_.y;
    right = left + (screen_ ? screen_->columns : 80) * 8;
    bottom = top + (screen_ ? screen_->rows : 25) * 16;
  }
  void Shutdown() override { Flush(); }
  // A program that takes over the terminal writes after everything written so far.
  void Suspend() override {
    Flush();
    if (streams_.suspend) streams_.suspend(streams_.context);
  }
  void Resume() override {
    if (streams_.resume) streams_.resume(streams_.context);
  }

 private:
  static const char* IconName(BoxIcon icon) {
    switch (icon) {
      case BoxIcon::kStop: return "stop";
      case BoxIcon::kExclamation: return "exclamation";
      case BoxIcon::kInformation: return "information";
      case BoxIcon::kNone: break;
    }
    return "none";
  }

  void Emit(std::string_view bytes) {
    pending_.append(bytes);
    if (pending_.size() >= streams_.buffer_size) Flush();
  }
  void Flush() {
    if (!pending_.empty()) streams_.write(streams_.context, pending_.data(), pending_.size());
    pending_.clear();
    if (streams_.flush) streams_.flush(streams_.context);
  }

  int ReadByte() {
    if (held_byte_ >= 0) return std::exchange(held_byte_, -1);
    return streams_.read_byte(streams_.context);
  }

  // One typed character in the console's 8-bit set; CR, LF and CR LF are one Enter.
  // -1 at the end of input.
  int ReadKey() {
    for (;;) {
      int b = ReadByte();
      if (b < 0) return -1;
      bool after_cr = after_cr_;
      after_cr_ = b == '\r';
      if (b == '\n') {
        if (after_cr) continue;
        return '\r';
      }
      if (b < 0x80) return b;
      return DecodeUtf8(b);
    }
  }

  // An invalid sequence is one '?'; a byte that does not continue it (CR, say) is
  // kept for the next key.
  int DecodeUtf8(int lead) {
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || lead >= 0xF8) return '?';
    std::string sequence(1, static_cast<char>(lead));
    for (int i = 0; i < more; ++i) {
      int b = ReadByte();
      if (b < 0) return '?';
      if ((b & 0xC0) != 0x80) {
        held_byte_ = b;
        return '?';
      }
      sequence.push_back(static_cast<char>(b));
    }
    bool oem = screen_ && screen_->oem_font;
    std::string converted = oem ? Utf8ToOem(sequence) : Utf8ToAnsi(sequence);
    return converted.empty() ? '?' : static_cast<uint8_t>(converted[0]);
  }

  PlainStreams streams_;
  const DisplayScreen* screen_ = nullptr;
  DisplayWindowSettings window_;
  std::string pending_;
  bool at_line_start_ = true;
  bool after_cr_ = false;
  bool closed_ = false;
  int held_byte_ = -1;  // read too far by the UTF-8 decoder
};

}  // namespace

std::unique_ptr<Display> MakePlainDisplay(const PlainStreams& streams) {
  return std::make_unique<PlainDisplay>(streams);
}
