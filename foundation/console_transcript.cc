// The in-memory plain display for tests: keys from a string, output into a string.
#include <string>

#include "foundation/console.h"
#include "foundation/console_display.h"

namespace {

// keys is fed to the plain display one byte at a time, next is the index of the next unread byte,
// and output collects everything the display writes.
struct Transcript {
  std::string keys;
  size_t next = 0;
  std::string output;
};

Transcript& TheTranscript() {
  static Transcript transcript;
  return transcript;
}

int ReadTranscriptKey(void* context) {
  auto* transcript = static_cast<Transcript*>(context);
  if (transcript->next >= transcript->keys.size()) return -1;
  // Returns bytes as 0..255, so a character above 127 cannot be mistaken for the -1 that marks the
  // end of the keys.
  return static_cast<unsigned char>(transcript->keys[transcript->next++]);
}

void WriteTranscript(void* context, const char* data, size_t count) {
  static_cast<Transcript*>(context)->output.append(data, count);
}

}  // namespace

// Resets keys and output, then installs the plain display with throw_on_exit set, so the end of
// the program throws ConsoleExit.
void ConsoleUseTranscript(std::string_view keys) {
  Transcript& transcript = TheTranscript();
  transcript.keys = std::string(keys);
  transcript.next = 0;
  transcript.output.clear();
  PlainStreams streams;
  streams.read_byte = &ReadTranscriptKey;
  streams.write = &WriteTranscript;
  streams.buffer_size = 0;  // a take sees everything written so far
  streams.context = &transcript;
  ConsoleUseDisplay(MakePlainDisplay(streams), true);
}

std::string ConsoleTakeTranscript() {
  std::string result;
  // The swap hands over the text and leaves output empty, so the next take returns only what was
  // written after this one.
  result.swap(TheTranscript().output);
  return result;
}
