// Host programs started from the window display, which has no terminal: a program
// meant for a terminal opens in the desktop's terminal emulator (x-terminal-emulator,
// else xterm), a graphical program starts as it is, and without an emulator the
// program's output is copied into the console. No shell is ever in between. The
// console waits for the program as it does on a terminal, and its window keeps being
// painted meanwhile.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display_window.h"
#include "platform/program_start_host_path.h"
#include "platform/windows.h"

extern char** environ;

namespace {

// Programs that only hand a file or an address to the desktop.
constexpr const char* kDesktopLaunchers[] = {"xdg-open",   "gio",      "x-www-browser",
                                             "sensible-browser", "gnome-open", "kde-open",
                                             "kde-open5",  "exo-open", "gvfs-open"};
// A program that links one of these draws its own windows.
constexpr const char* kDisplayLibraries[] = {"libX11.so", "libxcb.so", "libwayland-client.so",
                                             "libgtk-",   "libQt5Gui", "libQt6Gui",
                                             "libSDL2",   "libSDL-"};
// The dynamic section's names sit near the start of an executable.
constexpr size_t kHeaderScan = 512 * 1024;
constexpr unsigned kServeMs = 20;

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsGraphicalProgram(const std::string& path) {
  std::string name = BaseName(path);
  for (const char* launcher : kDesktopLaunchers) {
    if (name == launcher) return true;
  }
  std::ifstream file(path, std::ios::binary);
  std::string head(kHeaderScan, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(file.gcount()));
  if (head.compare(0, 4, "\x7f" "ELF") != 0) return false;  // scripts run in a terminal
  for (const char* library : kDisplayLibraries) {
    if (head.find(library) != std::string::npos) return true;
  }
  return false;
}

// The emulator's command line for `argv`: xterm and its wrappers keep the window
// open after the program ends (-hold) so that its output can be read.
std::vector<std::string> InTerminal(const std::vector<std::string>& argv) {
  std::string emulator = FindHostProgram("x-terminal-emulator");
  if (emulator.empty()) emulator = FindHostProgram("xterm");
  if (emulator.empty()) return {};
  char resolved[PATH_MAX];
  std::string real = realpath(emulator.c_str(), resolved) ? BaseName(resolved) : BaseName(emulator);
  std::vector<std::string> command{emulator};
  if (real.find("xterm") != std::string::npos) command.push_back("-hold");
  command.push_back("-e");
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

// Starts `argv` with standard input from /dev/null and, when `output` >= 0, standard
// output and error into it. Returns the pid, or -1 with errno set.
pid_t Spawn(const std::vector<std::string>& argv, int output) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, output, 2);
  }
  pid_t pid = -1;
  int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    errno = rc;
    return -1;
  }
  return pid;
}

gboolean WakeUp(gpointer) { return G_SOURCE_REMOVE; }

// Serves the window for a moment.
void ServeBriefly() {
  unsigned timer = g_timeout_add(kServeMs, &WakeUp, nullptr);
  gtk_main_iteration_do(TRUE);
  if (GSource* source = g_main_context_find_source_by_id(nullptr, timer)) g_source_destroy(source);
}

// Host output in the console's terms: UTF-8 to the ANSI set, each line end a CR.
std::string ConsoleText(const std::string& host) {
  std::string text;
  for (char c : host) {
    if (c == '\n') {
      text += '\r';
    } else if (c != '\r') {
      text += c;
    }
  }
  return Utf8ToAnsi(text);
}

// Copies what the program wrote so far into the console.
void CopyOutput(int fd, Display::ProgramOutput output, std::string& partial) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    partial.append(buffer, static_cast<size_t>(n));
    // Whole UTF-8 characters only; the rest waits for the next read.
    size_t keep = partial.size();
    while (keep > 0 && (static_cast<uint8_t>(partial[keep - 1]) & 0xC0) == 0x80) --keep;
    if (keep > 0 && static_cast<uint8_t>(partial[keep - 1]) >= 0xC0) --keep;
    std::string text = ConsoleText(partial.substr(0, keep));
    partial.erase(0, keep);
    if (!text.empty() && output) output(text.data(), text.size());
  }
}

}  // namespace

bool WindowDisplay::RunProgram(const std::vector<std::string>& argv, int& error,
                               ProgramOutput output) {
  error = 0;
  if (argv.empty()) return false;
  std::vector<std::string> command = argv;
  bool copy_output = false;
  if (!IsGraphicalProgram(argv[0])) {
    command = InTerminal(argv);
    if (command.empty()) {
      command = argv;
      copy_output = true;
    }
  }
  int fds[2] = {-1, -1};
  if (copy_output && pipe2(fds, O_CLOEXEC) != 0) copy_output = false;
  pid_t pid = Spawn(command, copy_output ? fds[1] : -1);
  if (pid < 0) error = errno;
  if (copy_output) close(fds[1]);
  std::string partial;
  while (pid > 0) {
    if (copy_output) CopyOutput(fds[0], output, partial);
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    ServeBriefly();
  }
  if (copy_output) {
    CopyOutput(fds[0], output, partial);
    close(fds[0]);
  }
  return true;
}
