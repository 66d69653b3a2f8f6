// Helpers of the text commands (TYPE, COPY CON, ADD) that other handlers reuse; the
// handlers themselves are declared in file_commands.h.
#pragma once

#include <string>
#include <string_view>

#include "commands/program_interface.h"
#include "platform/dos.h"

// Whether the windows are kept painted while ADD copies: the shell lets them repaint
// around every block; the executor's small window just waits for the end.
enum class AppendPumping { kAroundEveryBlock, kNone };

// Appends the file `to_add` to the end of `add_to`. Both must exist; neither name may
// hold wildcards. Refusals are reported through the program and touch no file.
void AppendFile(ProgramInterface& program, std::string_view to_add, std::string_view add_to,
                AppendPumping pumping);

// How TYPE pages a file: the lines of a page, the key prompt between pages, and the
// closing prompt after the last line ("" for none).
struct TextPaging {
  int lines_per_page;
  std::string_view page_prompt;
  bool prompt_ends_its_line;  // the prompt has its line end; none follows the key
  std::string_view end_prompt;
};
inline constexpr TextPaging kShellTextPaging{19, "Press any key to continue, or ESC to end ... ",
                                             false, ""};

// True for the extensions TYPE refuses to show (programs, libraries, drivers).
bool IsRefusedTextExtension(std::string_view extension);

// True for the lines that end typed input: "." and "END" in any case, untrimmed.
bool IsEndOfInputLine(std::string_view line);

// Reads an open DOS file line by line as a DOS text file: a line ends at CR LF, LF
// or CR, and Ctrl+Z ends the file. Lines longer than the reader's maximum are cut
// and the rest of the line is skipped.
class TextLineReader {
 public:
  TextLineReader(DosFile& file, size_t line_max);
  // The next line without its line end; "" at the end of the file.
  std::string ReadLine();
  bool AtEnd();

 private:
  bool Fill();           // false when nothing more can be read
  int PeekChar();        // the next byte, or -1 at the end
  DosFile& file_;
  size_t line_max_;
  std::string buffer_;
  size_t position_ = 0;
  bool exhausted_ = false;
};
