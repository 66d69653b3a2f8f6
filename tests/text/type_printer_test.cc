// TYPEWRITE: typed lines go to the printer as typed until "." or END.
#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/text/text_fixture.h"
#include "tests/support/test_program.h"

namespace {
// These tests call Load themselves, once the PRN entry for platform.ini is known.
class TypeToPrinterTest : public TextCommandTest {};

TEST_F(TypeToPrinterTest, SendsTypedLinesUntilAnEndMarker) {
  const std::string printed = machine_.prefix() + "/printed.txt";
  // PRN names a host file, so whatever is printed can be read back afterwards.
  Load("[printers]\nPRN=" + printed + "\n");
  std::string out = Run("Dear Sir,\n .\nend\nnot sent\n", [] { TypeToPrinter(TestProgram()); });
  // " ." with a leading space is printed and only "end" stops the input, so "not sent" never
  // arrives; the output starts with a CR LF and every line ends in one.
  EXPECT_EQ(ReadHostFile(printed), "\r\nDear Sir,\r\n .\r\n");
  EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("not ready")));
}

TEST_F(TypeToPrinterTest, ReportsAPrinterThatIsNotReady) {
  // An empty PRN entry makes the printer count as not ready.
  Load("[printers]\nPRN=\n");
  EXPECT_EQ(Run("", [] { TypeToPrinter(TestProgram()); }), "\aThe Printer is not ready!\n");
}
}  // namespace
