#include "commands/copy_write_check.h"

#include <string>

#include "foundation/text.h"
#include "platform/dos.h"

bool PassesWriteTest(std::string_view path) {
  const std::string test_file = AddBackslash(DirectoryPart(path)) + std::string(kWriteTestFile);
  DosFile file;
  if (file.Create(test_file) != kDosOk) return false;
  // The test has passed once the create did; removing the probe is a best effort.
  (void)file.Close();
  (void)DosErase(test_file);
  return true;
}
