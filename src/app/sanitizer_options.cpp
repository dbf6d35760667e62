// The sanitizer runtime's options for every program built with the sanitizers that loads Qt's
// plug-ins (the program, the screen-test program, the app test programs): compiled into each of
// them, as the runtime reads them from the program itself.

// GCC 12's sanitizer runtime (libasan 8) takes a dynamic TLS block that starts 16 bytes past a
// page boundary for one with the header of a glibc older than 2.25, and reads the allocator's
// chunk header in front of it as the block's place and size. The modules Qt loads at run time
// hold such blocks (the JPEG image plug-in's libjpeg; through the CUPS print plug-in libgnutls,
// libp11-kit and libcom_err), so now and then the leak checker's tracer scans a made-up range at
// exit and dies after every test passed. Without the interception the blocks are plain heap
// blocks of the dynamic linker's, which the leak checker counts as reachable: it stays on and
// still reports what the program leaks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The session bus library Qt's platform plug-in opens keeps a block it never gives back; a leak
// that lies wholly in that library is its own, so the rule names it and nothing else: a leak
// reached from the program's code is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
