// Where the executor finds its settings file: the current directory, its own
// directory, PATH, else the bare name; once found, never searched again.
#include <gtest/gtest.h>

#include <string>

#include "executor/executor_state.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "tests/support/scoped_host_variable.h"
#include "tests/support/test_machine.h"

namespace executor_test {
namespace {

struct LocateCase {
  std::string name;
  bool in_current;  // C:\WORK\NUV.INI
  bool in_home;     // C:\NUV\NUV.INI
  bool on_path;     // C:\TOOLS\NUV.INI, C:\TOOLS on PATH
  std::string before;
  std::string after;
};

void PrintTo(const LocateCase& c, std::ostream* out) { *out << c.name; }

class LocateSettingsTest : public testing::TestWithParam<LocateCase> {};

TEST_P(LocateSettingsTest, Resolves) {
  const LocateCase& c = GetParam();
  TempMachine machine;
  const std::string drive_c = machine.DriveC();
  ScopedHostVariable path("PATH", drive_c + "/tools:/usr/bin:/bin");
  WriteHostFile(drive_c + "/work/keep", "");
  WriteHostFile(drive_c + "/tools/keep", "");
  if (c.in_current) WriteHostFile(drive_c + "/work/NUV.INI", "[NUV]\n");
  if (c.on_path) WriteHostFile(drive_c + "/tools/NUV.INI", "[NUV]\n");
  machine.LoadInProcess();
  // The machine's first start ships a NUV.INI in C:\NUV.
  if (!c.in_home) {
    ASSERT_EQ(DosErase("C:\\NUV\\NUV.INI"), kDosOk);
  }
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);

  ExecutorState state;
  state.HomeDirectory = "C:\\NUV";
  state.SettingsPath = c.before;
  LocateExecutorSettings(state);
  EXPECT_EQ(state.SettingsPath, c.after);
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocateSettingsTest,
    testing::Values(
        LocateCase{"CurrentDirectoryFirst", true, true, true, "NUV.INI", "C:\\WORK\\NUV.INI"},
        LocateCase{"HomeBeforePath", false, true, true, "NUV.INI", "C:\\NUV\\NUV.INI"},
        LocateCase{"PathLast", false, false, true, "NUV.INI", "C:\\TOOLS\\NUV.INI"},
        LocateCase{"BareNameWhenNowhere", false, false, false, "NUV.INI", "NUV.INI"},
        LocateCase{"ResolvedOnce", true, true, true, "D:\\OTHER\\NUV.INI",
                   "D:\\OTHER\\NUV.INI"}),
    [](const testing::TestParamInfo<LocateCase>& p) { return p.param.name; });

}  // namespace
}  // namespace executor_test
