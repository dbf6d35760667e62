#include "app/shell/mdiproject.h"

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace qkiro {
namespace {

TEST(MDIProject, StartsWithTheProgramTitleAndClosesCleanly) {
  MDIProject window;
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM"));
  EXPECT_NE(window.mdiArea(), nullptr);
  EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace qkiro
