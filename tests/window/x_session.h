// A private X server (Xvfb) for the window display tests, with the programs the tests
// drive it with: xdotool for keys, clicks and window names, ImageMagick's import for
// screenshots. Each test gets a fresh server on a free display number.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace xsession {

inline bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Starts `argv` (looked up on PATH) with `env` added to the environment; standard
// output to `out_fd` when >= 0, else /dev/null. Returns the pid, -1 on failure.
inline pid_t Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                   int out_fd = -1, const std::string& directory = "", int err_fd = -1) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (!env.count(name)) environment.push_back(entry);
  }
  for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  if (err_fd >= 0) posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Runs `argv` to its end and returns its standard output.
inline std::string Capture(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env, int* exit_code = nullptr) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  pid_t pid = Start(argv, env, fds[1]);
  close(fds[1]);
  std::string text;
  char buffer[65536];
  for (ssize_t n; pid > 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  if (exit_code) *exit_code = pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return text;
}

// A program under test, ended (SIGKILL) when the test is over.
class Program {
 public:
  // Standard output and error go to `log` (a file) when given.
  Program(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          const std::string& directory, const std::string& log = "") {
    int fd = log.empty() ? -1 : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = Start(argv, env, fd, directory, fd);
    if (fd >= 0) close(fd);
  }
  ~Program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0; }
  // The exit code once the program has ended (within `seconds`), else -1.
  int Wait(int seconds = 15) {
    for (int i = 0; i <= seconds * 20 && !ended_; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ended_ ? code_ : -1;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int code_ = -1;
};

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A screenshot of the whole screen.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGB
  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // How many pixels of the rectangle have `colour`, give or take what antialiasing
  // leaves of it (`tolerance`, the sum of the three differences).
  int Count(int left, int top, int right, int bottom, Rgb colour, int tolerance = 0) const {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        Rgb c = At(x, y);
        int d = std::abs(c.red - colour.red) + std::abs(c.green - colour.green) +
                std::abs(c.blue - colour.blue);
        n += d <= tolerance ? 1 : 0;
      }
    }
    return n;
  }
};

// Parses a binary PPM (P6, maxval 255).
inline std::optional<Picture> ParsePpm(const std::string& data) {
  std::istringstream in(data);
  std::string magic;
  int maxval = 0;
  Picture picture;
  in >> magic >> picture.width >> picture.height >> maxval;
  if (magic != "P6" || maxval != 255) return std::nullopt;
  in.get();
  size_t size = static_cast<size_t>(picture.width) * picture.height * 3;
  picture.pixels.resize(size);
  in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(size));
  if (static_cast<size_t>(in.gcount()) != size) return std::nullopt;
  return picture;
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

class XServer {
 public:
  static bool Available() { return OnPath("Xvfb") && OnPath("xdotool") && OnPath("import"); }

  XServer() {
    // Two servers starting at once may pick the same free number; the loser exits,
    // so the server is checked to be alive and started again when it is not.
    for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) StartOnce();
  }
  ~XServer() { Stop(); }
  // Ends the server: its clients lose their connection.
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }
  bool ready() const { return !display_.empty(); }
  std::map<std::string, std::string> Env() const { return {{"DISPLAY", display_}}; }

  std::string Tool(const std::vector<std::string>& argv, int* code = nullptr) const {
    return Capture(argv, Env(), code);
  }
  // The first window whose name matches `pattern` (a regular expression), waiting up
  // to a minute (the first start on a loaded machine builds font caches); "" when
  // none appears.
  // `gone` tells that waiting is useless (the program has ended).
  template <typename Gone = bool (*)()>
  std::string WaitForWindow(const std::string& pattern, Gone gone = [] { return false; }) const {
    for (int i = 0; i < 1200; ++i) {
      std::string id = Tool({"xdotool", "search", "--onlyvisible", "--name", pattern});
      if (!id.empty()) return id.substr(0, id.find('\n'));
      if (gone()) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
  }
  bool WindowGone(const std::string& pattern) const {
    for (int i = 0; i < 300; ++i) {
      if (Tool({"xdotool", "search", "--onlyvisible", "--name", pattern}).empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string Name(const std::string& window) const {
    std::string name = Tool({"xdotool", "getwindowname", window});
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
  }
  Geometry WindowGeometry(const std::string& window) const {
    std::string text = Tool({"xdotool", "getwindowgeometry", "--shell", window});
    Geometry g;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      int value = std::atoi(line.c_str() + eq + 1);
      std::string key = line.substr(0, eq);
      if (key == "X") g.x = value;
      if (key == "Y") g.y = value;
      if (key == "WIDTH") g.width = value;
      if (key == "HEIGHT") g.height = value;
    }
    return g;
  }
  void Focus(const std::string& window) const {
    Tool({"xdotool", "windowfocus", "--sync", window});
  }
  void Type(const std::string& window, const std::string& text) const {
    Focus(window);
    Tool({"xdotool", "type", "--delay", "20", text});
  }
  void Key(const std::string& window, const std::string& key) const {
    Focus(window);
    Tool({"xdotool", "key", key});
  }
  void Click(int x, int y) const {
    Tool({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
  }
  std::optional<Picture> Screenshot() const {
    return ParsePpm(Tool({"import", "-window", "root", "-depth", "8", "ppm:-"}));
  }
  void SaveScreenshot(const std::string& file) const {
    Tool({"import", "-window", "root", file});
  }

  // Waits until `done` holds, up to fifteen seconds.
  template <typename Condition>
  static bool Eventually(Condition done) {
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  void StartOnce() {
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // -displayfd: the server picks a free display number and writes it to the pipe
    // (whose write end the server inherits). -noreset: by default the server resets
    // each time its last client leaves (a program ended by the test, a finished
    // xdotool), and a program connecting during that reset is refused and cannot
    // open its window.
    pid_ = Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                  "-nolisten", "tcp", "-noreset"},
                 {}, -1);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
      number.push_back(c);
    }
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    pid_t ended = pid_ > 0 ? waitpid(pid_, &status, WNOHANG) : -1;
    if (ended == pid_) pid_ = -1;  // reaped: nothing left to stop
    if (number.empty() || pid_ <= 0 || ended != 0) {
      Stop();
      return;
    }
    display_ = ":" + number;
  }

  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace xsession
