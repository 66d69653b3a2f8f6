/*
 * Checks how platform.ini text becomes a MachineConfig, how CreatePrefixLayout lays out a prefix
 * on first start, and that the shipped NUV.INI holds only comments. ConfigFixture makes a scratch
 * prefix with drive_c and games, plus a home with docs. It then passes ini text to
 * ParsePlatformConfig along with that home and the lp flag, which turns on the |lp printer
 * default. Each table row parses one ini text on its own and compares a single drive root, printer
 * destination or fact, so each row tests one rule against the defaults an empty file gives. The
 * layout tests run CreatePrefixLayout on scratch directories and read the files back.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/machine.h"
#include "platform/machine_load_config.h"
#include "platform/machine_load_layout.h"
#include "platform/profile_store.h"
#include "platform/profile_text.h"
#include "tests/support/test_machine.h"
#include "tests/winsvc/winsvc_test_support.h"

namespace {

namespace fs = std::filesystem;

// A prefix with drive_c and a home directory, for the platform.ini rules.
struct ConfigFixture {
  ScratchDirectory dir;
  // Both paths sit inside the scratch directory, so ~ and H: resolve there rather than in the
  // user's real home.
  std::string prefix = dir.path() + "/prefix";
  std::string home = dir.path() + "/home";
  // games and home/docs exist so that the drive rows naming them resolve; a row naming a directory
  // that is missing expects no root.
  ConfigFixture() {
    fs::create_directories(prefix + "/drive_c");
    fs::create_directories(prefix + "/games");
    fs::create_directories(home + "/docs");
  }
  // lp defaults to false, so every test that leaves it out expects no printer to default to |lp.
  MachineConfig Parse(const std::string& ini, bool lp = false) const {
    return ParsePlatformConfig(prefix, ini, PlatformDefaults{home, lp});
  }
  // drive_roots is indexed from A:. 'C' - 'A' is 2 and 'Z' - 'A' is 25, the same indices the load
  // tests read directly.
  std::string Root(const MachineConfig& config, char letter) const {
    return config.drive_roots[static_cast<size_t>(letter - 'A')];
  }
};

// An empty file gives exactly three roots: C: at the prefix's drive_c, H: at the home and Z: at
// the host root. Every other letter is empty.
TEST(PlatformConfig, DefaultDrives) {
  ConfigFixture f;
  MachineConfig config = f.Parse("");
  EXPECT_EQ(config.prefix, f.prefix);
  EXPECT_EQ(f.Root(config, 'C'), Resolved(f.prefix + "/drive_c"));
  EXPECT_EQ(f.Root(config, 'H'), Resolved(f.home));
  EXPECT_EQ(f.Root(config, 'Z'), "/");
  for (char letter : std::string("ABDEFGIJKLMNOPQRSTUVWXY")) EXPECT_EQ(f.Root(config, letter), "") << letter;
}

struct DriveCase {
  const char* ini;
  char letter;
  const char* expected;  // relative to the fixture: "@prefix/...", "@home/...", "" none, or absolute
};

// Each row shows one rule. Letters and section names match without regard to case, and a colon
// after the letter is allowed. A relative path is taken from the prefix and ~ means the home. An
// empty value or a missing directory removes the drive, and C: can be moved. A .. and a trailing
// slash resolve away, and the first of two lines for one letter wins.
TEST(PlatformConfig, DriveTable) {
  const DriveCase cases[] = {
      {"[drives]\nD=~/docs\n", 'D', "@home/docs"},
      {"[drives]\nd=~\n", 'D', "@home"},
      {"[DRIVES]\nG=games\n", 'G', "@prefix/games"},
      {"[drives]\nG:=games\n", 'G', "@prefix/games"},
      {"[drives]\nZ=\n", 'Z', ""},
      {"[drives]\nH=\n", 'H', ""},
      {"[drives]\nQ=/no/such/directory\n", 'Q', ""},
      {"[drives]\nC=~/docs\n", 'C', "@home/docs"},
      {"[drives]\nE=~/docs/../docs/\n", 'E', "@home/docs"},
      {"[drives]\nZ=/\nZ=/tmp\n", 'Z', "/"},
  };
  ConfigFixture f;
  for (const DriveCase& c : cases) {
    std::string expected = c.expected;
    // The markers are swapped for fixture paths: "@prefix" is 7 characters and "@home" is 5, so
    // "@home/docs" becomes the home plus "/docs" before going through Resolved. Empty and absolute
    // expectations are compared as written.
    if (expected.rfind("@prefix", 0) == 0) expected = Resolved(f.prefix + expected.substr(7));
    else if (expected.rfind("@home", 0) == 0) expected = Resolved(f.home + expected.substr(5));
    EXPECT_EQ(f.Root(f.Parse(c.ini), c.letter), expected) << c.ini;
  }
}

// Printers are indexed as PRN at 0 and LPTn at n, as the keys in the third parse show. With the lp
// flag, indices 0 and 1 default to |lp while index 2 does not; without it every entry is empty.
TEST(PlatformConfig, Printers) {
  ConfigFixture f;
  MachineConfig with_lp = f.Parse("", true);
  EXPECT_EQ(with_lp.printers[0].destination, "|lp");
  EXPECT_EQ(with_lp.printers[1].destination, "|lp");
  EXPECT_EQ(with_lp.printers[2].destination, "");
  MachineConfig without_lp = f.Parse("");
  for (const PrinterMapping& p : without_lp.printers) EXPECT_EQ(p.destination, "");
  // Keys match without regard to case (lpt2), and an empty value turns a default off even with lp.
  // A value starting with | is kept as given, and a leading ~ expands to the home.
  MachineConfig set = f.Parse("[printers]\nPRN=\nlpt2=|cat -n\nLPT3=~/out.txt\nLPT4=/tmp/p.txt\n", true);
  EXPECT_EQ(set.printers[0].destination, "");  // explicitly not ready
  EXPECT_EQ(set.printers[1].destination, "|lp");
  EXPECT_EQ(set.printers[2].destination, "|cat -n");
  EXPECT_EQ(set.printers[3].destination, f.home + "/out.txt");
  EXPECT_EQ(set.printers[4].destination, "/tmp/p.txt");
}

// One row per ini text. The empty text's row holds the defaults that every other row departs from.
struct FactsCase {
  const char* ini;
  int64_t offset;
  bool lower;
  uint32_t flags;
  int win_major, win_minor, dos_major, dos_minor;
};

TEST(PlatformConfig, FactsTable) {
  // Values that don't parse (offset=soon, an offset too large for int64_t, mode=turbo, dos=x.y,
  // version=3.300) expect the first row's defaults rather than a failure. The row with version=3
  // and dos=x.y expects them too. Modes match without regard to case (Real).
  const FactsCase cases[] = {
      {"", 0, true, 0x20, 3, 10, 6, 22},
      {"[clock]\noffset=-3600\n", -3600, true, 0x20, 3, 10, 6, 22},
      {"[clock]\noffset=soon\n", 0, true, 0x20, 3, 10, 6, 22},
      {"[clock]\noffset=99999999999999999999\n", 0, true, 0x20, 3, 10, 6, 22},
      {"[names]\ncase=UPPER\n", 0, false, 0x20, 3, 10, 6, 22},
      {"[names]\ncase=mixed\n", 0, true, 0x20, 3, 10, 6, 22},
      {"[windows]\nmode=standard\n", 0, true, 0x10, 3, 10, 6, 22},
      {"[windows]\nmode=Real\n", 0, true, 0, 3, 10, 6, 22},
      {"[windows]\nmode=turbo\n", 0, true, 0x20, 3, 10, 6, 22},
      {"[windows]\nversion=3.11\ndos=5.0\n", 0, true, 0x20, 3, 11, 5, 0},
      {"[windows]\nversion=3\ndos=x.y\n", 0, true, 0x20, 3, 10, 6, 22},
      {"[windows]\nversion=3.300\n", 0, true, 0x20, 3, 10, 6, 22},
  };
  ConfigFixture f;
  for (const FactsCase& c : cases) {
    // Every field is compared for each row, so a row that changes one fact also proves the others
    // keep their defaults.
    MachineConfig config = f.Parse(c.ini);
    EXPECT_EQ(config.clock_offset_seconds, c.offset) << c.ini;
    EXPECT_EQ(config.lower_case_names, c.lower) << c.ini;
    EXPECT_EQ(config.win_flags, c.flags) << c.ini;
    EXPECT_EQ(config.windows_major, c.win_major) << c.ini;
    EXPECT_EQ(config.windows_minor, c.win_minor) << c.ini;
    EXPECT_EQ(config.dos_major, c.dos_major) << c.ini;
    EXPECT_EQ(config.dos_minor, c.dos_minor) << c.ini;
  }
}

// The clock offset with hundredths: whole seconds rounded down, hundredths 0..99.
TEST(PlatformConfig, ClockOffsetWithHundredths) {
  struct Case {
    std::string text;
    bool valid;
    int64_t seconds;
    int hundredths;
  };
  // A fraction needs one or two digits after the point, and a single digit counts as tenths: 12.5
  // is 50 hundredths. Negative values round the seconds down and keep the hundredths positive:
  // -3600.50 is -3601 + 0.50, and -0.25 is -1 + 0.75.
  const Case cases[] = {
      {"-7200", true, -7200, 0},      {"60", true, 60, 0},
      {"12.50", true, 12, 50},        {"12.5", true, 12, 50},
      {"-3600.50", true, -3601, 50},  {"-0.25", true, -1, 75},
      {"0.07", true, 0, 7},           {"1.", false, 0, 0},
      {"1.234", false, 0, 0},         {"1.x", false, 0, 0},
      {"x", false, 0, 0},             {"99999999999999999", false, 0, 0},
  };
  for (const Case& c : cases) {
    int64_t seconds = 0;
    int hundredths = 0;
    // ASSERT stops at the first row whose validity differs, because that row's outputs would mean
    // nothing to the checks below.
    ASSERT_EQ(ParseClockOffset(c.text, seconds, hundredths), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(seconds, c.seconds) << c.text;
    EXPECT_EQ(hundredths, c.hundredths) << c.text;
    // Written back, the text reads as the same offset.
    int64_t again_seconds = 0;
    int again_hundredths = 0;
    // ClockOffsetText turns the pair back into text, and that text must parse to the same pair.
    // The fixed cases below show the form it writes: (0, 7) becomes 0.07, and whole seconds carry
    // no fraction.
    ASSERT_TRUE(ParseClockOffset(ClockOffsetText(seconds, hundredths), again_seconds,
                                 again_hundredths));
    EXPECT_EQ(again_seconds, seconds) << c.text;
    EXPECT_EQ(again_hundredths, hundredths) << c.text;
  }
  EXPECT_EQ(ClockOffsetText(-3601, 50), "-3600.50");
  EXPECT_EQ(ClockOffsetText(-7200, 0), "-7200");
  EXPECT_EQ(ClockOffsetText(0, 7), "0.07");
  ConfigFixture f;
  // The config parser uses the same split: -1.25 becomes -2 seconds plus 75 hundredths.
  MachineConfig config = f.Parse("[clock]\noffset=-1.25\n");
  EXPECT_EQ(config.clock_offset_seconds, -2);
  EXPECT_EQ(config.clock_offset_hundredths, 75);
}

TEST(PlatformConfig, MalformedFileReadsWithoutFailing) {
  ConfigFixture f;
  // The text opens with a NUL and a 0xff byte and an unclosed [drives header; the explicit length
  // keeps the embedded NUL. It then has a million-byte line and a line with only =, and ends
  // without a newline. The [windows] entry after all that must still apply, and Z: must keep its
  // default.
  std::string junk = std::string("\x00\xff[drives\nZ", 12) + std::string(1'000'000, 'q') +
                     "\n=\n[windows]\nmode=standard";
  MachineConfig config = f.Parse(junk);
  // 0x10 is the value the FactsTable row for mode=standard expects.
  EXPECT_EQ(config.win_flags, 0x10u);
  EXPECT_EQ(f.Root(config, 'Z'), "/");
}

TEST(PrefixLayout, FirstStartCreatesLayoutAndCopiesShippedFiles) {
  ScratchDirectory dir;
  std::string data = dir.path() + "/data";
  // The test writes the shipped NUV.INI and NUV.HLP to a scratch data directory, so it knows
  // exactly which files may be copied.
  WriteHostFile(data + "/NUV.INI", "[NUV]\n;NUV-PROMPT=$p$g\n");
  WriteHostFile(data + "/NUV.HLP", "help text\n");
  std::string prefix = dir.path() + "/deep/prefix";
  std::string error;
  // The prefix lies two levels below a missing directory, so its parents must be created as
  // needed.
  ASSERT_TRUE(CreatePrefixLayout(prefix, data, error)) << error;
  std::string c = prefix + "/drive_c";
  EXPECT_TRUE(fs::is_directory(c + "/WINDOWS/SYSTEM"));
  EXPECT_EQ(ReadHostFile(c + "/WINDOWS/WIN.INI"), "[windows]\nload=\nrun=\n");
  EXPECT_EQ(ReadHostFile(c + "/WINDOWS/SYSTEM.INI"), "[boot]\nshell=PROGMAN.EXE\n");
  EXPECT_EQ(ReadHostFile(c + "/NUV/NUV.INI"), "[NUV]\n;NUV-PROMPT=$p$g\n");
  EXPECT_EQ(ReadHostFile(c + "/NUV/NUV.HLP"), "help text\n");
  EXPECT_FALSE(fs::exists(c + "/NUV/NUV.TXT"));  // not shipped here
  EXPECT_TRUE(fs::exists(prefix + "/platform.ini"));
  // No temporary files are left behind.
  for (const auto& entry : fs::recursive_directory_iterator(prefix))
    EXPECT_EQ(entry.path().filename().string().rfind(".new", 0), std::string::npos) << entry.path();
}

// Existing files win over both the defaults and the shipped copies, and the second call shows that
// repeating the layout changes nothing.
TEST(PrefixLayout, NeverOverwrites) {
  ScratchDirectory dir;
  std::string prefix = dir.path() + "/prefix";
  std::string c = prefix + "/drive_c";
  WriteHostFile(c + "/windows/win.ini", "[windows]\nrun=MINE.EXE\n");  // another case
  WriteHostFile(c + "/NUV/NUV.INI", "mine\n");
  WriteHostFile(prefix + "/platform.ini", "[drives]\nZ=\n");
  std::string data = dir.path() + "/data";
  WriteHostFile(data + "/NUV.INI", "shipped\n");
  std::string error;
  ASSERT_TRUE(CreatePrefixLayout(prefix, data, error)) << error;
  ASSERT_TRUE(CreatePrefixLayout(prefix, data, error)) << error;
  EXPECT_EQ(ReadHostFile(c + "/windows/win.ini"), "[windows]\nrun=MINE.EXE\n");
  // The existing windows directory is matched without regard to case: no second WINDOWS appears,
  // and the missing SYSTEM.INI is added inside the lower-case one.
  EXPECT_FALSE(fs::exists(c + "/WINDOWS"));
  EXPECT_TRUE(fs::exists(c + "/windows/SYSTEM.INI"));
  EXPECT_EQ(ReadHostFile(c + "/NUV/NUV.INI"), "mine\n");
  EXPECT_EQ(ReadHostFile(prefix + "/platform.ini"), "[drives]\nZ=\n");
}

TEST(PrefixLayout, UnwritablePlaceReportsError) {
  // Permission bits don't stop root, so the failure can't be produced under it.
  if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  ScratchDirectory dir;
  // With the scratch directory read-only, the prefix can't be created, and the call must return
  // false with a message.
  chmod(dir.path().c_str(), 0555);
  std::string error;
  EXPECT_FALSE(CreatePrefixLayout(dir.path() + "/prefix", "", error));
  EXPECT_NE(error, "");
  // Gives the write bit back before the scratch directory is destroyed.
  chmod(dir.path().c_str(), 0755);
}

TEST(PrefixLayout, CreateFileIfMissingKeepsExisting) {
  ScratchDirectory dir;
  std::string file = dir.path() + "/A.TXT";
  EXPECT_TRUE(CreateFileIfMissing(file, "first"));
  // The second call still reports success and leaves the first content in place.
  EXPECT_TRUE(CreateFileIfMissing(file, "second"));
  EXPECT_EQ(ReadHostFile(file), "first");
}

TEST(ShippedSettings, DefaultNuvIniNamesEverySetting) {
  // Reads the NUV.INI from NUV_DATA_DIR, the same directory the load tests pass to LoadMachine.
  std::optional<std::string> text = ReadProfileFile(std::string(NUV_DATA_DIR) + "/NUV.INI");
  ASSERT_TRUE(text);
  for (const char* key :
       {"NUV-PROMPT", "TEXT-COLOR", "TEXT-BACKGROUND", "WALLPAPER", "LOCATION-HORIZONTAL.HOX",
        "LOCATION-VERTICAL.HOX", "WINDOWLENGTH.HOX", "WINDOWHEIGHT.HOX", "HOXNUV-DEFAULT-FONT",
        "CONFIRM-OVERWRITES", "SAVE-DESKTOP", "BACK-UP-INI-FILES", "STARTUP1", "STARTUP2",
        "STARTUP3", "STARTUP4"}) {
    // Each setting must appear as a line that starts with ';' right after a newline, so it names
    // the key without setting it.
    EXPECT_NE(text->find("\n;" + std::string(key) + "="), std::string::npos) << key;
  }
  for (const char* section : {"NUV", "HOXNUV", "commands", "directories"})
    EXPECT_NE(text->find("[" + std::string(section) + "]"), std::string::npos) << section;
  // Only comments: the shipped file behaves exactly like no file at all.
  EXPECT_TRUE(ProfileSectionEntries(*text, "commands").empty());
  // With every entry commented out, neither the commands section nor the NUV section yields a
  // value.
  EXPECT_FALSE(ProfileFindValue(*text, "NUV", "NUV-PROMPT"));
}

}  // namespace
