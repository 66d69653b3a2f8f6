// Linked into every program of a sanitizer build. The terminal library keeps its
// terminal description for the life of the process and never frees it; that is not a
// leak of ours, so the leak checker is told to pass over it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libtinfo.so\n"
         "leak:libncursesw.so\n";
}
