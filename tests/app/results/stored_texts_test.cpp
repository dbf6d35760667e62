// What a project file holds in its texts comes back byte for byte from a plain Save and from the
// analysis run's save: the date field in whatever form it was stored, and a description's line
// ends and no-break spaces.

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/entry/frmgeneral.h"
#include "core/text/fixed_text.h"
#include "results_fixture.h"
#include "support/app/stored_dates.h"

namespace qkiro::testing {
namespace {

using Bytes = std::vector<char>;

constexpr std::size_t kDateAt = 160;
constexpr std::size_t kDateWidth = 20;
constexpr std::size_t kDescriptionAt = 180;
constexpr std::size_t kDescriptionWidth = 500;

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A field of the file, padded with blanks.
void PutField(Bytes& bytes, std::size_t at, std::size_t width, const std::string& text) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = i < text.size() ? text[i] : ' ';
}

std::string Field(const Bytes& bytes, std::size_t at, std::size_t width) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(at),
          bytes.begin() + static_cast<std::ptrdiff_t>(at + width)};
}

class StoredTextsTest : public ResultsTest {
 protected:
  // The pumping fixture with its date and description fields as given, opened.
  void OpenWith(const std::string& date, const std::string& description) {
    Bytes bytes = ReadBytes(std::filesystem::path(QKIRO_FIXTURES) / "pumping-20.qla");
    PutField(bytes, kDateAt, kDateWidth, date);
    PutField(bytes, kDescriptionAt, kDescriptionWidth, description);
    const std::filesystem::path source = Path("source.qla");
    WriteBytes(source, bytes);
    Open(source.string());
  }

  [[nodiscard]] Bytes Saved() const { return ReadBytes(Path("project.qla")); }

  void Save() { MenuEntry(window_, "mnuSave").trigger(); }
};

enum class Road { Save, Analyse };

TEST_F(StoredTextsTest, AStoredDateIsShownAndWrittenBackAsTheFileHoldsIt) {
  for (const Road road : {Road::Save, Road::Analyse}) {
    for (const StoredDate& c : StoredDates) {
      OpenWith(c.stored, "Rising main");
      EXPECT_EQ(window_.General().dtpDate->text().toStdString(), c.shown) << c.stored;
      if (road == Road::Save) {
        Save();
      } else {
        AnalyseAndContinue();
        ASSERT_NE(Results(), nullptr);
      }
      EXPECT_EQ(Field(Saved(), kDateAt, kDateWidth),
                text::FixedWidth(c.stored, kDateWidth))
          << c.stored << (road == Road::Save ? " by Save" : " by Analyse");
    }
  }
}

// Typed after Tab, a date with its separators is that date, from a box showing a date or a
// stored text that is none; the save then writes the typed date.
TEST_F(StoredTextsTest, ADateTypedWithItsSeparatorsIsThatDate) {
  for (const char* stored : {"2021/11/03", "03/06/2024", ""}) {
    for (const char* typed : {"2024/03/09", "2024/3/9", "2024-03-09"}) {
      OpenWith(stored, "Rising main");
      DateBox& date = *window_.General().dtpDate;
      date.setFocus(Qt::TabFocusReason);
      date.setSelectedSection(QDateTimeEdit::YearSection);
      QTest::keyClicks(&date, QString::fromLatin1(typed));
      EXPECT_EQ(date.date(), QDate(2024, 3, 9)) << stored << " typed " << typed;
      EXPECT_EQ(date.text(), QStringLiteral("2024/03/09"));
      Save();
      EXPECT_EQ(Field(Saved(), kDateAt, kDateWidth), text::FixedWidth("2024/03/09", kDateWidth))
          << stored << " typed " << typed;
    }
  }
}

// CR LF, a lone LF and the no-break space (0xA0 in the file) stay as the file holds them, by
// either road, and a description the user extends keeps them too.
TEST_F(StoredTextsTest, ADescriptionKeepsItsLineEndsAndNoBreakSpaces) {
  const std::string held = "Line one\r\nLine\xA0two\r\nend";
  for (const Road road : {Road::Save, Road::Analyse}) {
    OpenWith("2024/03/09", held);
    if (road == Road::Save) {
      Save();
    } else {
      AnalyseAndContinue();
    }
    EXPECT_EQ(Field(Saved(), kDescriptionAt, kDescriptionWidth),
              text::FixedWidth(held, kDescriptionWidth));
  }
  OpenWith("2024/03/09", "Mixed\nends\r\nkept\xA0");
  Save();
  EXPECT_EQ(Field(Saved(), kDescriptionAt, kDescriptionWidth),
            text::FixedWidth("Mixed\nends\r\nkept\xA0", kDescriptionWidth));

  OpenWith("2024/03/09", held);
  QPlainTextEdit& box = *window_.General().txtDescription;
  box.setFocus();
  box.moveCursor(QTextCursor::End);
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClicks(&box, QStringLiteral("more"));
  Save();
  EXPECT_EQ(Field(Saved(), kDescriptionAt, kDescriptionWidth),
            text::FixedWidth(held + "\r\nmore", kDescriptionWidth));
}

}  // namespace
}  // namespace qkiro::testing
