// gtest main for the app tests: one QApplication on the offscreen platform, showing the focus as
// the program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/common/focus_mark.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qkiro::MarkFocusHoweverItCame(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
