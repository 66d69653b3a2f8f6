/*
 * Reads a DOS text file through a 512-byte buffer, with Fill refilling it whenever ReadLine has
 * used it up, and at_end_ and failed_ stopping any further reads.
 */
#include "shell/text_file.h"

bool TextFileReader::Open(std::string_view path) {
  length_ = position_ = 0;
  at_end_ = failed_ = skip_line_feed_ = false;
  return file_.OpenMode(path, 0) == kDosOk;
}

bool TextFileReader::Fill() {
  if (at_end_ || failed_) return false;
  size_t got = 0;
  if (file_.Read(buffer_, sizeof buffer_, got) != kDosOk) {
    failed_ = true;
    return false;
  }
  length_ = got;
  position_ = 0;
  if (got == 0) at_end_ = true;
  return got > 0;
}

bool TextFileReader::ReadLine(std::string& line, size_t max) {
  line.clear();
  bool any = false;
  for (;;) {
    if (position_ >= length_ && !Fill()) return any && !failed_;
    char c = buffer_[position_++];
    // The flag survives a refill, so a CR ending one buffer and an LF starting the next still
    // count as one line end.
    if (skip_line_feed_) {  // CR LF is one line end
      skip_line_feed_ = false;
      if (c == '\n') continue;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      skip_line_feed_ = true;
      break;
    }
    if (c == 0x1A) {  // Ctrl+Z marks the end of a DOS text file
      at_end_ = true;
      length_ = position_ = 0;
      return !line.empty();
    }
    if (line.size() < max) line.push_back(c);
  }
  return true;
}
