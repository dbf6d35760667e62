// Every road that drops the results goes through one question when the user has edited valves
// on the results plot: each key and mouse road of the profile grid that changes a cell or the
// rows, the control-point panel, the data windows' boxes, lists and options, the profile
// window's View, the pump data window's View pump curve, the Analyse command, Open, New, the
// preferences' OK, Save, Save As, the import's Finish and Delete Project. Open and Save As ask
// once the file is chosen, New at the system type's OK. A No keeps the results,
// the edits, the file, the typed or chosen value, the current cell and the windows as they were,
// and the value does not show behind the question. Roads that only look (a click on a cell, the
// arrows, Enter that moves, Esc, F2, a double click, the list item chosen again) drop nothing and
// ask nothing.
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/common/list_box.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/frmpref.h"
#include "app/shell/frmtype.h"
#include "core/entry/general_rules.h"
#include "results_fixture.h"
#include "support/app/import_wizard.h"
#include "support/app/patience.h"

namespace qkiro::testing {
namespace {

enum class Look {
  // Roads that change the project's data.
  Profile,
  PumpCurve,
  Analyse,
  Designer,
  List,
  Option,
  Grid,
  Backspace,
  Editor,
  Row,
  InsertRow,
  DeleteRow,
  RowMenu,
  Panel,
  Open,
  New,
  Preferences,
  Save,
  SaveAs,
  Import,
  DeleteProject,
  // Roads that only look.
  CellClick,
  Arrows,
  EnterMoves,
  Esc,
  F2,
  DoubleClick,
  SameListItem,
};

bool OnlyLooks(Look look) { return look >= Look::CellClick; }

// The profile grid's cells the roads act on: a length and a control point of a middle row.
constexpr int kRow = 3;
constexpr int kLengthCol = 2;
constexpr int kKindCol = 5;

struct Case {
  std::string what;
  Look look;
  bool edited;                          // a valve removed on the results plot first
  std::optional<MessageAnswer> answer;  // to the question; none when it is not due
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// What the user sees of the values the roads change.
struct Seen {
  QString designer;
  int flowUnit = 0;
  bool economicOn = false;
  QString cell;
  int rows = 0;
  int row = 0;
  int col = 0;
  int kind = -1;  // the control-point panel's option on, -1 while it is closed
  QString editor;
  friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "designer " << s.designer.toStdString() << ", flow unit " << s.flowUnit << ", economic "
      << s.economicOn << ", cell " << s.cell.toStdString() << ", rows " << s.rows << ", at "
      << s.row << "/" << s.col << ", kind " << s.kind << ", editor " << s.editor.toStdString();
}

class DiscardValveEditsTest : public ResultsTest, public ::testing::WithParamInterface<Case> {
 protected:
  CellGrid& Grid() { return *window_.Profile().msgProfile; }

  QPoint CellCentre(int row, int col) {
    return Grid().visualRect(Grid().model()->index(row - 1, col)).center();
  }

  [[nodiscard]] Seen Now() {
    frmProfile& profile = window_.Profile();
    Seen seen{window_.General().txtDesigner->text(),
              window_.General().comFlowrate->currentIndex(),
              window_.PG().optYes->isChecked(),
              Grid().TextMatrix(kRow, Grid().Col() == kKindCol ? kKindCol : kLengthCol),
              Grid().LastRow(),
              Grid().Row(),
              Grid().Col(),
              -1,
              profile.txtCell->isHidden() ? QString() : profile.txtCell->text()};
    if (!profile.sspControlPoint->isHidden()) {
      for (int k = 0; k < 8; ++k) {
        if (profile.optCP[static_cast<std::size_t>(k)]->isChecked()) seen.kind = k;
      }
    }
    return seen;
  }

  // The window the road starts from, and its current cell.
  void Prepare(Look look) {
    switch (look) {
      case Look::Grid:
      case Look::Backspace:
      case Look::Editor:
      case Look::Row:
      case Look::InsertRow:
      case Look::DeleteRow:
      case Look::RowMenu:
      case Look::Panel:
      case Look::CellClick:
      case Look::Arrows:
      case Look::EnterMoves:
      case Look::Esc:
      case Look::F2:
      case Look::DoubleClick:
        window_.mnuProfile_Click();
        Grid().setFocus();
        // The row menu's click makes the row's first cell current.
        Grid().SetCell(kRow, look == Look::Panel || look == Look::DoubleClick ? kKindCol
                             : look == Look::RowMenu                          ? 1
                                                                              : kLengthCol);
        ASSERT_FALSE(Grid().TextMatrix(kRow, kLengthCol).trimmed().isEmpty());
        break;
      case Look::Profile:
        window_.mnuProfile_Click();
        break;
      case Look::PumpCurve:
        window_.mnuEconomic_Click();
        break;
      case Look::Designer:
      case Look::List:
      case Look::SameListItem:
        window_.mnuGeneral_Click();
        break;
      case Look::Option:
        window_.mnuEconomic_Click();
        break;
      default:
        break;
    }
    if (look == Look::Editor) QTest::keyClick(&Grid(), Qt::Key_F2);
    if (look == Look::Panel) {
      QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(kRow, kKindCol));
      ASSERT_FALSE(window_.Profile().sspControlPoint->isHidden());
    }
  }

  void LookAt(Look look, bool goesOn) {
    frmProfile& profile = window_.Profile();
    switch (look) {
      case Look::Analyse:
        // The analysis window is only met when the question lets the command go on.
        if (goesOn) {
          Analyse([this](frmAnalyse& analysis) {
            analysisOpened_ = true;
            analysis.sscCancel->click();
          });
        } else {
          MenuEntry(window_, "mnuAnalyse").trigger();
        }
        break;
      case Look::Profile:
        profile.sscView->click();
        break;
      case Look::PumpCurve:
        window_.PG().sscView->click();
        break;
      case Look::Designer:
        // At the end of the name: a box the user is not in shows its text from the start.
        QTest::keyClick(window_.General().txtDesigner, Qt::Key_End);
        QTest::keyClicks(window_.General().txtDesigner, "x");
        break;
      case Look::List:
        window_.General().comFlowrate->SetListIndex(flowUnit_ == 0 ? 1 : 0);
        break;
      case Look::Option:
        (economicOn_ ? window_.PG().optNo : window_.PG().optYes)->click();
        break;
      case Look::Grid:
        QTest::keyClicks(&Grid(), "7");
        break;
      case Look::Backspace:
        QTest::keyClick(&Grid(), Qt::Key_Backspace);
        break;
      case Look::Editor:
        QTest::keyClicks(profile.txtCell, "5");
        break;
      case Look::Row:
        window_.mnuFGridAddRow_Click();
        break;
      case Look::InsertRow:
        window_.mnuFGridInsRow_Click();
        break;
      case Look::DeleteRow:
        window_.mnuFGridExtrRow_Click();
        break;
      case Look::RowMenu:
        scripted_.QueuePopUpChoice("mnuFGridAddRow");
        QTest::mouseClick(Grid().viewport(), Qt::RightButton, {}, CellCentre(kRow, 0));
        break;
      case Look::Panel:
        // Another kind than the row's.
        profile.optCP[profile.optCP[2]->isChecked() ? 4 : 2]->click();
        break;
      case Look::Open:
        // Another project: the question comes once it is chosen, and a Yes opens it.
        std::filesystem::copy_file(Path("project.qla"), Path("other.qla"));
        scripted_.QueueOpenFile(Path("other.qla").string());
        MenuEntry(window_, "mnuOpen").trigger();
        break;
      case Look::New:
        // The question comes at the system type's OK.
        scripted_.QueueDialog("frmType", [](QDialog& dialog) {
          auto& type = static_cast<frmType&>(dialog);
          type.optGravitation->setChecked(true);
          type.sscOK->click();
        });
        MenuEntry(window_, "mnuNew").trigger();
        break;
      case Look::Preferences:
        scripted_.QueueDialog("frmPref", [this](QDialog& dialog) {
          auto& preferences = static_cast<frmPref&>(dialog);
          preferences.optDollars->setChecked(true);
          preferences.sscOK->click();
          // A No leaves the window open with the choice made; the user then cancels it.
          preferencesLeftOpen_ = preferences.isVisible() || preferences.result() == 0;
          if (preferencesLeftOpen_) preferences.sscCancel->click();
        });
        MenuEntry(window_, "mnuPreferences").trigger();
        break;
      case Look::Save:
        MenuEntry(window_, "mnuSave").trigger();
        break;
      case Look::SaveAs:
        // The question comes once the file is chosen.
        scripted_.QueueSaveFile(Path("saved-as.qla").string());
        MenuEntry(window_, "mnuSaveAs").trigger();
        break;
      case Look::Import:
        importAccepted_ = RunImportWizard(scripted_, window_, kImportedProfile);
        break;
      case Look::DeleteProject:
        if (goesOn) scripted_.QueueAnswer(MessageAnswer::Ok);  // it is deleted
        MenuEntry(window_, "mnuDelete").trigger();
        break;
      case Look::CellClick:
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(kRow + 1, 3));
        break;
      case Look::Arrows:
        QTest::keyClick(&Grid(), Qt::Key_Down);
        QTest::keyClick(&Grid(), Qt::Key_Right);
        QTest::keyClick(&Grid(), Qt::Key_Up);
        break;
      case Look::EnterMoves:
        QTest::keyClick(&Grid(), Qt::Key_Return);
        break;
      case Look::Esc:
        QTest::keyClick(&Grid(), Qt::Key_Escape);
        break;
      case Look::F2:
        // The editor opens and closes again with the cell as it was.
        QTest::keyClick(&Grid(), Qt::Key_F2);
        QTest::keyClick(profile.txtCell, Qt::Key_Return);
        break;
      case Look::DoubleClick:
        // The panel opens on the row's kind, and its OK takes the kind as it was.
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(kRow, kKindCol));
        EXPECT_FALSE(profile.sspControlPoint->isHidden());
        profile.sscOK->click();
        break;
      case Look::SameListItem: {
        ListBox& list = *window_.General().comFlowrate;
        emit list.activated(list.currentIndex());
        break;
      }
    }
  }

  // The project's results on show, with a valve removed on their plot.
  void OpenWithAValveRemoved() {
    Open();
    AnalyseAndContinue();
    ASSERT_NE(Results(), nullptr);
    RemoveAValve();
  }

  std::int16_t removed_ = 0;
  bool analysisOpened_ = false;
  bool preferencesLeftOpen_ = false;
  bool importAccepted_ = false;
  int flowUnit_ = 0;
  bool economicOn_ = false;
};

TEST_P(DiscardValveEditsTest, EveryRoadThatDropsTheResultsAsksBeforeItDiscardsValveEdits) {
  const Case& c = GetParam();
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  if (c.edited) removed_ = RemoveAValve();
  ASSERT_EQ(window_.analysis().table->ValvesEdited, c.edited);
  Prepare(c.look);
  const std::string file = FileText(Path("project.qla"));
  const Seen before = Now();
  const QString lengthCell = Grid().TextMatrix(kRow, kLengthCol);
  const QString kindCell = Grid().TextMatrix(kRow, kKindCol);
  economicOn_ = before.economicOn;
  flowUnit_ = before.flowUnit;
  const std::array<bool, 4> windows = {Shown(ProjectWindow::General), Shown(ProjectWindow::Profile),
                                       Shown(ProjectWindow::Economic),
                                       Shown(ProjectWindow::Results)};
  const std::size_t fileDialogs = scripted_.file_dialogs().size();
  const std::size_t dialogs = scripted_.dialogs().size();
  const std::size_t shown = scripted_.messages().size();
  const ProjectWindow view =
      c.look == Look::Profile ? ProjectWindow::ProfileView : ProjectWindow::PumpView;

  // Delete Project and Delete row ask their own question first.
  const std::size_t ownQuestions =
      c.look == Look::DeleteRow || c.look == Look::DeleteProject ? 1 : 0;
  for (std::size_t q = 0; q < ownQuestions; ++q) scripted_.QueueAnswer(MessageAnswer::Yes);
  if (c.answer) {
    // Behind the question the window shows what it showed before the road.
    scripted_.ExpectMessage(kDiscardQuestion, *c.answer, [&] {
      EXPECT_EQ(Now(), before) << "the value does not show behind the question";
    });
  }
  LookAt(c.look, c.answer != MessageAnswer::No);

  if (c.answer) {
    ASSERT_GT(scripted_.messages().size(), shown + ownQuestions);
    EXPECT_EQ(scripted_.messages()[shown + ownQuestions],
              (Message{"QUELLAIR KIRO PROGRAM", kDiscardQuestion, MessageIcon::Question,
                       MessageButtons::YesNo, MessageAnswer::Yes}));
  }
  for (std::size_t m = shown; m < scripted_.messages().size(); ++m) {
    if (!c.answer || m != shown + ownQuestions) {
      EXPECT_NE(scripted_.messages()[m].text, kDiscardQuestion) << "asked once, and only when due";
    }
  }

  if (OnlyLooks(c.look)) {
    // Nothing of the project changed: the results and their edits stay, nothing is marked.
    EXPECT_EQ(state_.ResultsAvailable, 1);
    EXPECT_NE(Results(), nullptr);
    EXPECT_EQ(window_.analysis().table->ValvesEdited, c.edited);
    EXPECT_FALSE(HoldsUnsavedChanges(state_));
    EXPECT_EQ(Grid().LastRow(), before.rows);
    EXPECT_EQ(Grid().TextMatrix(kRow, kLengthCol), lengthCell);
    EXPECT_EQ(Grid().TextMatrix(kRow, kKindCol), kindCell);
  } else if (c.answer == MessageAnswer::No) {
    // Everything as it was: the results, their edits, the file, the value, the current cell,
    // the windows, and no view.
    EXPECT_EQ(state_.ResultsAvailable, 1);
    EXPECT_NE(Results(), nullptr);
    EXPECT_TRUE(window_.analysis().table->ValvesEdited);
    EXPECT_EQ(window_.analysis().table->AnalysisValveCode[removed_][1], 6);
    EXPECT_EQ(FileText(Path("project.qla")), file);
    EXPECT_EQ(window_.FormIfLoaded(view), nullptr);
    EXPECT_FALSE(analysisOpened_);
    EXPECT_FALSE(importAccepted_) << "the wizard stays at its last step";
    EXPECT_EQ(Now(), before);
    // The preferences' window and Delete Project's question each hid the windows.
    if (c.look != Look::Preferences && c.look != Look::DeleteProject) {
      EXPECT_EQ(
          (std::array<bool, 4>{Shown(ProjectWindow::General), Shown(ProjectWindow::Profile),
                               Shown(ProjectWindow::Economic), Shown(ProjectWindow::Results)}),
          windows);
    }
    // Open and Save As ask once the file is chosen, New at the system type's OK.
    const bool chooses = c.look == Look::Open || c.look == Look::SaveAs;
    EXPECT_EQ(scripted_.file_dialogs().size() - fileDialogs, chooses ? 1u : 0u)
        << "only the road's own dialog";
    EXPECT_EQ(scripted_.dialogs().size() - dialogs,
              c.look == Look::Preferences || c.look == Look::New ? 1u : 0u)
        << "no analysis window";
    EXPECT_FALSE(std::filesystem::exists(Path("saved-as.qla"))) << "nothing written";
    EXPECT_EQ(state_.CurrencyDollar, 0);
    EXPECT_EQ(preferencesLeftOpen_, c.look == Look::Preferences);
    EXPECT_EQ(state_.PipelineProjectOpen, 1);
    EXPECT_EQ(state_.ProjectFileName, Path("project.qla").string());
    EXPECT_FALSE(HoldsUnsavedChanges(state_));
  } else if (c.look == Look::Analyse) {
    // The analysis window opens, and its Cancel leaves no results.
    EXPECT_TRUE(analysisOpened_);
    EXPECT_EQ(state_.ResultsAvailable, 0);
  } else {
    // The road goes on as without edits, and the results go.
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_EQ(Results(), nullptr);
    EXPECT_FALSE(window_.analysis().table->ValvesEdited);
    const Seen after = Now();
    switch (c.look) {
      case Look::Profile:
      case Look::PumpCurve:
        ASSERT_NE(window_.FormIfLoaded(view), nullptr);
        EXPECT_TRUE(Shown(view));
        break;
      case Look::Designer:
        EXPECT_EQ(after.designer, before.designer + u'x');
        break;
      case Look::List:
        EXPECT_NE(after.flowUnit, before.flowUnit);
        break;
      case Look::Grid:
        EXPECT_EQ(after.cell, QStringLiteral("7"));
        break;
      case Look::Backspace:
        EXPECT_EQ(after.cell, before.cell.trimmed().chopped(1));
        break;
      case Look::Editor:
        EXPECT_EQ(after.cell, before.cell.trimmed() + u'5');
        EXPECT_EQ(after.editor, after.cell);
        break;
      case Look::Option:
        EXPECT_NE(after.economicOn, before.economicOn);
        break;
      case Look::Row:
      case Look::InsertRow:
      case Look::RowMenu:
        EXPECT_EQ(after.rows, before.rows + 1);
        break;
      case Look::DeleteRow:
        EXPECT_EQ(after.rows, before.rows - 1);
        break;
      case Look::Panel:
        EXPECT_NE(after.kind, before.kind);
        EXPECT_TRUE(HoldsUnsavedChanges(state_));
        break;
      case Look::Preferences:
        EXPECT_EQ(state_.CurrencyDollar, 1);
        EXPECT_FALSE(preferencesLeftOpen_);
        break;
      case Look::Open:
        EXPECT_EQ(state_.ProjectFileName, Path("other.qla").string());
        break;
      case Look::New:
        EXPECT_TRUE(Is(state_.SystemType, SystemKind::Gravitation));
        break;
      case Look::SaveAs:
        EXPECT_EQ(state_.ProjectFileName, Path("saved-as.qla").string());
        break;
      case Look::Import:
        EXPECT_TRUE(importAccepted_);
        break;
      case Look::DeleteProject:
        EXPECT_FALSE(std::filesystem::exists(Path("project.qla")));
        EXPECT_EQ(state_.PipelineProjectOpen, 0);
        break;
      default:
        break;
    }
  }
}

// After a valve edit the Comments tab opens with a line saying the comments describe the
// analysis before the edits; the comments themselves stay as the run wrote them.
TEST_F(DiscardValveEditsTest, CommentsAfterAnEditSayTheyDescribeTheAnalysisBeforeIt) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  const frmResults& results = *Results();
  const int before = results.lstCommentsNew->count();
  ASSERT_GT(before, 0);
  EXPECT_NE(results.lstCommentsNew->item(0)->text().toStdString(), EditedCommentsLine);

  RemoveAValve();
  ASSERT_EQ(results.lstCommentsNew->count(), before + 1);
  EXPECT_EQ(results.lstCommentsNew->item(0)->text().toStdString(), EditedCommentsLine);
  EXPECT_TRUE(results.rtbCommentsNew->toPlainText().startsWith(
      QString::fromUtf8(EditedCommentsLine.data(), EditedCommentsLine.size()) + u'\n'));
  EXPECT_EQ(window_.analysis().newComments.size(), static_cast<std::size_t>(before))
      << "the run's own comments are unchanged";
}

// A click held on a scroll arrow of a data window asks once: the question takes the button's
// release, and the arrow steps no further behind it or after it, whatever the answer.
TEST_F(DiscardValveEditsTest, AScrollArrowHeldDownAsksOnceAndStepsNoFurther) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAValveRemoved());
  window_.mnuGeneral_Click();
  QScrollBar& bar = *window_.General().vscRupture;
  // The event loop run past the arrow's first repeat, as a modal question's own loop would run:
  // until a timer set to fall due after the repeat's (500 ms after the press) has fired. Timers
  // fire in the order they fall due, so the repeat, had it been left on, has come first.
  const auto wait = [] {
    bool past = false;
    QTimer::singleShot(800, [&past] { past = true; });
    EXPECT_TRUE(WaitUntil([&past] { return past; }));
  };
  const QPoint lowerArrow(bar.width() / 2, bar.height() - 3);
  const int was = bar.value();

  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::No, wait);
  QTest::mousePress(&bar, Qt::LeftButton, {}, lowerArrow);
  wait();
  EXPECT_EQ(bar.value(), was) << "taken back, and no further step";
  EXPECT_EQ(state_.ResultsAvailable, 1);

  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::Yes, wait);
  QTest::mousePress(&bar, Qt::LeftButton, {}, lowerArrow);
  wait();
  EXPECT_EQ(bar.value(), was + bar.singleStep()) << "one step only";
  EXPECT_EQ(state_.ResultsAvailable, 0);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, lowerArrow);
}

// The pipe-rupture thumb dragged with the button held asks nothing while it moves: the question
// comes as the button is let go, and only when the value settled on differs. A No puts the
// value and its caption back; a Yes keeps them and drops the results.
TEST_F(DiscardValveEditsTest, ADraggedThumbAsksOnceLetGoAndOnlyForAnotherValue) {
  struct Drag {
    const char* what;
    bool comesBack;  // dragged back to where it started before the release
    std::optional<MessageAnswer> answer;
  };
  ASSERT_NO_FATAL_FAILURE(OpenWithAValveRemoved());
  window_.mnuGeneral_Click();
  QScrollBar& bar = *window_.General().vscRupture;
  // Long enough for the thumb to travel whatever the style's arrows take.
  bar.resize(bar.width(), 300);
  const QLabel& caption = *window_.General().lblRupture;
  const auto thumb = [&bar] {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
        .center();
  };
  const auto mouse = [&bar](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &event);
  };
  for (const Drag d : {Drag{"dragged away and back", true, std::nullopt},
                       Drag{"dragged away, No", false, MessageAnswer::No},
                       Drag{"dragged away, Yes", false, MessageAnswer::Yes}}) {
    SCOPED_TRACE(d.what);
    const int was = bar.value();
    const QString wasCaption = caption.text();
    const std::size_t shown = scripted_.messages().size();
    const QPoint start = thumb();
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    ASSERT_TRUE(bar.isSliderDown());
    mouse(QEvent::MouseMove, start + QPoint(0, 12), Qt::LeftButton);
    ASSERT_NE(bar.value(), was) << "the thumb moves";
    EXPECT_NE(caption.text(), wasCaption) << "the caption follows the thumb";
    EXPECT_EQ(scripted_.messages().size(), shown) << "nothing asked while the button is held";
    const QPoint end = d.comesBack ? start : start + QPoint(0, 12);
    if (d.comesBack) mouse(QEvent::MouseMove, end, Qt::LeftButton);
    const int settled = bar.value();
    if (d.answer) scripted_.ExpectMessage(kDiscardQuestion, *d.answer);
    mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_EQ(scripted_.messages().size(), shown + (d.answer ? 1u : 0u));
    const bool kept = d.answer != MessageAnswer::Yes;
    EXPECT_EQ(bar.value(), kept ? was : settled);
    EXPECT_EQ(caption.text().toStdString(), RuptureCaption(bar.value()));
    EXPECT_EQ(state_.ResultsAvailable, kept ? 1 : 0);
    EXPECT_EQ(window_.analysis().table->ValvesEdited, kept);
  }
}

// A day clicked in the date's calendar asks once: the press chooses the day and asks, and the
// click's release chooses it again after the answer. A No takes both back; the next click asks
// again.
TEST_F(DiscardValveEditsTest, ADayClickedInTheCalendarAsksOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAValveRemoved());
  window_.mnuGeneral_Click();
  QDateEdit& date = *window_.General().dtpDate;
  QCalendarWidget& calendar = *date.calendarWidget();
  const QDate was = date.date();
  const QDate day = was.addDays(7);
  // The press selects the day, the release clicks it.
  const auto click = [&] {
    calendar.setSelectedDate(day);
    emit calendar.clicked(day);
  };

  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::No);
  click();
  EXPECT_EQ(date.date(), was);
  EXPECT_EQ(state_.ResultsAvailable, 1);

  // The user's next press starts a new click, which asks again.
  QTest::mouseClick(window_.General().txtDesigner, Qt::LeftButton);
  calendar.setSelectedDate(was);
  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::Yes);
  click();
  EXPECT_EQ(date.date(), day);
  EXPECT_EQ(state_.ResultsAvailable, 0);
}

// An item chosen in a list asks once, also when the question runs the event loop (as a modal
// question does) before the list reports the user's choice.
TEST_F(DiscardValveEditsTest, AnItemChosenInAListAsksOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAValveRemoved());
  window_.mnuGeneral_Click();
  ListBox& list = *window_.General().comFlowrate;
  const int was = list.currentIndex();
  const auto loop = [] { QCoreApplication::processEvents(); };

  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::No, loop);
  QTest::keyClick(&list, was == 0 ? Qt::Key_Down : Qt::Key_Up);
  loop();
  EXPECT_EQ(list.currentIndex(), was);
  EXPECT_EQ(state_.ResultsAvailable, 1);

  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::Yes, loop);
  QTest::keyClick(&list, was == 0 ? Qt::Key_Down : Qt::Key_Up);
  loop();
  EXPECT_NE(list.currentIndex(), was);
  EXPECT_EQ(state_.ResultsAvailable, 0);
}

// A click on an empty cell of the profile grid moves the current cell and nothing more, as a
// click on any other cell does: giving the empty cell its colour is no edit of the profile.
TEST_F(DiscardValveEditsTest, AnEmptyCellEnteredKeepsTheResultsAndTheirEdits) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAValveRemoved());
  window_.mnuProfile_Click();
  CellGrid& grid = *window_.Profile().msgProfile;
  int row = 0;
  int col = 0;
  for (int r = 1; r <= grid.LastRow() && row == 0; ++r) {
    for (int c = 1; c < grid.columnCount() && row == 0; ++c) {
      if (grid.item(r - 1, c) == nullptr && (r != grid.Row() || c != grid.Col())) {
        row = r;
        col = c;
      }
    }
  }
  ASSERT_NE(row, 0) << "an empty cell";

  const std::size_t shown = scripted_.messages().size();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.visualRect(grid.model()->index(row - 1, col)).center());
  EXPECT_EQ(grid.Row(), row);
  EXPECT_EQ(grid.Col(), col);
  EXPECT_EQ(scripted_.messages().size(), shown) << "no question";
  EXPECT_EQ(state_.ResultsAvailable, 1);
  EXPECT_TRUE(window_.analysis().table->ValvesEdited);
  EXPECT_FALSE(HoldsUnsavedChanges(state_));
}

// The close box and Alt+F4 ask what Exit asks; with valve edits on the results the quit
// question says they will be lost, and a No keeps the program, the results and the edits.
TEST_F(DiscardValveEditsTest, ClosingTheMainWindowAsksAsExitAndTellsOfValveEdits) {
  struct Close {
    const char* what;
    bool edited;
    MessageAnswer answer;
  };
  for (const Close c : {Close{"without edits, No", false, MessageAnswer::No},
                        Close{"with edits, No", true, MessageAnswer::No},
                        Close{"with edits, Yes", true, MessageAnswer::Yes},
                        Close{"without edits, Yes", false, MessageAnswer::Yes}}) {
    SCOPED_TRACE(c.what);
    if (Results() == nullptr) {
      Open();
      AnalyseAndContinue();
      ASSERT_NE(Results(), nullptr);
    }
    if (c.edited && !window_.analysis().table->ValvesEdited) RemoveAValve();
    window_.show();
    const std::size_t shown = scripted_.messages().size();
    const std::string question =
        c.edited ? "Are you sure you want to quit ?\n\nYour valve edits on the analysis results "
                   "will be lost."
                 : "Are you sure you want to quit ?";
    scripted_.ExpectMessage(question, c.answer);
    EXPECT_EQ(window_.close(), c.answer == MessageAnswer::Yes);
    ASSERT_EQ(scripted_.messages().size(), shown + 1) << "one question";
    // Yes loses the valve edits: No is then the default button.
    EXPECT_EQ(
        scripted_.messages()[shown],
        (Message{"QUELLAIR KIRO PROGRAM", question, MessageIcon::Question, MessageButtons::YesNo,
                 c.edited ? std::optional(MessageAnswer::Yes) : std::nullopt}));
    if (c.answer == MessageAnswer::No) {
      EXPECT_TRUE(window_.isVisible());
      EXPECT_EQ(state_.ResultsAvailable, 1);
      EXPECT_EQ(window_.analysis().table->ValvesEdited, c.edited);
    } else {
      EXPECT_FALSE(window_.isVisible());
      return;
    }
  }
}

// Each road that drops the results without valve edits, and after an edit answered Yes and No;
// each road that only looks without valve edits and after an edit, asking nothing either way.
std::vector<Case> AllCases() {
  const std::pair<const char*, Look> drops[] = {
      {"View", Look::Profile},
      {"View pump curve", Look::PumpCurve},
      {"Analyse", Look::Analyse},
      {"A character typed", Look::Designer},
      {"A list changed", Look::List},
      {"An option switched", Look::Option},
      {"A grid cell typed", Look::Grid},
      {"Backspace on a grid cell", Look::Backspace},
      {"A character typed in the cell's editor", Look::Editor},
      {"A profile row added", Look::Row},
      {"A profile row inserted", Look::InsertRow},
      {"The current row deleted", Look::DeleteRow},
      {"A row added from the row menu", Look::RowMenu},
      {"Another kind in the control-point panel", Look::Panel},
      {"Open", Look::Open},
      {"New", Look::New},
      {"Preferences' OK", Look::Preferences},
      {"Save", Look::Save},
      {"Save As", Look::SaveAs},
      {"The import's Finish", Look::Import},
      {"Delete Project", Look::DeleteProject},
  };
  const std::pair<const char*, Look> looks[] = {
      {"A click on a cell", Look::CellClick},
      {"The arrow keys", Look::Arrows},
      {"Enter that moves", Look::EnterMoves},
      {"Esc on the grid", Look::Esc},
      {"F2 and Enter", Look::F2},
      {"A double click and OK on the row's kind", Look::DoubleClick},
      {"The list item chosen again", Look::SameListItem},
  };
  std::vector<Case> cases;
  for (const auto& [what, look] : drops) {
    cases.push_back({std::string(what) + " without valve edits", look, false, std::nullopt});
    cases.push_back({std::string(what) + " after an edit, Yes", look, true, MessageAnswer::Yes});
    cases.push_back({std::string(what) + " after an edit, No", look, true, MessageAnswer::No});
  }
  for (const auto& [what, look] : looks) {
    cases.push_back({std::string(what) + " without valve edits", look, false, std::nullopt});
    cases.push_back({std::string(what) + " after an edit", look, true, std::nullopt});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Looks, DiscardValveEditsTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace qkiro::testing
