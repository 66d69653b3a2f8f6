// Reading a DOS text file line by line (settings files and batch files).
#pragma once

#include <string>
#include <string_view>

#include "platform/dos.h"

class TextFileReader {
 public:
  // Opens the file for reading; false when it cannot be opened.
  bool Open(std::string_view path);
  // The next line without its line end, cut to `max` characters (the rest of a longer
  // line is skipped). False at the end of the file or after a read error.
  bool ReadLine(std::string& line, size_t max);
  bool Failed() const { return failed_; }
  void Close() { (void)file_.Close(); }  // only read from: nothing to lose at close

 private:
  bool Fill();

  DosFile file_;
  char buffer_[512];
  size_t length_ = 0;
  size_t position_ = 0;
  bool at_end_ = false;
  bool failed_ = false;
  bool skip_line_feed_ = false;
};
