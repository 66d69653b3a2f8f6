// DIR of a 1,300-file directory into a listing file, against `ls -l` of the same
// directory into a file, measured in one run. Prints the median time of each, the
// ratio, and the peak memory of this process and of the ls runs; and where DIR's time
// goes: one search of the directory alone, the formatting of the lines alone, and the
// executor's variant of the listing (two searches, kilobytes) into a file.
//
//   build/dir_listing_bench [rounds]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/dir_format.h"
#include "commands/dir_output.h"
#include "commands/dir_request.h"
#include "commands/dir_tables.h"
#include "commands/dir_variant.h"
#include "commands/file_commands.h"
#include "foundation/console.h"
#include "foundation/guards.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "shell/shell_program.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 1300;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs `arguments` (no shell) with its standard output in `output` and, when given,
// its standard input from the file `input`.
bool RunProgram(std::vector<std::string> arguments, const std::string& output,
                const std::string& input = "") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  // Resolved now: the machine moves the working directory with the DOS one.
  const fs::path hoxnuv = fs::absolute(fs::path(argv[0])).parent_path().parent_path() / "hoxnuv";
  char pattern[] = "/tmp/nuv-dir-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::string prefix = pattern;
  setenv("NUV_PREFIX", prefix.c_str(), 1);
  std::string error;
  if (!LoadMachine("", error)) {
    std::fprintf(stderr, "LoadMachine: %s\n", error.c_str());
    return 1;
  }
  ConsoleUseTranscript("");
  CommandSettings settings;
  ShellProgram program(settings, "C:\\NUV\\NUV.INI");

  const std::string host_dir = prefix + "/drive_c/bench";
  fs::create_directories(host_dir);
  for (int i = 0; i < kFiles; ++i) {
    std::ofstream(host_dir + "/file" + std::to_string(1000 + i) + ".txt") << std::string(i % 977, 'x');
  }
  if (DosChDir("C:\\") != kDosOk) return 1;

  std::vector<double> dir_seconds, ls_seconds, search_seconds, format_seconds, executor_seconds;
  const std::string ls_output = prefix + "/ls.txt";
  DirTables tables;
  if (!TakeDirTables(tables, {512, kFiles + 2})) return 1;
  FillDirTables(tables, "C:\\BENCH\\*.*");
  // Each listing and each ls writes a new file: rewriting the last round's file would
  // wait for the file system to write that one out first.
  const auto fresh = [](const char* name) {
    static_cast<void>(DosErase(name));  // the first round finds none
  };
  for (int round = 0; round < rounds; ++round) {
    fresh("C:\\LIST.TXT");
    fresh("C:\\LIST3.TXT");
    fs::remove(ls_output);
    auto start = Clock::now();
    ListDirectory(program, "C:\\BENCH > C:\\LIST.TXT");
    dir_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    ConsoleTakeTranscript();
    start = Clock::now();
    const DirCounts counts = CountDirEntries("C:\\BENCH\\*.*");
    search_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (counts.files != kFiles) return 1;
    start = Clock::now();
    const DirLines lines = FormatDirTables(tables, kShellDirFormat, DirSwitches{});
    format_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (lines.files.size() != kFiles) return 1;
    start = Clock::now();
    {
      CurrentDirectoryGuard guard;
      const DirRequest request =
          PrepareDirListing(program, "C:\\BENCH > C:\\LIST3.TXT", kExecutorDir, guard);
      if (request.next != DirRequest::Next::kList) return 1;
      guard.Restore();
      WriteDirListingToFile(program, request.listing, kExecutorDir.format, kExecutorDir.output,
                            "C:\\LIST3.TXT");
    }
    executor_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    ConsoleTakeTranscript();
    start = Clock::now();
    if (!RunProgram({"ls", "-l", host_dir}, ls_output)) {
      std::fprintf(stderr, "ls -l failed\n");
      return 1;
    }
    ls_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // The whole shell program for comparison: start-up, one DIR typed at its prompt,
  // end of input. Found beside this program's folder in the build tree.
  std::vector<double> shell_seconds, idle_shell_seconds;
  if (fs::exists(hoxnuv)) {
    const std::string keys = prefix + "/keys.txt";
    std::ofstream(keys) << "dir c:\\bench > c:\\list2.txt\r";
    setenv("NUV_DISPLAY", "plain", 1);
    const std::string no_keys = prefix + "/no-keys.txt";
    std::ofstream(no_keys).flush();
    for (int round = 0; round < rounds; ++round) {
      auto start = Clock::now();
      RunProgram({hoxnuv.string()}, prefix + "/shell-out.txt", keys);
      shell_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      start = Clock::now();
      RunProgram({hoxnuv.string()}, prefix + "/shell-out.txt", no_keys);
      idle_shell_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  const uintmax_t listing_size = fs::file_size(prefix + "/drive_c/list.txt");

  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  // A spawned child inherits this process's high-water mark, so ls is measured by
  // GNU time, which is small itself.
  long ls_peak_kib = -1;
  const std::string peak_file = prefix + "/ls-peak.txt";
  if (fs::exists("/usr/bin/time") &&
      RunProgram({"/usr/bin/time", "-f", "%M", "-o", peak_file, "ls", "-l", host_dir}, ls_output)) {
    std::ifstream(peak_file) >> ls_peak_kib;
  }
  const double dir_median = Median(dir_seconds), ls_median = Median(ls_seconds);
  std::printf("files                 %d\n", kFiles);
  std::printf("DIR > file  median    %.3f ms  (listing %ju bytes)\n", dir_median * 1e3, listing_size);
  std::printf("ls -l > file median   %.3f ms\n", ls_median * 1e3);
  std::printf("ratio DIR / ls        %.2f (limit 2.00)\n", dir_median / ls_median);
  std::printf("  of which one search of the directory %.3f ms, the lines formatted %.3f ms\n",
              Median(search_seconds) * 1e3, Median(format_seconds) * 1e3);
  std::printf("executor's DIR > file %.3f ms (two searches; ratio to ls %.2f)\n",
              Median(executor_seconds) * 1e3, Median(executor_seconds) / ls_median);
  if (!shell_seconds.empty()) {
    std::printf("hoxnuv start + DIR + end median %.3f ms (ratio to ls %.2f)\n",
                Median(shell_seconds) * 1e3, Median(shell_seconds) / ls_median);
    std::printf("hoxnuv start + end alone median %.3f ms\n", Median(idle_shell_seconds) * 1e3);
  }
  std::printf("peak memory: DIR (whole bench process) %ld KiB, ls -l %ld KiB\n", self.ru_maxrss,
              ls_peak_kib);
  if (std::getenv("NUV_BENCH_KEEP") == nullptr) fs::remove_all(prefix);
  return dir_median <= 2 * ls_median ? 0 : 2;
}
