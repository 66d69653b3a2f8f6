// The exit status of a finished child that its parent (here: tmux) has not reaped yet.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The exit status of a zombie process from /proc (field 52, as waitpid reports it);
// -1 while the process runs or when it is gone.
inline int ZombieExitStatus(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  size_t after_name = text.rfind(')');
  if (after_name == std::string::npos) return -1;
  std::istringstream fields(text.substr(after_name + 2));
  std::string field;
  std::vector<std::string> values;
  while (fields >> field) values.push_back(field);
  // values[0] is field 3 (the state); field 52 is values[49].
  if (values.size() < 50 || values[0] != "Z") return -1;
  return std::atoi(values[49].c_str());
}
