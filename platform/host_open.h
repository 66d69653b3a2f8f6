// Opening host files for the DOS layer: only regular files are files to DOS, and
// opening one never blocks (a FIFO waits for a writer, a device may be a terminal or
// start hardware by being opened).
#pragma once

#include <sys/types.h>

// Opens `path` with `flags` (O_CREAT and O_TRUNC allowed) when it is a regular file
// or is created as one. Returns the descriptor (close-on-exec, blocking as usual) or
// -1 with errno set; anything else that exists there fails with EACCES and is never
// opened for writing. O_CREAT never creates a file through a symbolic link that leads
// nowhere (EACCES): the link stays as it is.
int OpenRegularFile(const char* path, int flags, mode_t mode = 0666);

// True when `path` exists and, links followed, is neither a regular file nor a
// directory (a FIFO, a socket, a device).
bool IsHostSpecialFile(const char* path);
