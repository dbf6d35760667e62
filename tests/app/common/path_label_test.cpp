#include "app/common/path_label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "support/app/gtest_qt.h"

namespace qkiro::testing {
namespace {

const QString kPath = QStringLiteral(
    "/home/engineer/Projects/Northern region/Rising mains/Hill reservoir supply, second phase "
    "with the booster station and the long ridge crossing/Pumping example.qla");

// A label resized shows its path anew: shortened in the middle where the room is short, whole
// again where it has room; wrapped, it fills its lines before it shortens.
TEST(PathLabel, ThePathFollowsTheLabelsRoom) {
  QWidget window;
  PathLabel line(&window);
  PathLabel wrapped(&window);
  window.show();
  const int whole = line.fontMetrics().horizontalAdvance(kPath);
  line.resize(whole + 10, 20);
  line.SetPath(kPath);
  EXPECT_EQ(line.text(), kPath);
  EXPECT_EQ(line.toolTip(), kPath);

  line.resize(whole / 3, 20);
  const QString shortened = line.text();
  ASSERT_TRUE(shortened.contains(QChar(0x2026)));
  EXPECT_LE(line.fontMetrics().horizontalAdvance(shortened), whole / 3);
  EXPECT_TRUE(kPath.startsWith(shortened.section(QChar(0x2026), 0, 0)));
  EXPECT_TRUE(kPath.endsWith(shortened.section(QChar(0x2026), 1)));
  EXPECT_EQ(line.Path(), kPath);
  EXPECT_EQ(line.toolTip(), kPath) << "the tip keeps the whole path";

  line.resize(whole + 10, 20);
  EXPECT_EQ(line.text(), kPath);

  wrapped.setWordWrap(true);
  wrapped.resize(whole / 3, 2 * line.fontMetrics().lineSpacing() + 2);
  wrapped.SetPath(kPath);
  ASSERT_TRUE(wrapped.text().contains(QChar(0x2026)));
  EXPECT_GT(wrapped.text().size(), shortened.size()) << "two lines hold more than one";
}

}  // namespace
}  // namespace qkiro::testing
