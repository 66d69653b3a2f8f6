// SEEK over a large tree: 850 directories (the tree engine's table, full) holding
// 20,000 files, one in twenty of them *.BAK.
//
//   seek_bench find <prefix> <name pattern>
//                              runs find -iname <pattern> over the same tree (output to
//                              /dev/null) and prints its wall and processor times and
//                              its peak resident memory
//   seek_bench make <prefix>   builds the machine prefix and the tree in <prefix>/drive_c/seekb
//   seek_bench run <prefix> [name pattern]
//                              runs SEEK C:\SEEKB\<pattern> (*.BAK unless given) once and
//                              prints its wall and processor times, the resident memory
//                              before it and the peak after it
//
// bench/seek_bench.sh builds the fixture, runs both steps under /usr/bin/time for the
// peak memory, and compares with find over the same tree.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <ctime>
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

double ProcessCpuMilliseconds() {
  struct timespec t {};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A "Name:  1234 kB" line of /proc/self/status, in KiB; -1 when missing.
long StatusKib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

int Find(const fs::path& prefix, const std::string& pattern) {
  const std::string tree = (prefix / "drive_c" / "seekb").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args{"find", tree, "-iname", pattern};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  if (posix_spawnp(&pid, "find", &actions, nullptr, argv.data(), environ) != 0) return 1;
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  auto elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  std::printf("find_ms %.1f\nfind_cpu_ms %.1f\nfind_peak_rss_kib %ld\n",
              std::chrono::duration<double, std::milli>(elapsed).count(), cpu, usage.ru_maxrss);
  return 0;
}

int Run(const fs::path& prefix, const std::string& pattern) {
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
  const long rss_before = StatusKib("VmRSS");
  auto start = std::chrono::steady_clock::now();
  const double cpu_start = ProcessCpuMilliseconds();
  TreeCommand(BenchProgram(), "SEEK", "C:\\SEEKB\\" + pattern);
  const double cpu = ProcessCpuMilliseconds() - cpu_start;
  auto elapsed = std::chrono::steady_clock::now() - start;
  const long peak = StatusKib("VmHWM");
  std::string out = ConsoleTakeTranscript();
  // Each listed file's line holds its name with the extension the pattern asks for.
  const std::string extension = pattern.substr(pattern.rfind('.')) + " ";
  size_t found = 0;
  for (size_t at = out.find(extension); at != std::string::npos; at = out.find(extension, at + 1)) {
    ++found;
  }
  // The directory scan alone, to tell the scan from the visit of each directory.
  auto scan_start = std::chrono::steady_clock::now();
  size_t scanned = ScanDirectoryTree("C:\\SEEKB").size();
  auto scan = std::chrono::steady_clock::now() - scan_start;
  std::printf("seek_ms %.1f\nseek_cpu_ms %.1f\nscan_ms %.1f\ndirectories %zu\nlisted %zu\n"
              "transcript_bytes %zu\nrss_before_kib %ld\npeak_rss_kib %ld\n",
              std::chrono::duration<double, std::milli>(elapsed).count(), cpu,
              std::chrono::duration<double, std::milli>(scan).count(), scanned, found, out.size(),
              rss_before, peak);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: seek_bench make|run <prefix> [pattern]\n");
    return 2;
  }
  const std::string verb = argv[1];
  if (verb == "make") return Make(argv[2]);
  if (verb == "run") return Run(argv[2], argc == 4 ? argv[3] : "*.BAK");
  if (verb == "find" && argc == 4) return Find(argv[2], argv[3]);
  return 2;
}
