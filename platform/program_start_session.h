// The programs this session started in the background, for the desktop walk and for
// ending the session.
#pragma once

#include <string>
#include <sys/types.h>

void RememberSessionProgram(pid_t pid, const std::string& module_file_name, bool minimised);
// Asks every background program of the session that still runs to end (SIGTERM to
// its process group).
void EndSessionPrograms();
