// Reserved devices and printers.
#include "tests/dos/dos_fixture.h"

#include <chrono>
#include <thread>

namespace {

class DosDevices : public DosTest {};

// Names match regardless of case, extension or directory. LPT1 to LPT4 are reserved, while LPT5,
// bare LPT, AUX and NULL are not.
TEST(DosDeviceNames, ReservedInEveryDirectory) {
  const std::pair<const char*, bool> cases[] = {
      {"CON", true},      {"nul", true},      {"PRN", true},       {"LPT1", true},
      {"LPT4", true},     {"LPT5", false},    {"LPT", false},      {"NUL.TXT", true},
      {"C:\\DIR\\PRN", true}, {"CONFIG.SYS", false}, {"AUX", false}, {"NULL", false},
  };
  for (const auto& [name, reserved] : cases) EXPECT_EQ(DosIsDeviceName(name), reserved) << name;
}

// Opens a device with Create, writes all of text and closes it; any error fails the calling test.
void Print(const std::string& device, const std::string& text) {
  DosFile printer;
  ASSERT_EQ(printer.Create(device), kDosOk) << device;
  EXPECT_TRUE(printer.IsDevice());
  size_t written = 0;
  ASSERT_EQ(printer.Write(text.data(), text.size(), written), kDosOk);
  EXPECT_EQ(written, text.size());
  ASSERT_EQ(printer.Close(), kDosOk);
}

TEST_F(DosDevices, PrinterToAHostFileAppends) {
  // printers[1] serves LPT1. A plain destination is a host file that each opening appends to, so
  // both pages land in order.
  config_.printers[1].destination = root_ + "/lpt1.out";
  Install();
  Print("LPT1", "page one\n");
  // A device name with an extension, in any directory, still reaches LPT1.
  Print("C:\\ANYDIR\\LPT1.TXT", "page two\n");
  EXPECT_EQ(Slurp(root_ + "/lpt1.out"), "page one\npage two\n");
}

TEST_F(DosDevices, PrinterThroughACommandWithoutAShell) {
  // Shell syntax in the command is passed on as plain arguments, never run.
  config_.printers[0].destination = "|tee " + root_ + "/printed $(touch " + root_ + "/injected)";
  Install();
  Print("PRN", "through a pipe\n");
  // The printing program is not waited for: it prints in its own time.
  for (int i = 0; i < 100 && Slurp(root_ + "/printed") != "through a pipe\n"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(Slurp(root_ + "/printed"), "through a pipe\n");
  EXPECT_FALSE(std::filesystem::exists(root_ + "/injected"));
}

TEST_F(DosDevices, PrinterThatEndsEarlyIsAWriteFaultNotACrash) {
  // true exits without reading its input, so writes into the pipe fail once it is gone.
  config_.printers[0].destination = "|true";
  Install();
  DosFile printer;
  ASSERT_EQ(printer.Create("PRN"), kDosOk);
  std::string block(1 << 20, 'x');
  int result = kDosOk;
  // Up to eight 1 MiB writes, stopping at the first error; a write fault must have come by then.
  for (int i = 0; i < 8 && result == kDosOk; ++i) {
    size_t written = 0;
    result = printer.Write(block.data(), block.size(), written);
  }
  EXPECT_EQ(result, kDosWriteFault);
}

TEST_F(DosDevices, PrintersThatAreNotReady) {
  config_.printers[2].destination = "|/no/such/program";
  Install();
  DosFile printer;
  // LPT3 has no destination, LPT2 (printers[2]) names a missing program, and PRN is unset in this
  // test.
  EXPECT_EQ(printer.Create("LPT3"), kDosNotReady) << "unmapped";
  EXPECT_EQ(printer.Create("LPT2"), kDosNotReady) << "a command that does not exist";
  EXPECT_EQ(printer.Create("PRN"), kDosNotReady);
  EXPECT_FALSE(printer.IsOpen());
}

TEST_F(DosDevices, NulSwallowsAndConGoesToTheSink) {
  DosFile nul;
  ASSERT_EQ(nul.Create("NUL"), kDosOk);
  size_t written = 0;
  ASSERT_EQ(nul.Write("abc", 3, written), kDosOk);
  EXPECT_EQ(written, 3u);
  char buffer[4];
  // got starts at 9, so the check proves that Read set it to 0.
  size_t got = 9;
  ASSERT_EQ(nul.Read(buffer, sizeof buffer, got), kDosOk);
  EXPECT_EQ(got, 0u);
  // Static so that the captureless lambda can append to it.
  static std::string sink;
  sink.clear();
  DosSetConsoleDeviceSink([](const char* data, size_t count) { sink.append(data, count); });
  DosFile con;
  ASSERT_EQ(con.Create("CON"), kDosOk);
  ASSERT_EQ(con.Write("to the console", 14, written), kDosOk);
  EXPECT_EQ(sink, "to the console");
  // Clears the sink so that later console writes do not reach this test's string.
  DosSetConsoleDeviceSink(nullptr);
  EXPECT_EQ(DosErase("NUL"), kDosAccessDenied);
}

}  // namespace
