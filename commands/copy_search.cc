/*
 * Gathers the bare names a DOS find-first/find-next search of a pattern yields; any result other
 * than kDosOk, a first miss included, ends the search.
 */
#include "commands/copy_search.h"

#include "platform/dos.h"

std::vector<std::string> FindPlainFiles(const std::string& pattern) {
  constexpr uint8_t kPlainFileAttributes =
      kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;
  std::vector<std::string> names;
  SearchRec rec;
  for (int result = DosFindFirst(pattern, kPlainFileAttributes, rec); result == kDosOk;
       result = DosFindNext(rec)) {
    names.push_back(rec.name);
  }
  return names;
}
