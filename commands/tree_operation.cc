// The tree walk: one pattern applied to a directory and to every directory below it,
// listing, copying or deleting what matches, with paging and a totals line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/copy_engine.h"
#include "commands/program_interface.h"
#include "commands/tree_engine.h"
#include "commands/tree_listing_line.h"
#include "commands/tree_mode.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

inline constexpr int kTreePageLines = 21;
inline constexpr int kHeaderLines = 3;
inline constexpr char kEscape = 27;
inline constexpr size_t kRootLength = 3;  // "C:\"

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string Count(int64_t value) { return LongToText(value); }

// How the handling of one entry or one directory ends the walk, if it does.
enum class WalkEnd {
  kNone,
  kStopped,  // ESC at the page prompt or a failed deletion: no totals, result true
  kEnded,    // a failed copy, its own count already written: result false
};

struct TreeWalk {
  TreeRequest request;
  std::string pattern;  // the name part searched in every directory
  std::string start;    // the start directory
  size_t start_length = 0;
  DirectoryTable table;
  uint32_t files = 0;   // wider than DOS's 16 bits: a big tree must not wrap to 0
  int64_t bytes = 0;    // sizes are shown in full, never wrapped
  int page_lines = 0;
};

// Makes sure the copy target exists, creating one level when the user agrees.
// False when the copy must not run.
bool PrepareCopyTarget(ProgramInterface& program, std::string& target) {
  std::string full = target;
  if (DirectoryExists(full)) {
    target = full;
    return true;
  }
  const bool create = program.Ask(Question::kYesNo, "Attention",
                                  Quoted(target) + "\rThis directory cannot be found." +
                                      "\rShould I create it? If you answer\r" + Quoted("NO") +
                                      ", then I will stop now.");
  if (!create) {
    program.WriteLine("File copy operation has been aborted.");
    return false;
  }
  if (DosMkDir(target) != kDosOk) {
    program.WriteLine("I could not create the directory " + target);
    return false;
  }
  return true;
}

// A recursive copy from a drive's root copies flat instead, after a question (for
// every file of the drive) or a notice. False when the user says No.
bool RefuseRootTreeCopy(ProgramInterface& program, TreeWalk& walk) {
  program.Beep();
  program.WriteLine("");
  if (walk.pattern == "*.*") {
    const bool go_on =
        program.Ask(Question::kPlain, Quoted(walk.start),
                    "You want to copy ALL the files on\rthis drive! This WILL cause a lot\r"
                    "of problems. Also, I will NOT create\rdirectories while copying the files.\r"
                    "Should I go on anyway?");
    if (!go_on) {
      program.WriteLine("");
      program.WriteLine("The COPYTREE process has been aborted.");
      program.WriteLine("");
      return false;
    }
  } else {
    program.WriteLine("Do not try to copy the tree of the ROOT directory");
    program.WriteLine("of a drive. I WILL copy the files, but without");
    program.WriteLine("creating any subdirectories on the target");
    program.WriteLine("drive/directory.");
  }
  walk.request.mode = TreeMode::kFlatCopy;
  program.WriteLine("");
  program.WriteLine("Scanning directories ... ");
  return true;
}

// The directory below the target that mirrors `directory` of the source tree,
// created with its missing levels; the target itself when it cannot be made.
std::string MirrorDirectory(ProgramInterface& program, const TreeWalk& walk,
                            const std::string& directory) {
  std::string below = Trim(directory.substr(std::min(walk.start_length, directory.size())));
  if (below.empty()) return walk.request.target;
  if (below.front() == '\\') below.erase(0, 1);
  std::string mirror = Limit(AddBackslash(walk.request.target) + below, kCommandLineMax);
  std::string probe = mirror;
  if (DirectoryExists(probe)) return mirror;
  if (DosMkDir(mirror) != kDosOk) MakeDirectoryPath(mirror);
  probe = mirror;
  if (DirectoryExists(probe)) return mirror;
  program.WriteLine("Could not create " + mirror + ". Will copy to " + walk.request.target);
  program.WriteLine("");
  return walk.request.target;
}

WalkEnd CopyEntry(ProgramInterface& program, TreeWalk& walk, const std::string& directory,
                  const SearchRec& entry, const std::string& full_name) {
  walk.page_lines = 0;
  if (entry.attr & (kAttrDirectory | kAttrVolumeId)) {
    --walk.files;
    return WalkEnd::kNone;
  }
  const std::string target = walk.request.mode == TreeMode::kRecursiveCopy
                                 ? MirrorDirectory(program, walk, directory)
                                 : walk.request.target;
  program.Write("    Copying " + entry.name + " to " + target + " ... ");
  const bool copied = CopyFileBoxed(program, full_name, target) == 1;
  program.WriteLine("");
  if (copied) return WalkEnd::kNone;
  program.WriteLine("    " + Count(walk.files) + " files COPIED.");
  return WalkEnd::kEnded;
}

WalkEnd DeleteEntry(ProgramInterface& program, TreeWalk& walk, const SearchRec& entry,
                    const std::string& full_name) {
  walk.page_lines = 0;
  if (entry.name == "." || entry.name == ".." || (entry.attr & kAttrVolumeId)) {
    --walk.files;
    return WalkEnd::kNone;
  }
  // Subdirectories are counted but left to the directory removal (or kept). A linked
  // directory is no part of the tree: a tree removal takes the link alone.
  if (entry.attr & kAttrDirectory) {
    if (walk.request.mode == TreeMode::kTreeRemoval && DosIsHostLink(full_name)) {
      if (DosRmDir(full_name) != kDosOk) {
        program.WriteLine("   I could not remove directory " + full_name);
      }
    }
    return WalkEnd::kNone;
  }
  if (walk.request.mode == TreeMode::kDelete) {
    program.WriteLine("    Deleting " + full_name + " ... ");
  }
  if (DeleteMatchingFiles(program, full_name, false) == 0) return WalkEnd::kStopped;
  return WalkEnd::kNone;
}

// The page prompt of a long listing. False when the user pressed ESC.
bool PageOn(ProgramInterface& program) {
  program.Write("Press ENTER to continue, or ESC to finish ... ");
  if (program.ReadKey() == kEscape) return false;
  program.WriteLine("");
  return true;
}

WalkEnd HandleEntry(ProgramInterface& program, TreeWalk& walk, const std::string& directory,
                    const SearchRec& entry) {
  ++walk.files;
  ++walk.page_lines;
  walk.bytes += static_cast<int64_t>(entry.size);
  const std::string full_name = AddBackslash(directory) + entry.name;
  WalkEnd end = WalkEnd::kNone;
  switch (walk.request.mode) {
    case TreeMode::kListing:
      if (entry.name == "." || entry.name == "..") {
        --walk.files;
      } else {
        program.WriteLine(TreeListingLine(entry));
      }
      break;
    case TreeMode::kFlatCopy:
    case TreeMode::kRecursiveCopy:
      end = CopyEntry(program, walk, directory, entry, full_name);
      break;
    case TreeMode::kDelete:
    case TreeMode::kTreeRemoval:
      end = DeleteEntry(program, walk, entry, full_name);
      break;
  }
  if (end != WalkEnd::kNone) return end;
  if (walk.page_lines >= kTreePageLines) {
    walk.page_lines = 0;
    if (!PageOn(program)) return WalkEnd::kStopped;
  }
  return WalkEnd::kNone;
}

void WriteDirectoryHeader(ProgramInterface& program, TreeWalk& walk, const std::string& directory) {
  const TreeMode mode = walk.request.mode;
  if (mode == TreeMode::kDelete || mode == TreeMode::kTreeRemoval) program.WriteLine("");
  if (mode == TreeMode::kTreeRemoval) {
    program.Write("NUKEing: " + directory + " ");
  } else {
    program.WriteLine("");
    program.WriteLine(directory);
    program.WriteLine("");
  }
  walk.page_lines += kHeaderLines;
}

WalkEnd VisitDirectory(ProgramInterface& program, TreeWalk& walk, const std::string& directory) {
  SearchRec entry;
  const std::string search = AddBackslash(directory) + walk.pattern;
  int rc = DosFindFirst(search, kAttrAnyFile, entry);
  if (rc != kDosOk) return WalkEnd::kNone;
  WriteDirectoryHeader(program, walk, directory);
  for (; rc == kDosOk; rc = DosFindNext(entry)) {
    const WalkEnd end = HandleEntry(program, walk, directory, entry);
    if (end != WalkEnd::kNone) return end;
  }
  return WalkEnd::kNone;
}

// Removes the walked directories, children before parents and the start directory
// last, from the drive's root so that none of them is current.
void RemoveDirectories(ProgramInterface& program, const TreeWalk& walk) {
  if (walk.table.empty()) return;
  const std::string home = CurrentDirectory();
  (void)DosChDir(walk.table.front().Path().substr(0, kRootLength));  // a root is always there
  for (auto it = walk.table.rbegin(); it != walk.table.rend(); ++it) {
    if (DosRmDir(it->Path()) != kDosOk) {
      program.WriteLine("   I could not remove directory " + it->PathText());
    }
  }
  (void)DosChDir(home);  // a home that was removed cannot be entered again
}

void WriteTotals(ProgramInterface& program, const TreeWalk& walk);

// A linked directory named as the tree's top is removed as a link: the directory it
// leads to, and everything in it, is no part of the named tree.
void RemoveLinkedTop(ProgramInterface& program, TreeWalk& walk) {
  WriteDirectoryHeader(program, walk, walk.start);
  const std::string home = CurrentDirectory();
  (void)DosChDir(walk.start.substr(0, kRootLength));  // a root is always there
  if (DosRmDir(walk.start) != kDosOk) {
    program.WriteLine("   I could not remove directory " + walk.start);
  }
  (void)DosChDir(home);  // a home that was removed cannot be entered again
  WriteTotals(program, walk);
}

void WriteTotals(ProgramInterface& program, const TreeWalk& walk) {
  program.WriteLine("");
  const std::string files = "    " + Count(walk.files);
  switch (walk.request.mode) {
    case TreeMode::kFlatCopy:
    case TreeMode::kRecursiveCopy:
      program.WriteLine(files + " files COPIED.");
      break;
    case TreeMode::kDelete:
    case TreeMode::kTreeRemoval:
      program.WriteLine(files + " files DELETED. " + Count(walk.bytes) + " bytes freed up.");
      break;
    case TreeMode::kListing:
      program.WriteLine(files + " files, occupying " + Count(walk.bytes) + " bytes.");
      break;
  }
}

// The start directory and the name pattern of a walk; a pattern without a directory
// walks the whole current drive.
void SplitStart(TreeWalk& walk, const std::string& pattern) {
  std::string directory = DirectoryPart(pattern);
  if (!directory.empty()) {
    std::string full = directory;
    if (DirectoryExists(full)) directory = full;
  } else {
    directory = CurrentDirectory().substr(0, kRootLength);
  }
  walk.pattern = FileNamePart(pattern);
  walk.start = directory;
  walk.start_length = directory.size();
}

}  // namespace

bool TreeOperation(ProgramInterface& program, std::string_view pattern, std::string_view mode,
                   std::string_view argument) {
  const std::string wanted = Limit(pattern, kCommandLineMax);
  if (Trim(wanted).empty()) return false;
  TreeWalk walk;
  walk.request = ChooseTreeMode(mode, argument);
  if (walk.request.copy_without_target) {
    program.WriteLine("No target directory has been specified.");
    program.WriteLine("I will only do a listing of matching files.");
    program.WriteLine("");
  }
  const bool copying = walk.request.mode == TreeMode::kFlatCopy ||
                       walk.request.mode == TreeMode::kRecursiveCopy;
  if (copying && !PrepareCopyTarget(program, walk.request.target)) return false;

  const CurrentDirectoryGuard keep_target_drive(walk.request.target);
  std::optional<WaitCursorScope> hourglass;
  hourglass.emplace(program);
  SplitStart(walk, wanted);
  const CurrentDirectoryGuard keep_start_drive(walk.start);
  if (walk.request.mode == TreeMode::kTreeRemoval && DosIsHostLink(walk.start)) {
    hourglass.reset();
    RemoveLinkedTop(program, walk);
    return false;
  }
  // A deleting search never walks through a linked directory, the one it starts in
  // included: what the link leads to belongs to another tree. It deletes nothing.
  if (walk.request.mode == TreeMode::kDelete && DosIsHostLink(walk.start)) {
    hourglass.reset();
    WriteTotals(program, walk);
    return false;
  }
  if (walk.request.mode == TreeMode::kRecursiveCopy && walk.start_length == kRootLength &&
      !RefuseRootTreeCopy(program, walk)) {
    return false;
  }
  walk.table = ScanDirectoryTree(walk.start);
  hourglass.reset();

  for (const TreeDirectory& directory : walk.table) {
    const WalkEnd end = VisitDirectory(program, walk, directory.PathText());
    if (end == WalkEnd::kStopped) return true;
    if (end == WalkEnd::kEnded) return false;
  }
  if (walk.request.mode == TreeMode::kTreeRemoval) RemoveDirectories(program, walk);
  walk.table.clear();
  walk.table.shrink_to_fit();
  WriteTotals(program, walk);
  return false;
}
