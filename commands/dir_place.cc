/*
 * Turns a DIR spec into a DirPlace by changing into the directory and reading the current
 * directory back, so the directory is kept in the form DOS reports; the alias functions take the
 * directory from a settings file instead. Each pattern, and each header except
 * WholeDirectoryPlace's, is cut to the command-line maximum.
 */
#include "commands/dir_place.h"

#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/dos.h"

std::optional<DirPlace> ChooseDirPlace(const std::string& spec) {
  // A spec that is a directory itself is listed whole: the empty mask becomes "*.*" in DirPlaceOf.
  if (!spec.empty() && DosChDir(spec) == kDosOk) {
    return DirPlaceOf(AddBackslash(CurrentDirectory()), "");
  }
  std::string directory = DirectoryPart(spec);
  std::string mask = FileNamePart(spec);
  if (Trim(directory).empty()) {
    directory = CurrentDirectory();
  } else if (HasWildcards(directory)) {
    mask = directory;
    directory = CurrentDirectory();
  }
  // Entering the directory is what proves it exists, and reading it back afterwards gives its full
  // name.
  if (DosChDir(directory) != kDosOk) return std::nullopt;
  return DirPlaceOf(CurrentDirectory(), mask);
}

DirPlace DirPlaceOf(const std::string& directory, std::string mask) {
  if (Trim(mask).empty()) mask = "*.*";
  mask = UpperCase(mask);
  // The mask is never empty here, since a blank one became "*.*"; a leading backslash is dropped
  // so that it does not follow the one AddBackslash adds.
  if (mask.front() == '\\') mask.erase(0, 1);
  DirPlace place;
  place.directory = directory;
  place.pattern = Limit(AddBackslash(directory) + mask, kCommandLineMax);
  place.header = Limit(" Directory of " + AddBackslash(directory) + mask, kCommandLineMax);
  return place;
}

std::optional<DirPlace> AliasDirPlace(const std::string& spec, const WordList& words,
                                      std::string_view settings_path) {
  std::string target = ReadSetting(spec, settings_path);
  if (!DirectoryExists(target)) return std::nullopt;
  const std::string second = words.Word(2);
  // Word 2 is the mask only when it is there and is neither the ">" of an output file nor a
  // switch, so "DIR WORK *.TXT" gives the alias's directory followed by "*.TXT"; unlike
  // DirPlaceOf, the mask keeps its case.
  const bool has_mask =
      words.Count() >= 2 && second != ">" && !second.empty() && second.front() != '/';
  DirPlace place;
  place.directory = target;
  place.pattern = Limit(AddBackslash(target) + (has_mask ? second : "*.*"), kCommandLineMax);
  place.header = "Directory of " + place.pattern;
  return place;
}

std::optional<DirPlace> DirectoryPartAliasPlace(const std::string& spec,
                                                std::string_view settings_path) {
  std::string target = ReadSetting(DirectoryPart(spec), settings_path);
  // The alias's directory must exist and also be entered, so that the current directory then gives
  // its form as DOS reports it.
  if (!DirectoryExists(target) || DosChDir(target) != kDosOk) return std::nullopt;
  return DirPlaceOf(CurrentDirectory(), FileNamePart(spec));
}

DirPlace WholeDirectoryPlace(const std::string& directory) {
  DirPlace place;
  place.directory = directory;
  place.pattern = Limit(AddBackslash(directory) + "*.*", kCommandLineMax);
  place.header = "Directory of " + place.pattern;
  return place;
}
