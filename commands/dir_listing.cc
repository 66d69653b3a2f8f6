// DIR: one directory's subdirectories and files, sorted, paged or written to a file,
// with the entry count, total size, free space and volume label.
#include <string>

#include "commands/dir_output.h"
#include "commands/dir_request.h"
#include "commands/dir_variant.h"
#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/tree_engine.h"
#include "foundation/guards.h"
#include "foundation/text.h"

namespace {

inline constexpr int kDirPageLines = 20;

}  // namespace

void ListDirectory(ProgramInterface& program, std::string_view argument) {
  // Every way out of DIR comes back to this directory.
  CurrentDirectoryGuard guard;
  const DirRequest request = PrepareDirListing(program, argument, kShellDir, guard);
  switch (request.next) {
    case DirRequest::Next::kDone:
      return;
    case DirRequest::Next::kRefused:
      program.WriteLine("");
      return;
    case DirRequest::Next::kTree:
      program.WriteLine(Trim(request.place.header));
      program.Write("Please wait ... ");
      // The shell goes on whether or not the user ended the walk with ESC.
      static_cast<void>(TreeOperation(program, request.place.pattern, "", ""));
      return;
    case DirRequest::Next::kList:
      break;
  }
  guard.Restore();  // a relative output name is taken from where DIR was started
  if (request.output_file) {
    WriteDirListingToFile(program, request.listing, kShellDir.format, kShellDir.output,
                          *request.output_file);
    return;
  }
  // ESC at a page prompt ends the listing; the shell goes on either way.
  static_cast<void>(WriteDirListingToConsole(program, request.listing, kShellDir.format,
                                             kShellDir.output, kDirPageLines));
}
