#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/deepwell/frmdeepwell.h"
#include "shell_fixture.h"
#include "support/app/deep_well_pictures.h"

namespace qkiro::testing {
namespace {

// A file name of 250 characters, blanks included, with the extension of its kind.
std::string LongName(const std::string& extension) {
  std::string name;
  while (name.size() + extension.size() < 250) name += "Rising main to the hill reservoir ";
  name.resize(250 - extension.size());
  return name + extension;
}

class LongFileNameTest : public ShellTest {
 protected:
  LongFileNameTest() {
    InstallDeepWellPictures(folder_.path().toStdString());
    scripted_.set_program_folder(folder_.path().toStdString());
  }

  [[nodiscard]] std::filesystem::path Path(const std::string& name) const {
    return std::filesystem::path(folder_.path().toStdString()) / name;
  }

  // Opens a copy of the fixture under the name given.
  std::string OpenCopy(const char* fixture, const std::string& name) {
    const std::filesystem::path copy = Path(name);
    std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / fixture, copy,
                               std::filesystem::copy_options::overwrite_existing);
    window_.procedures().OpenProjectFile(copy.string());
    return copy.string();
  }

  // The widths of the main window and of every loaded project window.
  [[nodiscard]] std::map<int, int> Widths() const {
    std::map<int, int> widths{{-1, window_.width()}};
    for (int w = 0; w <= static_cast<int>(ProjectWindow::DeepWell); ++w) {
      if (const ProjectForm* form = window_.FormIfLoaded(static_cast<ProjectWindow>(w))) {
        widths[w] = form->frame()->width();
      }
    }
    return widths;
  }

  // Where every control of the window stands.
  [[nodiscard]] static std::vector<QRect> Places(const QWidget& window) {
    std::vector<QRect> places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      places.emplace_back(control->mapTo(&window, QPoint(0, 0)), control->size());
    }
    return places;
  }

  QTemporaryDir folder_;
};

// A path too long for its label shows shortened in the middle, in the label's room, with the whole
// path as its tool tip and hint: no window grows and no control moves, then or after another
// project opens.
TEST_F(LongFileNameTest, ALongFileNameShowsShortenedInItsLabelAndNoWindowGrows) {
  const struct {
    const char* name;
    ProjectWindow window;
    const char *fixture, *other, *extension;
  } cases[] = {
      {"general data", ProjectWindow::General, "pumping-20.qla", "gravitation.qla", ".qla"},
      {"deep well", ProjectWindow::DeepWell, "deep-well.qdw", "deep-well-shallow-head.qdw", ".qdw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto label = [this, &c]() -> PathLabel& {
      return c.window == ProjectWindow::General ? *window_.General().lblFileName
                                                : *window_.DeepWell().lblFileName;
    };
    const std::string shortPath = OpenCopy(c.fixture, std::string("short") + c.extension);
    ProjectForm* form = window_.FormIfLoaded(c.window);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsShown());
    EXPECT_EQ(label().text().toStdString(), shortPath) << "a path that fits shows whole";
    const std::map<int, int> widths = Widths();
    const std::vector<QRect> places = Places(*form);

    const std::string longPath = OpenCopy(c.fixture, LongName(c.extension));
    ASSERT_TRUE(form->IsShown());
    EXPECT_EQ(Widths(), widths) << "no window grows";
    EXPECT_EQ(Places(*form), places) << "no control moves or stretches";
    const PathLabel& shown = label();
    EXPECT_EQ(shown.Path().toStdString(), longPath);
    EXPECT_EQ(shown.toolTip().toStdString(), longPath);
    const QString text = shown.text();
    ASSERT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    const qsizetype cut = text.indexOf(QChar(0x2026));
    EXPECT_TRUE(QString::fromStdString(longPath).startsWith(text.left(cut)));
    EXPECT_TRUE(QString::fromStdString(longPath).endsWith(text.mid(cut + 1)));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.extension))) << "the name's end shows";
    // In the label's room: its width, and its height where the label wraps.
    const QRect used = shown.fontMetrics().boundingRect(
        shown.contentsRect(),
        static_cast<int>(shown.alignment()) |
            (shown.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine),
        text);
    EXPECT_LE(used.width(), shown.contentsRect().width());
    if (shown.wordWrap()) {
      EXPECT_LE(used.height(), shown.contentsRect().height());
    }
    if (c.window == ProjectWindow::General) {
      QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(window_.General().lblFileName, &move);
      EXPECT_EQ(window_.Hint().toStdString(), longPath) << "the hint holds the whole path";
    }

    const std::string otherPath = OpenCopy(c.other, std::string("other") + c.extension);
    ASSERT_TRUE(form->IsShown());
    EXPECT_EQ(Widths(), widths) << "nothing of the long name stays";
    EXPECT_EQ(Places(*form), places);
    EXPECT_EQ(label().text().toStdString(), otherPath);
    EXPECT_EQ(label().toolTip().toStdString(), otherPath);
  }
}

}  // namespace
}  // namespace qkiro::testing
