// gtest main for the app tests: one QApplication on the offscreen platform, showing the focus as
// the program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/common/focus_mark.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC 12's sanitizer runtime (libasan 8) takes a dynamic TLS block that starts 16 bytes past a
// page boundary for one with the header of a glibc older than 2.25, and reads the allocator's
// chunk header in front of it as the block's place and size. The modules Qt loads at run time
// hold such blocks (the JPEG image plug-in's libjpeg; through the CUPS print plug-in libgnutls,
// libp11-kit and libcom_err), so now and then the leak checker's tracer scans a made-up range at
// exit and dies after every test passed. Without the interception the blocks are plain heap
// blocks of the dynamic linker's, which the leak checker counts as reachable: it stays on and
// still reports what the program leaks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qkiro::MarkFocusHoweverItCame(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
