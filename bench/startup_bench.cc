// Start-up to the first prompt and out again: hoxnuv in the plain display with the
// keys "EXIT" and "Y", against `bash --norc -i` with "exit". Prints the median wall
// time of each, their ratio (the goal is at most 3) and the peak memory of hoxnuv.
//
//   startup_bench <path of hoxnuv> [runs]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double seconds = 0;      // wall clock
  double cpu_seconds = 0;  // user + system: what a loaded machine does not distort
  long peak_kb = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// Runs `argv` with `keys` on standard input and its output discarded.
Sample RunOnce(const std::vector<std::string>& argv, const std::string& keys,
               const std::vector<std::string>& extra_env) {
  int in[2];
  if (::pipe(in) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> envp, args;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> copy = argv;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) {
    std::fprintf(stderr, "cannot start %s\n", args[0]);
    std::exit(2);
  }
  ::close(in[0]);
  [[maybe_unused]] ssize_t written = ::write(in[1], keys.data(), keys.size());
  ::close(in[1]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return {std::chrono::duration<double>(end - start).count(),
          Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss};
}

Sample Median(std::vector<Sample> samples) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; });
  Sample median = samples[samples.size() / 2];
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.cpu_seconds < b.cpu_seconds; });
  median.cpu_seconds = samples[samples.size() / 2].cpu_seconds;
  for (const Sample& s : samples) median.peak_kb = std::max(median.peak_kb, s.peak_kb);
  return median;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <hoxnuv> [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  char prefix[] = "/tmp/nuv-bench-XXXXXX";
  if (::mkdtemp(prefix) == nullptr) return 2;
  const std::vector<std::string> env = {std::string("NUV_PREFIX=") + prefix,
                                        "NUV_DISPLAY=plain"};
  RunOnce({argv[1]}, "EXIT\rY", env);  // the first start creates the machine

  std::vector<Sample> shell, bash;
  for (int i = 0; i < runs; ++i) {
    shell.push_back(RunOnce({argv[1]}, "EXIT\rY", env));
    bash.push_back(RunOnce({"bash", "--norc", "-i"}, "exit\n", {}));
  }
  const Sample s = Median(shell), b = Median(bash);
  std::printf("hoxnuv start and EXIT: %.2f ms wall, %.2f ms CPU (medians of %d), peak %ld KB\n",
              s.seconds * 1000, s.cpu_seconds * 1000, runs, s.peak_kb);
  std::printf("bash --norc -i, exit:  %.2f ms wall, %.2f ms CPU (medians of %d), peak %ld KB\n",
              b.seconds * 1000, b.cpu_seconds * 1000, runs, b.peak_kb);
  std::printf("ratio: %.2f wall, %.2f CPU (goal: at most 3)\n", s.seconds / b.seconds,
              s.cpu_seconds / b.cpu_seconds);
  const std::string remove = std::string(prefix);
  std::vector<std::string> rm = {"rm", "-rf", remove};
  RunOnce(rm, "", {});
  return 0;
}
