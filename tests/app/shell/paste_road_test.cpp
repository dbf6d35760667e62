// Text from outside comes into every kind of box by one road: the paste keys, the context menu's
// Paste and the middle click read the clipboard (or the desktop's selection) once, and the box
// puts in what was read, or nothing. With nothing copied, only a picture copied, or after the
// program that copied answered once and went, the box, its selection and the project stay as
// they were. A character a box leaves out of a paste is signalled as the same character typed.
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/shell_fixture.h"
#include "support/app/key_presses.h"
#include "support/app/patience.h"
#include "support/app/text_box_checks.h"

namespace qkiro::testing {
namespace {

constexpr char kDateForm[] = "yyyy/MM/dd";

// The text control of the box: a date box's line within it.
const QWidget& TextControl(const QWidget& box) {
  if (qobject_cast<const QDateEdit*>(&box) == nullptr) return box;
  return *box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget& TextControl(QWidget& box) {
  return const_cast<QWidget&>(TextControl(static_cast<const QWidget&>(box)));
}

QString TextOf(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&TextControl(box))) return line->text();
  return qobject_cast<const QPlainTextEdit*>(&box)->toPlainText();
}

void SetTextOf(QWidget& box, const QString& text) {
  if (auto* date = qobject_cast<QDateEdit*>(&box)) {
    date->setDate(QDate::fromString(text, QString::fromLatin1(kDateForm)));
  } else if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    line->setText(text);
  } else {
    qobject_cast<QPlainTextEdit*>(&box)->setPlainText(text);
  }
}

void SelectAll(QWidget& box) {
  if (auto* line = qobject_cast<QLineEdit*>(&TextControl(box))) {
    line->selectAll();
  } else {
    qobject_cast<QPlainTextEdit*>(&box)->selectAll();
  }
}

bool HasSelection(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&TextControl(box))) {
    return line->hasSelectedText();
  }
  return qobject_cast<const QPlainTextEdit*>(&box)->textCursor().hasSelection();
}

// Where the mouse meets the box: a box of several lines takes it on its viewport, a date box on
// its line.
QWidget& MouseArea(QWidget& box) {
  if (auto* lines = qobject_cast<QPlainTextEdit*>(&box)) return *lines->viewport();
  return TextControl(box);
}

class PasteRoadTest : public ShellTest, public ::testing::WithParamInterface<std::size_t> {
 public:
  static std::string Name(std::size_t box) { return Boxes()[box].name; }
  static std::size_t BoxCount() { return Boxes().size(); }

 protected:
  struct Box {
    const char* name;
    std::function<QWidget*(PasteRoadTest&)> open;  // the box shown, holding a text
    QString text = QStringLiteral("7");            // what is copied
    // What the box holds once the text went in where the mouse is; null: its text, then the
    // text copied.
    QString atPoint = QString();
  };

  static std::vector<Box> Boxes() {
    return {
        {"name box",
         [](PasteRoadTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().txtProject->setText(QStringLiteral("Rising main"));
           return t.window_.General().txtProject;
         }},
        {"description box",
         [](PasteRoadTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().txtDescription->setPlainText(QStringLiteral("Line one\nLine two"));
           return t.window_.General().txtDescription;
         }},
        {"number box",
         [](PasteRoadTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().txtFlowrate->setText(QStringLiteral("125.5"));
           return t.window_.General().txtFlowrate;
         }},
        {"deep-well number box",
         [](PasteRoadTest& t) -> QWidget* {
           t.NewProject(SystemKind::DeepWell);
           t.window_.DeepWell().txtHead->setText(QStringLiteral("30"));
           return t.window_.DeepWell().txtHead;
         }},
        {"deep-well description box",
         [](PasteRoadTest& t) -> QWidget* {
           t.NewProject(SystemKind::DeepWell);
           t.window_.DeepWell().txtDescription->setPlainText(QStringLiteral("Borehole"));
           return t.window_.DeepWell().txtDescription;
         }},
        {"grid editor on a description", [](PasteRoadTest& t) { return t.GridEditor(1); }},
        {"grid editor on a length", [](PasteRoadTest& t) { return t.GridEditor(2); }},
        // A date after the date shown is no date: the box keeps its own.
        {"date box",
         [](PasteRoadTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().dtpDate->setDate(QDate(2026, 12, 13));
           return t.window_.General().dtpDate;
         },
         QStringLiteral("2024/03/09"), QStringLiteral("2026/12/13")},
    };
  }

  // The grid's editor on point 2's cell of the column, in a project of a file.
  QWidget* GridEditor(int column) {
    OpenValidProject(std::filesystem::path(folder_.path().toStdString()) / "line.qla");
    QLineEdit* editor = OpenGridEditor(2, column);
    EXPECT_FALSE(editor->isHidden());
    return editor;
  }

  // A road of the user's paste; `offered`: whether there is text to paste as it is taken.
  struct Road {
    const char* name;
    bool selection;  // pastes the desktop's selection, not the clipboard
    bool atPoint;    // puts the text in where the mouse is, not over the selection
    std::function<void(PasteRoadTest&, QWidget&, bool offered)> paste;
  };

  static std::vector<Road> Roads() {
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers) {
      return [k, modifiers](PasteRoadTest&, QWidget& box, bool) {
        QTest::keyClick(&box, k, modifiers);
      };
    };
    // The menu of the box (the keyboard's menu key) or of where the pointer is (the right
    // button); its Paste is offered only with text to paste.
    const auto menu = [](QContextMenuEvent::Reason reason) {
      return [reason](PasteRoadTest& t, QWidget& box, bool offered) {
        t.scripted_.QueuePopUpChoice(offered ? "edit-paste" : "");
        QWidget& at = reason == QContextMenuEvent::Mouse ? MouseArea(box) : box;
        // The right button's press comes first, as on the desktop: the box's, not its window's.
        if (reason == QContextMenuEvent::Mouse) QTest::mousePress(&at, Qt::RightButton);
        QContextMenuEvent event(reason, QPoint(2, 2), at.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&at, &event);
        if (reason == QContextMenuEvent::Mouse) QTest::mouseRelease(&at, Qt::RightButton);
        ASSERT_FALSE(t.scripted_.pop_ups().empty());
        const std::vector<std::string>& enabled = t.scripted_.pop_ups().back().enabled;
        EXPECT_EQ(std::ranges::count(enabled, "edit-paste"), offered ? 1 : 0);
      };
    };
    return {
        {"Ctrl+V", false, false, key(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", false, false, key(Qt::Key_Insert, Qt::ShiftModifier)},
        {"Ctrl+Shift+Insert", true, false,
         key(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier)},
        {"context menu by the menu key", false, false, menu(QContextMenuEvent::Keyboard)},
        {"context menu by the right button", false, false, menu(QContextMenuEvent::Mouse)},
        {"middle click", true, true,
         [](PasteRoadTest&, QWidget& box, bool) {
           QWidget& area = MouseArea(box);
           QTest::mouseClick(&area, Qt::MiddleButton, Qt::NoModifier,
                             QPoint(area.width() - 3, area.height() - 3));
         }},
    };
  }

  QTemporaryDir folder_;
};

TEST_P(PasteRoadTest, EachRoadReadsOnceAndPutsInTheTextOrNothing) {
  const Box box = Boxes()[GetParam()];
  struct Source {
    const char* name;
    std::function<void(ScriptedPlatform&, bool selection)> set;
    bool text;  // holds the box's text to copy
    bool once;  // only for one read
  };
  const std::string copied = box.text.toStdString();
  const auto holdText = [copied](ScriptedPlatform& s, bool selection) {
    if (selection) {
      s.SetSelection(copied);
    } else {
      s.platform().clipboard.SetText(copied);
    }
  };
  const Source sources[] = {
      {"text", holdText, true, false},
      {"nothing copied",
       [](ScriptedPlatform& s, bool) {
         s.platform().clipboard.Clear();
         s.SetSelection("");
       },
       false, false},
      {"a picture only",
       [](ScriptedPlatform& s, bool) {
         QImage picture(8, 8, QImage::Format_RGB32);
         picture.fill(Qt::red);
         s.platform().clipboard.SetPicture(picture);
         s.SetSelection("");
       },
       false, false},
      {"answers once",
       [holdText](ScriptedPlatform& s, bool selection) {
         holdText(s, selection);
         s.AnswerOnce();
       },
       true, true},
  };
  QWidget* control = box.open(*this);
  ASSERT_NE(control, nullptr);
  Activate(*control);
  control->setFocus();
  const QString original = TextOf(*control);
  ASSERT_FALSE(original.isEmpty());
  for (const Road& road : Roads()) {
    for (const Source& source : sources) {
      SCOPED_TRACE(std::string(road.name) + ", " + source.name);
      SetTextOf(*control, original);
      state_.UnsavedEdits = false;
      source.set(scripted_, road.selection);
      SelectAll(*control);
      int reads = scripted_.clipboard_reads();
      road.paste(*this, *control, source.text);
      EXPECT_EQ(scripted_.clipboard_reads() - reads, 1) << "read once";
      if (!source.text) {
        EXPECT_EQ(TextOf(*control), original);
        EXPECT_TRUE(HasSelection(*control)) << "the selection stays as it was";
        EXPECT_FALSE(state_.UnsavedEdits);
        continue;
      }
      const QString pasted = !road.atPoint          ? box.text
                             : box.atPoint.isNull() ? original + box.text
                                                    : box.atPoint;
      EXPECT_EQ(TextOf(*control), pasted);
      EXPECT_EQ(state_.UnsavedEdits, pasted != original);
      if (!source.once) continue;
      // The owner has gone: the next paste finds nothing and changes nothing.
      SelectAll(*control);
      reads = scripted_.clipboard_reads();
      road.paste(*this, *control, false);
      EXPECT_EQ(scripted_.clipboard_reads() - reads, 1);
      EXPECT_EQ(TextOf(*control), pasted);
      EXPECT_TRUE(HasSelection(*control));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBox, PasteRoadTest,
                         ::testing::Range<std::size_t>(0, PasteRoadTest::BoxCount()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name = PasteRoadTest::Name(info.param);
                           for (char& c : name) {
                             if (c == ' ' || c == '-') c = '_';
                           }
                           return name;
                         });

class PastedRefusalTest : public ShellTest {
 public:
  using ShellTest::OpenGridEditor;
  using ShellTest::window_;
};

// The character typed and the same character pasted ring the bell once and name what the box
// takes, a number box after why it refuses the paste; the paste keeps the rest of its text where
// the box keeps characters one by one.
TEST_F(PastedRefusalTest, APastedCharacterTheBoxDropsIsSignalledAsTypedInEveryKindOfBox) {
  struct Case {
    const char* name;
    SystemKind kind;
    std::function<QWidget*(PastedRefusalTest&)> box;
    QString typed;
    QString pasted;
    QString kept;
  };
  const auto general = [](QWidget* (*pick)(frmGeneral&)) {
    return [pick](PastedRefusalTest& t) { return pick(t.window_.General()); };
  };
  const auto deepWell = [](QWidget* (*pick)(frmDeepWell&)) {
    return [pick](PastedRefusalTest& t) { return pick(t.window_.DeepWell()); };
  };
  const QString lodz = QStringLiteral("Łódź");
  const QString od = QStringLiteral("ód");
  const Case cases[] = {
      {"project name", SystemKind::Pumping,
       general([](frmGeneral& w) -> QWidget* { return w.txtProject; }), "Ł", lodz, od},
      {"designer", SystemKind::Pumping,
       general([](frmGeneral& w) -> QWidget* { return w.txtDesigner; }), "Ł", lodz, od},
      {"description", SystemKind::Pumping,
       general([](frmGeneral& w) -> QWidget* { return w.txtDescription; }), "Ł", lodz, od},
      {"number box", SystemKind::Pumping,
       general([](frmGeneral& w) -> QWidget* { return w.txtFlowrate; }), "x", "12x", ""},
      {"grid description", SystemKind::Pumping,
       [](PastedRefusalTest& t) -> QWidget* { return t.OpenGridEditor(1, 1); }, "Ł", lodz, od},
      {"grid length", SystemKind::Pumping,
       [](PastedRefusalTest& t) -> QWidget* { return t.OpenGridEditor(1, 2); }, "x", "12x", ""},
      {"deep-well project name", SystemKind::DeepWell,
       deepWell([](frmDeepWell& w) -> QWidget* { return w.txtProject; }), "Ł", lodz, od},
      {"deep-well description", SystemKind::DeepWell,
       deepWell([](frmDeepWell& w) -> QWidget* { return w.txtDescription; }), "Ł", lodz, od},
      {"deep-well number box", SystemKind::DeepWell,
       deepWell([](frmDeepWell& w) -> QWidget* { return w.txtHead; }), "x", "12x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The project of the case before goes without a save.
    if (&c != &cases[0]) scripted_.QueueAnswer(MessageAnswer::No);
    NewProject(c.kind);
    QWidget* box = c.box(*this);
    ASSERT_NE(box, nullptr);
    Activate(*box);
    box->setFocus();
    SetTextOf(*box, QString());
    window_.SetHint(QString());
    int rings = scripted_.bell_rings();
    TypeText(box, c.typed);
    EXPECT_EQ(scripted_.bell_rings() - rings, 1) << "typed";
    const QString hint = window_.Hint();
    EXPECT_FALSE(hint.isEmpty());
    EXPECT_EQ(TextOf(*box), QString());

    window_.SetHint(QString());
    scripted_.platform().clipboard.SetText(c.pasted.toStdString());
    rings = scripted_.bell_rings();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(scripted_.bell_rings() - rings, 1) << "pasted";
    const bool number = c.kept.isEmpty();
    EXPECT_EQ(window_.Hint(),
              number ? QStringLiteral("The pasted text (\"12x\") is not a number. ") + hint : hint);
    EXPECT_EQ(TextOf(*box), c.kept);

    // What the box takes whole is no refusal.
    scripted_.platform().clipboard.SetText("12");
    rings = scripted_.bell_rings();
    SetTextOf(*box, QString());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(scripted_.bell_rings(), rings);
    EXPECT_EQ(TextOf(*box), QStringLiteral("12"));
  }
}

// A run of digits longer than a number of the box needs is refused whole, with the box's
// signal; one the box takes scrolls within it: the window keeps its size, also when it is
// shown again and measures its boxes.
TEST_F(PastedRefusalTest, ALongRunOfDigitsLeavesTheWindowItsSize) {
  struct Case {
    const char* name;
    std::function<QLineEdit*(PastedRefusalTest&)> box;  // on its window, shown
    std::function<QWidget*(PastedRefusalTest&)> window;
  };
  const Case cases[] = {
      {"general data",
       [](PastedRefusalTest& t) {
         t.window_.mnuGeneral_Click();
         return t.window_.General().txtFlowrate;
       },
       [](PastedRefusalTest& t) -> QWidget* { return t.window_.General().frame(); }},
      {"pump table",
       [](PastedRefusalTest& t) {
         t.window_.mnuEconomic_Click();
         return t.window_.PG().txtH[2];
       },
       [](PastedRefusalTest& t) -> QWidget* { return t.window_.PG().frame(); }},
  };
  NewProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit* box = c.box(*this);
    Activate(*box);
    box->setFocus();
    QWidget* window = c.window(*this);
    const int width = window->width();
    for (const int digits : {43, 100'000, 39}) {
      SCOPED_TRACE(digits);
      box->setText(QStringLiteral("7"));
      box->selectAll();
      scripted_.platform().clipboard.SetText(std::string(static_cast<std::size_t>(digits), '9'));
      const int rings = scripted_.bell_rings();
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(scripted_.bell_rings() - rings, digits > 40 ? 1 : 0);
      EXPECT_EQ(box->text().size(), digits > 40 ? 1 : digits);
      // Away to the profile data and back: the window measures its boxes as it shows.
      window_.mnuProfile_Click();
      QCoreApplication::processEvents();
      EXPECT_EQ(c.box(*this), box);
      QCoreApplication::processEvents();
      EXPECT_EQ(window->width(), width);
    }
  }
}

// A paste a number box refuses says why, in the words of the import's notice, before what the
// box takes: both readings of a text that reads two ways, a text longer than the box holds, one
// that is no number. A number the box refuses for its own rule (a sign) names what it takes.
TEST_F(PastedRefusalTest, ARefusedPasteSaysWhyInEveryNumberBox) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Box {
    const char* name;
    SystemKind kind;
    std::function<QLineEdit*(PastedRefusalTest&)> box;
    const char* takes;
    bool holdsAnyLength;  // the deep-well boxes keep any number as typed
  };
  const Box boxes[] = {
      {"general data", SystemKind::Pumping,
       [](PastedRefusalTest& t) { return t.window_.General().txtFlowrate; },
       "Type digits and one decimal point", false},
      {"grid editor on a length", SystemKind::Pumping,
       [](PastedRefusalTest& t) { return t.OpenGridEditor(1, 2); },
       "Type digits and one decimal point", false},
      {"grid editor on a level", SystemKind::Pumping,
       [](PastedRefusalTest& t) { return t.OpenGridEditor(1, 3); },
       "Type digits, one decimal point and a minus sign in front", false},
      {"deep well", SystemKind::DeepWell,
       [](PastedRefusalTest& t) { return t.window_.DeepWell().txtHead; },
       "Type a number: digits, one decimal point, a sign and an exponent (as 1.5E3)", true},
  };
  struct Paste {
    std::string text;
    std::string why;  // before what the box takes; "-": taken
  };
  const std::string digits43(43, '9');
  const Paste pastes[] = {
      {"1,750",
       "The pasted text (\"1,750\") reads as 1750 with a decimal point and a comma between "
       "thousands, and as 1.75 with its comma as the decimal point. "},
      {digits43, "The pasted text (\"" + std::string(30, '9') + "...\") is too long. "},
      {"Mr Hyde", "The pasted text (\"Mr Hyde\") is not a number. "},
      {"1 750", "The pasted text (\"1 750\") is not a number: a blank between thousands. "},
      {"12.5\r\n", "-"},
  };
  for (const Box& b : boxes) {
    if (&b != &boxes[0]) scripted_.QueueAnswer(MessageAnswer::No);  // the project before goes
    NewProject(b.kind);
    for (const Paste& p : pastes) {
      SCOPED_TRACE(std::string(b.name) + ": " + p.text);
      QLineEdit* box = b.box(*this);
      Activate(*box);
      box->setFocus();
      box->setText(QStringLiteral("7"));
      box->selectAll();
      window_.SetHint(QString());
      scripted_.platform().clipboard.SetText(p.text);
      const int rings = scripted_.bell_rings();
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      const bool taken = p.why == "-" || (b.holdsAnyLength && p.text == digits43);
      EXPECT_EQ(scripted_.bell_rings() - rings, taken ? 0 : 1);
      if (taken) {
        EXPECT_EQ(box->text().toStdString(), p.text == digits43 ? digits43 : "12.5");
        continue;
      }
      EXPECT_EQ(box->text(), QStringLiteral("7"));
      EXPECT_EQ(window_.Hint().toStdString(), p.why + b.takes);
      // The whole reason shows in the status bar: the window keeps its width.
      const int width = window_.width();
      QCoreApplication::processEvents();
      EXPECT_EQ(window_.width(), width);
      EXPECT_LE(window_.minimumSizeHint().width(), width);
    }
  }
  QLocale::setDefault(before);
}

// What a panel of the status bar shows that it has no room for: "" when its text fits, wrapped
// at its blanks where the panel wraps.
std::string Clipped(const QLabel& panel) {
  const QString text = panel.text();
  if (text.isEmpty()) return {};
  const QFontMetrics metrics = panel.fontMetrics();
  // A framed panel keeps half an x of room on the side its text is aligned to.
  int indent = panel.indent();
  if (indent < 0) {
    indent = panel.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  }
  if ((panel.alignment() & (Qt::AlignLeft | Qt::AlignRight)) == 0) indent = 0;
  const QSize room(panel.contentsRect().width() - 2 * panel.margin() - indent,
                   panel.contentsRect().height());
  const QRect used = panel.wordWrap() ? metrics.boundingRect(QRect(QPoint(0, 0), room),
                                                             Qt::AlignLeft | Qt::TextWordWrap, text)
                                      : QRect(0, 0, metrics.horizontalAdvance(text), 0);
  if (used.width() <= room.width() && used.height() <= room.height()) return {};
  return text.toStdString() + " needs " + std::to_string(used.width()) + "x" +
         std::to_string(used.height()) + ", has " + std::to_string(room.width()) + "x" +
         std::to_string(room.height());
}

// What the status bar's panels cannot show of their texts; empty when they show all.
std::vector<std::string> ClippedPanels(const QStatusBar& bar) {
  std::vector<std::string> clipped;
  for (const QLabel* panel : bar.findChildren<QLabel*>()) {
    if (panel->isVisible() && !Clipped(*panel).empty()) clipped.push_back(Clipped(*panel));
  }
  return clipped;
}

// On a screen 1024 or 1280 pixels wide the status bar shows a refusal's whole reason: the
// longest (a paste that reads as two numbers, in a deep-well box, which names the most of what
// it takes) goes on on a next line of the bar, the time and the date keep theirs, and the bar is
// one line again once the box takes the next key.
TEST_F(PastedRefusalTest, TheStatusBarShowsTheWholeReasonOnScreens1024And1280PixelsWide) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  NewProject(SystemKind::DeepWell);
  QLineEdit* box = window_.DeepWell().txtHead;
  const QStatusBar& bar = *window_.statusBar();
  for (const int width : {1024, 1280}) {
    SCOPED_TRACE(width);
    Activate(*box);
    window_.resize(width, 700);
    box->setFocus();
    box->clear();
    ASSERT_TRUE(WaitUntil([&] { return window_.width() == width; })) << window_.width();
    const int oneLine = bar.height();
    EXPECT_EQ(ClippedPanels(bar), std::vector<std::string>{});
    scripted_.platform().clipboard.SetText("-999,999");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const QString reason = window_.Hint();
    EXPECT_TRUE(reason.startsWith(
        QStringLiteral("The pasted text (\"-999,999\") reads as -999999 with a decimal point")))
        << reason.toStdString();
    EXPECT_TRUE(reason.endsWith(QStringLiteral("a sign and an exponent (as 1.5E3)")))
        << reason.toStdString();
    // The bar takes the lines the reason needs, and no more.
    EXPECT_TRUE(WaitUntil([&] { return bar.height() > oneLine; }));
    const QList<QLabel*> labels = bar.findChildren<QLabel*>();
    const auto panel = std::find_if(labels.begin(), labels.end(),
                                    [&](const QLabel* label) { return label->text() == reason; });
    ASSERT_NE(panel, labels.end());
    const QRect room = (*panel)->contentsRect();
    const int needed = (*panel)
                           ->fontMetrics()
                           .boundingRect(QRect(0, 0, room.width(), 100'000), Qt::TextWordWrap,
                                         reason)
                           .height();
    EXPECT_LE(room.height(), needed + (*panel)->fontMetrics().lineSpacing() / 2);
    EXPECT_EQ(ClippedPanels(bar), std::vector<std::string>{});
    EXPECT_EQ(window_.width(), width);
    EXPECT_LE(bar.geometry().bottom(), window_.rect().bottom());
    QTest::keyClick(box, '5');
    EXPECT_TRUE(WaitUntil([&] { return bar.height() == oneLine; }));
    EXPECT_EQ(ClippedPanels(bar), std::vector<std::string>{});
  }
  QLocale::setDefault(before);
}

// Ctrl+V on a cell of the profile grid replaces its text, as a character typed there does: the
// cell's editor opens with the number pasted, read as every number from outside, or with the
// description. What the column refuses leaves the grid as it was, with the bell and the reason;
// a control-point cell says where its point is chosen.
TEST_F(PastedRefusalTest, CtrlVOnAGridCellOpensItsEditorWithThePasteOrSaysWhyNot) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    int column;
    std::string copied;
    const char* editor;  // what the open editor holds; null: no editor opens
    std::string hint;    // after a refusal
  };
  const Case cases[] = {
      {2, "350,25\r\n", "350.25", ""},
      {2, " 42 ", "42", ""},
      {3, "-12.5", "-12.5", ""},
      {1, "Ridge", "Ridge", ""},
      {2, "1,750", nullptr,
       "The pasted text (\"1,750\") reads as 1750 with a decimal point and a comma between "
       "thousands, and as 1.75 with its comma as the decimal point. Type digits and one decimal "
       "point"},
      {2, "Mr Hyde", nullptr,
       "The pasted text (\"Mr Hyde\") is not a number. Type digits and one decimal point"},
      {2, std::string(43, '1'), nullptr,
       "The pasted text (\"" + std::string(30, '1') +
           "...\") is too long. Type digits and one decimal point"},
      {2, "-5", nullptr, "Type digits and one decimal point"},
      {5, "7", nullptr, "Double click or press space bar to edit"},
      {2, "", nullptr, ""},  // nothing to paste
  };
  NewProject();
  window_.mnuProfile_Click();
  frmProfile& profile = window_.Profile();
  CellGrid& grid = *profile.msgProfile;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + ": " + c.copied);
    grid.SetCell(1, c.column);
    Activate(grid);
    grid.setFocus();
    ASSERT_TRUE(profile.txtCell->isHidden());
    const QString cell = grid.Text();
    scripted_.platform().clipboard.SetText(c.copied);
    window_.SetHint(QString());
    const int rings = scripted_.bell_rings();
    const int reads = scripted_.clipboard_reads();
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_LE(scripted_.clipboard_reads() - reads, 1) << "read once";
    EXPECT_EQ(scripted_.bell_rings() - rings, c.hint.empty() ? 0 : 1);
    if (c.editor == nullptr) {
      EXPECT_EQ(window_.Hint().toStdString(), c.hint);
      EXPECT_TRUE(profile.txtCell->isHidden());
      EXPECT_EQ(grid.Text(), cell);
      EXPECT_EQ(QApplication::focusWidget(), &grid);
      continue;
    }
    EXPECT_FALSE(profile.txtCell->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), profile.txtCell);
    EXPECT_EQ(profile.txtCell->text().toStdString(), c.editor);
    EXPECT_EQ(grid.Text().toStdString(), c.editor) << "the cell follows its editor";
    // Enter ends the edit, as after typing.
    QTest::keyClick(profile.txtCell, Qt::Key_Return);
  }
  QLocale::setDefault(before);
}

// A text dragged from another program and dropped on a box goes in where it is dropped, read
// once, through the box's checks and their signal, as a paste does.
TEST_F(PastedRefusalTest, ADropFromElsewhereGoesInAtTheDropPointThroughTheBoxsChecks) {
  struct Case {
    const char* name;
    std::function<QWidget*(frmGeneral&)> box;
    QString given;
    QString dropped;
    QString shown;
    int rings;
  };
  const Case cases[] = {
      {"project name", [](frmGeneral& w) -> QWidget* { return w.txtProject; }, "Rising", "Ł7",
       "Rising7", 1},
      {"description", [](frmGeneral& w) -> QWidget* { return w.txtDescription; }, "Rising", "Ł7",
       "Rising7", 1},
      {"number box taking it", [](frmGeneral& w) -> QWidget* { return w.txtFlowrate; }, "12", "7",
       "127", 0},
      {"number box refusing it", [](frmGeneral& w) -> QWidget* { return w.txtFlowrate; }, "12",
       "7x", "12", 1},
  };
  NewProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* box = c.box(window_.General());
    SetTextOf(*box, c.given);
    QWidget& area = MouseArea(*box);
    QMimeData data;
    data.setText(c.dropped);
    const QPoint at(area.width() - 3, area.height() - 3);
    // The drag comes over the box before it drops.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    const int rings = scripted_.bell_rings();
    QApplication::sendEvent(&area, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(TextOf(*box), c.shown);
    EXPECT_EQ(scripted_.bell_rings() - rings, c.rings);
  }
}

}  // namespace
}  // namespace qkiro::testing
