// Directory search speed of the DOS layer over a host tree.
//   dos_find_bench list <host dir>   lists the directory once (find first/next, mask
//                                    0x37) and prints the entry count; run under
//                                    strace -c to count system calls per entry.
//   dos_find_bench walk <host dir> [runs]
//                                    walks the whole tree through find first/next and
//                                    prints the best wall and processor times in
//                                    milliseconds with the counts of directories and
//                                    files. Each run starts with no directory table
//                                    cached.
//   dos_find_bench dirwalk <host dir> [runs]
//                                    walks the tree's directories as the tree engine's
//                                    scan does (the directories-only search, hidden
//                                    ones included) and prints the same figures, the
//                                    file count 0.
//   dos_find_bench find <host dir> [runs]
//                                    runs the host's find over the tree (output to
//                                    /dev/null) and prints its best wall and processor
//                                    times in milliseconds, measured the same way.
//   dos_find_bench findstat <host dir> [runs]
//                                    the same with find printing each entry's size,
//                                    time and mode, which makes it stat every entry
//                                    as a DOS search must.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"

namespace {

constexpr uint8_t kListMask = 0x37;

bool MapDriveC(const std::string& host_dir) {
  MachineConfig config;
  config.prefix = host_dir;
  config.drive_roots[2] = host_dir;
  SetMachine(config);
  return DosChDir("C:\\") == kDosOk;
}

long List(const std::string& dos_dir) {
  long count = 0;
  SearchRec rec;
  for (int r = DosFindFirst(dos_dir + "*.*", kListMask, rec); r == kDosOk; r = DosFindNext(rec)) {
    ++count;
  }
  return count;
}

void Walk(const std::string& dos_dir, long& dirs, long& files) {
  SearchRec rec;
  for (int r = DosFindFirst(dos_dir + "*.*", kListMask, rec); r == kDosOk; r = DosFindNext(rec)) {
    if ((rec.attr & kAttrDirectory) == 0) {
      ++files;
    } else if (rec.name != "." && rec.name != "..") {
      ++dirs;
      Walk(dos_dir + rec.name + "\\", dirs, files);
    }
  }
}

void WalkDirectories(const std::string& dos_dir, long& dirs) {
  SearchRec rec;
  for (int r = DosFindFirstDirectory(dos_dir + "*.*", kAttrHidden, rec); r == kDosOk;
       r = DosFindNext(rec)) {
    if (rec.host_link) continue;
    ++dirs;
    WalkDirectories(dos_dir + rec.name + "\\", dirs);
  }
}

double Milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessCpuMilliseconds() {
  struct timespec t {};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs find once; its processor time comes from the child's resource usage.
void RunFind(const char* dir, bool with_stat, double& wall, double& cpu) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char find[] = "find";
  char printf_option[] = "-printf";
  char format[] = "%s %T@ %m\\n";
  char* argv[] = {find, const_cast<char*>(dir), nullptr, nullptr, nullptr};
  if (with_stat) {
    argv[2] = printf_option;
    argv[3] = format;
  }
  auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) != 0) {
    wall = cpu = -1;
    return;
  }
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  wall = Milliseconds(start);
  cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s list|walk|dirwalk|find|findstat <host dir> [runs]\n", argv[0]);
    return 2;
  }
  std::string mode = argv[1];
  if (!MapDriveC(argv[2])) {
    std::fprintf(stderr, "cannot enter C:\\ on %s\n", argv[2]);
    return 1;
  }
  if (mode == "list") {
    std::printf("%ld\n", List("C:\\"));
    return 0;
  }
  int runs = argc > 3 ? std::atoi(argv[3]) : 5;
  double best_wall = 1e18, best_cpu = 1e18;
  long dirs = 0, files = 0;
  for (int i = 0; i < runs; ++i) {
    double wall = 0, cpu = 0;
    if (mode == "find" || mode == "findstat") {
      RunFind(argv[2], mode == "findstat", wall, cpu);
    } else {
      dirs = files = 0;
      // Each run starts without cached directory tables, as find has none of its own.
      if (!MapDriveC(argv[2])) return 1;
      auto start = std::chrono::steady_clock::now();
      double cpu_start = ProcessCpuMilliseconds();
      if (mode == "dirwalk") {
        WalkDirectories("C:\\", dirs);
      } else {
        Walk("C:\\", dirs, files);
      }
      wall = Milliseconds(start);
      cpu = ProcessCpuMilliseconds() - cpu_start;
    }
    if (wall < best_wall) best_wall = wall;
    if (cpu < best_cpu) best_cpu = cpu;
  }
  std::printf("%.2f %.2f %ld %ld\n", best_wall, best_cpu, dirs, files);
  return 0;
}
