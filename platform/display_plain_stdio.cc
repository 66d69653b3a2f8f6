// The plain display bound to the process's standard input and output.
#include <unistd.h>

#include <cerrno>

#include "platform/display.h"

namespace {

int ReadStdinByte(void*) {
  unsigned char byte = 0;
  for (;;) {
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

void WriteStdout(void*, const char* data, size_t count) {
  while (count > 0) {
    ssize_t n = write(STDOUT_FILENO, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nobody reads any more: the output is dropped
    data += n;
    count -= static_cast<size_t>(n);
  }
}

}  // namespace

std::unique_ptr<Display> MakeStdioPlainDisplay() {
  PlainStreams streams;
  streams.read_byte = &ReadStdinByte;
  streams.write = &WriteStdout;
  return MakePlainDisplay(streams);
}
