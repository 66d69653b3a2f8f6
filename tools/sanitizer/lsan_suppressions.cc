// Linked into every program of a sanitizer build. The terminal library keeps its
// terminal description for the life of the process and never frees it; that is not a
// leak of ours, so the leak checker is told to pass over it. GTK and the libraries
// under it keep their type system, fonts and caches for the life of the process too.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libtinfo.so\n"
         "leak:libncursesw.so\n"
         "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
         "leak:libgio-2.0.so\nleak:libpango\nleak:libfontconfig.so\nleak:libcairo.so\n"
         "leak:libharfbuzz.so\nleak:libX11.so\nleak:libatk\nleak:libdbus-1.so\n";
}
