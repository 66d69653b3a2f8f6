/*
 * Hands out a DOS file's bytes from a buffer refilled in 4096-byte blocks. ReadLine takes one line
 * per call, and AtEnd turns true at a read that yields nothing or at a Ctrl+Z, which is never
 * consumed.
 */
#include "commands/text_commands.h"

namespace {
constexpr size_t kReadBlock = 4096;
constexpr char kEndOfFileMark = 0x1A;  // Ctrl+Z ends a DOS text file
}  // namespace

TextLineReader::TextLineReader(DosFile& file, size_t line_max)
    : file_(file), line_max_(line_max) {}

bool TextLineReader::Fill() {
  if (position_ < buffer_.size()) return true;
  if (exhausted_) return false;
  buffer_.resize(kReadBlock);
  size_t got = 0;
  // A failed read counts as the end of the file.
  if (file_.Read(buffer_.data(), buffer_.size(), got) != kDosOk) got = 0;
  buffer_.resize(got);
  position_ = 0;
  if (got == 0) exhausted_ = true;
  return got > 0;
}

int TextLineReader::PeekChar() {
  if (!Fill()) return -1;
  return static_cast<unsigned char>(buffer_[position_]);
}

bool TextLineReader::AtEnd() {
  int c = PeekChar();
  return c < 0 || c == kEndOfFileMark;
}

std::string TextLineReader::ReadLine() {
  std::string line;
  while (!AtEnd()) {
    char c = buffer_[position_++];
    if (c == '\n') break;
    if (c == '\r') {
      // PeekChar may refill the buffer and reset position_, so the LF of a CR LF pair split across
      // blocks is still skipped.
      if (PeekChar() == '\n') ++position_;
      break;
    }
    if (line.size() < line_max_) line.push_back(c);  // the rest of a long line is skipped
  }
  return line;
}
