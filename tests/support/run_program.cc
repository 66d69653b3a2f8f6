// Runs a real program for a scenario test: no shell, standard input from a pipe,
// standard output and error captured, a time limit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

extern char** environ;

namespace {

// A pipe whose ends close themselves.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  bool Open() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    read_end = fds[0];
    write_end = fds[1];
    return true;
  }
  static void CloseEnd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  ~Pipe() {
    CloseEnd(read_end);
    CloseEnd(write_end);
  }
};

std::vector<std::string> BuildEnvironment(const TempMachine& machine,
                                          const ProgramOptions& options) {
  std::map<std::string, std::string> env;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    env[text.substr(0, equals)] = text.substr(equals + 1);
  }
  env["NUV_DISPLAY"] = "plain";
  env["NUV_PREFIX"] = machine.prefix();
  for (const auto& [name, value] : options.env) env[name] = value;
  std::vector<std::string> result;
  for (const auto& [name, value] : env) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> PointersOf(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child between fork and exec: only async-signal-safe calls. A failure is
// reported to the parent as an errno through `report_fd`.
[[noreturn]] void StartChild(const char* program, char* const argv[], char* const envp[],
                             const char* working_directory, int in_fd, int out_fd,
                             int err_fd, int report_fd) {
  ::setpgid(0, 0);  // the parent can end the whole group on a timeout
  ::signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (::dup2(in_fd, 0) < 0 || ::dup2(out_fd, 1) < 0 || ::dup2(err_fd, 2) < 0 ||
      (working_directory != nullptr && ::chdir(working_directory) != 0)) {
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = ::write(report_fd, &error, sizeof error);
    ::_exit(127);
  }
  ::execve(program, argv, envp);
  const int error = errno;
  [[maybe_unused]] ssize_t ignored = ::write(report_fd, &error, sizeof error);
  ::_exit(127);
}

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Appends what `fd` has to `sink`; closes `fd` at its end.
void Drain(int& fd, std::string& sink) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      sink.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && (errno == EINTR)) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    Pipe::CloseEnd(fd);  // end of file or a read error
    return;
  }
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const TempMachine& machine,
                      const ProgramOptions& options) {
  ProgramRun run;
  // A child that stops reading must not kill the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);

  Pipe in, out, err, report;
  if (!in.Open() || !out.Open() || !err.Open() || !report.Open()) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return run;
  }
  std::vector<std::string> args{program};
  args.insert(args.end(), options.args.begin(), options.args.end());
  std::vector<std::string> env = BuildEnvironment(machine, options);
  std::vector<char*> argv = PointersOf(args);
  std::vector<char*> envp = PointersOf(env);
  const char* working_directory =
      options.working_directory.empty() ? nullptr : options.working_directory.c_str();

  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return run;
  }
  if (pid == 0) {
    StartChild(program.c_str(), argv.data(), envp.data(), working_directory, in.read_end,
               out.write_end, err.write_end, report.write_end);
  }
  ::setpgid(pid, pid);  // also here, so the group exists before any kill below
  Pipe::CloseEnd(in.read_end);
  Pipe::CloseEnd(out.write_end);
  Pipe::CloseEnd(err.write_end);
  Pipe::CloseEnd(report.write_end);

  // The exec report pipe closes on a successful exec; an errno arrives otherwise.
  int start_error = 0;
  ssize_t got;
  do {
    got = ::read(report.read_end, &start_error, sizeof start_error);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof start_error)) {
    run.errors = "cannot start " + program + ": " + std::strerror(start_error) + "\n";
  }

  SetNonBlocking(in.write_end);
  SetNonBlocking(out.read_end);
  SetNonBlocking(err.read_end);
  size_t input_sent = 0;
  if (options.input.empty()) Pipe::CloseEnd(in.write_end);

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(options.timeout_seconds);
  // Output still open after the program ended belongs to something it left behind;
  // collect it only briefly.
  const auto kGraceAfterExit = std::chrono::milliseconds(500);
  bool exited = false;
  int status = 0;
  Clock::time_point exited_at;

  while (out.read_end >= 0 || err.read_end >= 0 || !exited) {
    const auto now = Clock::now();
    if (now >= deadline) {
      run.timed_out = true;
      break;
    }
    if (exited && now - exited_at >= kGraceAfterExit) break;

    pollfd fds[3];
    nfds_t count = 0;
    if (out.read_end >= 0) fds[count++] = {out.read_end, POLLIN, 0};
    if (err.read_end >= 0) fds[count++] = {err.read_end, POLLIN, 0};
    if (in.write_end >= 0) fds[count++] = {in.write_end, POLLOUT, 0};
    ::poll(fds, count, 50);

    Drain(out.read_end, run.output);
    Drain(err.read_end, run.errors);
    if (in.write_end >= 0) {
      const ssize_t sent = ::write(in.write_end, options.input.data() + input_sent,
                                   options.input.size() - input_sent);
      if (sent > 0) input_sent += static_cast<size_t>(sent);
      if (input_sent == options.input.size() ||
          (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        Pipe::CloseEnd(in.write_end);  // all sent, or the program stopped reading
      }
    }
    if (!exited && ::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      exited_at = Clock::now();
    }
  }

  if (run.timed_out) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    if (!exited) ::waitpid(pid, &status, 0);
    run.exit_code = -1;
    ADD_FAILURE() << program << " did not end within " << options.timeout_seconds
                  << " s and was killed; its output so far:\n"
                  << run.output << run.errors;
    return run;
  }
  if (!exited) ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) {
    run.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.exit_code = 128 + WTERMSIG(status);
  }
  return run;
}

ProgramRun RunHoxnuv(const TempMachine& machine, const ProgramOptions& options) {
  return RunProgram(NUV_HOXNUV_PATH, machine, options);
}

ProgramRun RunNuvrun(const TempMachine& machine, const ProgramOptions& options) {
  return RunProgram(NUV_NUVRUN_PATH, machine, options);
}
