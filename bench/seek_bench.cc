// SEEK over a large tree: 850 directories (the tree engine's table, full) holding
// 20,000 files, one in twenty of them *.BAK.
//
//   seek_bench make <prefix>   builds the machine prefix and the tree in <prefix>/drive_c/seekb
//   seek_bench run <prefix>    runs SEEK C:\SEEKB\*.BAK once and prints the time it took
//
// bench/seek_bench.sh builds the fixture, runs both steps under /usr/bin/time for the
// peak memory, and compares with find over the same tree.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/file_commands.h"
#include "commands/tree_engine.h"
#include "foundation/console.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "shell/shell_program.h"

namespace fs = std::filesystem;

namespace {

// The shell's program interface over default settings, as the shell hands it to commands.
ProgramInterface& BenchProgram() {
  static CommandSettings settings;
  static ShellProgram program(settings, "C:\\NUV\\NUV.INI");
  return program;
}
constexpr int kDirectories = 850;  // the start directory included
constexpr int kFiles = 20000;
constexpr int kBakEvery = 20;

// Below the start directory: 29 top directories with 28 subdirectories each (841), and
// 8 more below the first of them: 849.
std::vector<fs::path> MakeDirectories(const fs::path& start) {
  std::vector<fs::path> directories{start};
  char name[16];
  for (int t = 0; t < 29; ++t) {
    std::snprintf(name, sizeof name, "t%02d", t);
    fs::path top = start / name;
    directories.push_back(top);
    for (int s = 0; s < 28; ++s) {
      std::snprintf(name, sizeof name, "s%02d", s);
      directories.push_back(top / name);
    }
  }
  for (int u = 0; u < 8; ++u) directories.push_back(start / "t00" / "s00" / ("u" + std::to_string(u)));
  for (const fs::path& directory : directories) fs::create_directories(directory);
  return directories;
}

int Make(const fs::path& prefix) {
  fs::create_directories(prefix / "drive_c");
  std::ofstream(prefix / "platform.ini") << "[drives]\nC=" << (prefix / "drive_c").string() << "\n";
  std::vector<fs::path> directories = MakeDirectories(prefix / "drive_c" / "seekb");
  if (directories.size() != kDirectories) return 1;
  char name[16];
  for (int i = 0; i < kFiles; ++i) {
    std::snprintf(name, sizeof name, "f%05d.%s", i, i % kBakEvery == 0 ? "bak" : "txt");
    std::ofstream(directories[static_cast<size_t>(i) % directories.size()] / name) << "0123456789";
  }
  return 0;
}

int Run(const fs::path& prefix) {
  ::setenv("NUV_PREFIX", prefix.c_str(), 1);
  std::string error;
  if (!LoadMachine("", error)) {
    std::fprintf(stderr, "LoadMachine: %s\n", error.c_str());
    return 1;
  }
  if (DosChDir("C:\\") != kDosOk) {
    std::fprintf(stderr, "cannot enter C:\\\n");
    return 1;
  }
  ConsoleUseTranscript(std::string(20000, ' '));  // a key for every paging prompt
  auto start = std::chrono::steady_clock::now();
  TreeCommand(BenchProgram(), "SEEK", "C:\\SEEKB\\*.BAK");
  auto elapsed = std::chrono::steady_clock::now() - start;
  std::string out = ConsoleTakeTranscript();
  size_t found = 0;
  for (size_t at = out.find(".BAK "); at != std::string::npos; at = out.find(".BAK ", at + 1)) ++found;
  // The directory scan alone, to tell the scan from the visit of each directory.
  auto scan_start = std::chrono::steady_clock::now();
  size_t scanned = ScanDirectoryTree("C:\\SEEKB").size();
  auto scan = std::chrono::steady_clock::now() - scan_start;
  std::printf("seek_ms %.1f\nscan_ms %.1f\ndirectories %zu\nlisted %zu\ntranscript_bytes %zu\n",
              std::chrono::duration<double, std::milli>(elapsed).count(),
              std::chrono::duration<double, std::milli>(scan).count(), scanned, found, out.size());
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: seek_bench make|run <prefix>\n");
    return 2;
  }
  const std::string verb = argv[1];
  if (verb == "make") return Make(argv[2]);
  if (verb == "run") return Run(argv[2]);
  return 2;
}
