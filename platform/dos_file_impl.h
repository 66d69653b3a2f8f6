// What an open DOS file holds: its host descriptor, or the device it is.
#pragma once

#include <sys/types.h>

#include "platform/dos.h"
#include "platform/dos_devices.h"

struct DosFile::Impl {
  int fd = -1;
  DosDeviceKind device = DosDeviceKind::kNone;
  pid_t printer_child = -1;
  bool stamp_pending = false;
  FileStamp stamp;

  // A host file the kernel can move bytes from or to; devices go through a buffer.
  bool IsHostFile() const { return device == DosDeviceKind::kNone && fd >= 0; }
};
