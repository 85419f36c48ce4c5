// The system's font library keeps a cache for the life of the process; the
// leak checker of sanitizer builds is told so, for every test program that
// draws text. Weak, so a test program may still give its own list.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
