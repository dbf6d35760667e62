// Tab and Shift+Tab leave a date box as they leave every other box, in General Data and in the
// deep-well window: from the year, the month and the day, and from a stored text that is no date.

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/common/date_box.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "core/text/fixed_text.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

// The date field of both records: its offset and width.
constexpr std::streamoff kDateAt = 160;
constexpr std::size_t kDateWidth = 20;

// What a box the keys went on to holds.
QString TextOf(const QWidget& control) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
  if (const auto* lines = qobject_cast<const QPlainTextEdit*>(&control)) {
    return lines->toPlainText();
  }
  return {};
}

class DateBoxKeysTest : public ResultsTest {
 public:
  using ResultsTest::window_;

  // A copy of the fixture with its date field holding `stored`, opened; the window with the date
  // box in front.
  DateBox& OpenWithDate(bool deepWell, const std::string& stored) {
    const std::string fixture = deepWell ? "deep-well.qdw" : "pumping-20.qla";
    const std::filesystem::path dated = Path(deepWell ? "dated.qdw" : "dated.qla");
    std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / fixture, dated,
                               std::filesystem::copy_options::overwrite_existing);
    {
      std::fstream file(dated, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(kDateAt);
      file << text::FixedWidth(stored, kDateWidth);
    }
    if (deepWell) {
      window_.procedures().OpenProjectFile(dated.string());
      return *window_.DeepWell().dtpDate;
    }
    Open(dated.string());
    window_.General().ShowForm();
    return *window_.General().dtpDate;
  }
};

// From each section of both date boxes, and from a stored text the box shows as it is: Tab goes
// on to the description and Shift+Tab back to the designer, the box keeps its date or its text,
// and a 4 typed then goes into the control the keys went on to.
TEST_F(DateBoxKeysTest, TabAndShiftTabLeaveTheDateBoxFromEverySection) {
  struct Start {
    const char* name;
    const char* stored;
    int separators;  // typed after the box is tabbed into, each moving on a section
    QDateTimeEdit::Section section;
  };
  const Start starts[] = {
      {"the year", "2024/06/03", 0, QDateTimeEdit::YearSection},
      {"the month", "2024/06/03", 1, QDateTimeEdit::MonthSection},
      {"the day", "2024/06/03", 2, QDateTimeEdit::DaySection},
      {"a stored text that is no date", "03/06/2024", 0, QDateTimeEdit::NoSection},
  };
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
  };
  const Key keys[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier, "txtDescription"},
                      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "txtDesigner"}};
  for (const bool deepWell : {false, true}) {
    for (const Start& start : starts) {
      for (const Key& key : keys) {
        SCOPED_TRACE(std::string(deepWell ? "deep well, " : "general data, ") + start.name + ", " +
                     key.name);
        DateBox& date = OpenWithDate(deepWell, start.stored);
        QWidget& designer = *date.parentWidget()->findChild<QLineEdit*>("txtDesigner");
        Activate(designer);
        designer.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&designer, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &date) << FocusName();
        for (int s = 0; s < start.separators; ++s) QTest::keyClicks(&date, QStringLiteral("/"));
        if (start.section != QDateTimeEdit::NoSection) {
          ASSERT_EQ(date.currentSection(), start.section);
        }
        const QVariant held = date.State();
        const QString shown = date.text();

        QTest::keyClick(&date, key.key, key.modifiers);
        EXPECT_EQ(FocusName(), key.to);
        EXPECT_EQ(date.State(), held);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        const QString before = TextOf(*next);
        QTest::keyClick(next, Qt::Key_4);
        EXPECT_NE(TextOf(*next), before);
        EXPECT_TRUE(TextOf(*next).contains(QLatin1Char('4')));
        EXPECT_EQ(date.State(), held) << "the 4 reached the date";
        EXPECT_EQ(date.text(), shown);
      }
    }
  }
}

}  // namespace
}  // namespace qkiro::testing
