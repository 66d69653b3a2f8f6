#include "commands/copy_write_check.h"

#include <string>

#include "foundation/text.h"
#include "platform/dos.h"

bool PassesWriteTest(std::string_view path) {
  const std::string test_file = AddBackslash(DirectoryPart(path)) + std::string(kWriteTestFile);
  DosFile file;
  if (file.Create(test_file) != kDosOk) return false;
  file.Close();
  DosErase(test_file);
  return true;
}
