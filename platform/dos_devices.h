// The reserved DOS devices: CON (the keyboard as a source, the console as a sink),
// NUL, and the printers PRN and LPT1..LPT4 of the machine's [printers] mapping.
#pragma once

#include <sys/types.h>

#include <string_view>

#include "platform/dos.h"

enum class DosDeviceKind { kNone, kCon, kNul, kPrinter };

// The device a path's last name reserves (any extension, any directory); `printer`
// gets 0 for PRN, 1..4 for LPT1..LPT4.
DosDeviceKind DeviceOf(std::string_view ansi_path, int& printer);

// Opens printer `printer` for writing: `fd` is where the printed bytes go and
// `child` the printing process (-1 when printing to a host file). Returns kDosOk or
// kDosNotReady.
DosResult OpenPrinter(int printer, int& fd, pid_t& child);
// Called once the printing process's input is closed: it is not waited for, only
// reaped when it has ended.
void FinishPrinter(pid_t child);
// Writes to a printing process without being killed when it has gone away.
ssize_t WriteToPrinter(int fd, const void* data, size_t count);
