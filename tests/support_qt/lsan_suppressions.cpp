// The system's font library keeps a cache for the life of the process, and
// Qt keeps the touch-scrolling gesture it registers once; the leak checker
// of sanitizer builds is told so, for every test program that opens a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:QScroller::grabGesture\n"; }
