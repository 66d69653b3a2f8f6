// COPY of one large file through the console copy engine (32 KiB blocks) against
// GNU cp of the same file, measured in one run on the same disk, with the peak
// memory of each. Usage: copy_bench [MiB] [work directory] [data directory]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "commands/copy_engine.h"
#include "foundation/console.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "shell/shell_program.h"

extern char** environ;

namespace {

// The shell's program interface over default settings, as the shell hands it to commands.
ProgramInterface& BenchProgram() {
  static CommandSettings settings;
  static ShellProgram program(settings, "C:\\NUV\\NUV.INI");
  return program;
}

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

void WriteSource(const std::string& path, size_t mib) {
  std::vector<char> block(1 << 20);
  std::mt19937_64 random(42);
  std::ofstream out(path, std::ios::binary);
  for (size_t i = 0; i < mib; ++i) {
    for (size_t j = 0; j + 8 <= block.size(); j += 8) {
      const uint64_t value = random();
      std::memcpy(block.data() + j, &value, 8);
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
}

// Reads the whole file once so that both copies start from a warm page cache.
void Warm(const std::string& path) {
  std::vector<char> block(1 << 20);
  std::ifstream in(path, std::ios::binary);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

// Runs cp under GNU time when it is there, so that cp's own peak memory is known
// (a child spawned from this process would inherit its high-water mark).
double RunCp(const std::string& from, const std::string& to, const std::string& memory_file,
             long& peak_kib) {
  const bool timed = access("/usr/bin/time", X_OK) == 0;
  std::vector<std::string> args;
  if (timed) args = {"/usr/bin/time", "-f", "%M", "-o", memory_file};
  args.insert(args.end(), {"cp", from, to});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = Seconds(start);
  if (timed) {
    std::ifstream in(memory_file);
    in >> peak_kib;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double RunCopy(const std::string& from, const std::string& to) {
  const auto start = Clock::now();
  const bool copied = CopyOneFile(BenchProgram(), from, to, true);
  const double seconds = Seconds(start);
  return copied ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 512;
  const std::string base = argc > 2 ? argv[2] : (fs::temp_directory_path() / "nuv-copy-bench");
  const std::string data_dir = argc > 3 ? argv[3] : "";
  const std::string prefix = base + "/prefix";
  const std::string drive_c = prefix + "/drive_c";
  fs::remove_all(base);
  fs::create_directories(drive_c);
  {
    std::ofstream ini(prefix + "/platform.ini");
    ini << "[drives]\nC=" << drive_c << "\n";
  }
  setenv("NUV_PREFIX", prefix.c_str(), 1);
  std::string error;
  if (!LoadMachine(data_dir, error)) {
    std::fprintf(stderr, "LoadMachine: %s\n", error.c_str());
    return 1;
  }
  ConsoleUseTranscript("");
  if (DosChDir("C:\\") != kDosOk) {
    std::fprintf(stderr, "cannot enter C:\\\n");
    return 1;
  }

  WriteSource(drive_c + "/SOURCE.DAT", mib);
  Warm(drive_c + "/SOURCE.DAT");

  // Three rounds, alternating, best of each: the disk is shared with other work.
  double best_cp = 1e9, best_copy = 1e9;
  long cp_peak_kib = -1;
  for (int round = 0; round < 3; ++round) {
    const double cp =
        RunCp(drive_c + "/SOURCE.DAT", drive_c + "/CP.DAT", base + "/cp.mem", cp_peak_kib);
    fs::remove(drive_c + "/CP.DAT");
    const double copy = RunCopy("C:\\SOURCE.DAT", "C:\\COPY.DAT");
    // The next round creates the copy anew, so a copy that is not there is fine here.
    (void)DosSetFAttr("C:\\COPY.DAT", kAttrArchive);
    (void)DosErase("C:\\COPY.DAT");
    if (cp < 0 || copy < 0) {
      std::fprintf(stderr, "a copy failed (cp %.3f, COPY %.3f)\n%s", cp, copy,
                   ConsoleTakeTranscript().c_str());
      return 1;
    }
    best_cp = std::min(best_cp, cp);
    best_copy = std::min(best_copy, copy);
  }
  ConsoleTakeTranscript();

  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  std::printf("file            %zu MiB\n", mib);
  std::printf("cp              %.3f s  peak RSS %ld KiB\n", best_cp, cp_peak_kib);
  std::printf("COPY (32 KiB)   %.3f s  peak RSS %ld KiB (whole benchmark process)\n",
              best_copy, self.ru_maxrss);
  std::printf("ratio           %.2f (limit 1.20)\n", best_copy / best_cp);
  fs::remove_all(base);
  return best_copy / best_cp <= 1.2 ? 0 : 2;
}
