// Saving the desktop file replaces it as a whole: never erased first, no fixed
// temporary name, nothing left behind when the write fails.
#include "tests/shell/shell_scenario.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "foundation/console.h"
#include "shell/desktop.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> NamesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

struct DesktopCase {
  std::string name;
  std::function<void(const std::string& windows)> setup;  // the host WINDOWS directory
  bool saved;
  std::string desktop_afterwards;  // nuv.dsk's bytes ("<dir>" for a directory)
};

void PrintTo(const DesktopCase& c, std::ostream* out) { *out << c.name; }

class SaveDesktopTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(SaveDesktopTest, ReplacesOrLeavesEverythingAsItWas) {
  const DesktopCase& c = GetParam();
  TempMachine machine;
  const std::string windows = machine.DriveC() + "/WINDOWS";
  WriteHostFile(windows + "/NUV.DS$", "the user's own file");
  c.setup(windows);
  machine.LoadInProcess();
  ConsoleUseTranscript("");
  const std::set<std::string> before = NamesIn(windows);

  EXPECT_EQ(SaveDesktop("C:\\WINDOWS\\NUV.DSK"), c.saved);
  // No program runs in this session: a saved desktop is empty.
  std::set<std::string> expected = before;
  expected.insert("nuv.dsk");
  if (!c.saved || before.count("NUV.DSK")) expected.erase("nuv.dsk");
  if (c.saved) expected.erase(".NUV.DSK.a1B2c3");  // a killed write's, gone at the next
  EXPECT_EQ(NamesIn(windows), expected);
  EXPECT_EQ(ReadHostFile(windows + "/NUV.DS$"), "the user's own file");
  const std::string desktop = before.count("NUV.DSK") ? "/NUV.DSK" : "/nuv.dsk";
  if (c.desktop_afterwards == "<dir>") {
    EXPECT_TRUE(fs::is_directory(windows + desktop));
  } else if (c.saved || before.count("NUV.DSK")) {
    EXPECT_EQ(ReadHostFile(windows + desktop), c.desktop_afterwards);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDesktopTest,
    testing::Values(
        DesktopCase{"NewFile", [](const std::string&) {}, true, ""},
        DesktopCase{"ReplacesTheOldFile",
                    [](const std::string& w) { WriteHostFile(w + "/NUV.DSK", "old records"); },
                    true, ""},
        DesktopCase{"ReadOnlyFileStays",
                    [](const std::string& w) {
                      WriteHostFile(w + "/NUV.DSK", "old records");
                      ::chmod((w + "/NUV.DSK").c_str(), 0444);
                    },
                    false, "old records"},
        DesktopCase{"DirectoryInTheWay",
                    [](const std::string& w) { fs::create_directories(w + "/NUV.DSK"); },
                    false, "<dir>"},
        DesktopCase{"StaleTemporaryIsRemoved",
                    [](const std::string& w) {
                      WriteHostFile(w + "/NUV.DSK", "old records");
                      WriteHostFile(w + "/.NUV.DSK.a1B2c3", "left by a killed write");
                    },
                    true, ""}),
    CaseName<DesktopCase>);

}  // namespace
}  // namespace shell_test
