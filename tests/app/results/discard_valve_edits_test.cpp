// Every road that discards the results: the profile window's View, the pump data window's View
// pump curve, the Analyse command (whose window drops the results as it opens), a character
// typed in a data box, a list changed, Open of another project, New, the preferences' OK and
// Save (which reads the project back).
// When the user has edited valves on the results plot, they first ask; No keeps the results,
// the edits and the file as they were, takes the character or the list back, and opens no
// view and no next window.
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "app/common/list_box.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/frmpref.h"
#include "app/shell/frmtype.h"
#include "core/editing/valve_selection.h"
#include "results_fixture.h"

namespace qkiro::testing {
namespace {

constexpr char kDiscard[] =
    "The analysis results and your valve edits will be discarded. Continue ?";

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Look {
  Profile,
  PumpCurve,
  Analyse,
  Designer,
  List,
  Option,
  Grid,
  Row,
  Open,
  New,
  Preferences,
  Save,
};

struct Case {
  const char* what;
  Look look;
  bool edited;                          // a valve removed on the results plot first
  std::optional<MessageAnswer> answer;  // to the question; none when it is not due
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class DiscardValveEditsTest : public ResultsTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Removes the first editable valve through the results window, as a user would.
  void RemoveAValve() {
    frmResults& results = *Results();
    AnalysisTable& table = *window_.analysis().table;
    for (std::int16_t p = 2; p < table.AnalysisPointCount; ++p) {
      if (!IsEditableValve(table.AnalysisValveCode[p][1])) continue;
      const double x = (*window_.analysis().GraphPointX)[p];
      const double y = (*window_.analysis().GraphPointY)[p];
      results.picGraph_MouseMove(x, y);
      results.picGraph_MouseUp(x, y, Qt::LeftButton);
      scripted_.QueueAnswer(MessageAnswer::Yes);
      results.sscDelete->click();
      removed_ = p;
      return;
    }
    ADD_FAILURE() << "no editable valve";
  }

  void LookAt(Look look, bool goesOn) {
    if (look == Look::Analyse) {
      // The analysis window is only met when the question lets the command go on.
      if (goesOn) {
        Analyse([this](frmAnalyse& analysis) {
          analysisOpened_ = true;
          analysis.sscCancel->click();
        });
      } else {
        MenuEntry(window_, "mnuAnalyse").trigger();
      }
    } else if (look == Look::Profile) {
      window_.mnuProfile_Click();
      window_.Profile().sscView->click();
    } else if (look == Look::PumpCurve) {
      window_.mnuEconomic_Click();
      window_.PG().sscView->click();
    } else if (look == Look::Designer) {
      QTest::keyClicks(window_.General().txtDesigner, "x");
    } else if (look == Look::List) {
      window_.General().comFlowrate->SetListIndex(flowUnit_ == 0 ? 1 : 0);
    } else if (look == Look::Option) {
      window_.mnuEconomic_Click();
      (economicOn_ ? window_.PG().optNo : window_.PG().optYes)->click();
    } else if (look == Look::Grid) {
      // On the profile grid's current cell, as the window shows it.
      window_.mnuProfile_Click();
      QTest::keyClicks(window_.Profile().msgProfile, "7");
    } else if (look == Look::Row) {
      window_.mnuProfile_Click();
      window_.mnuFGridAddRow_Click();
    } else if (look == Look::Open) {
      // Another project, opened when the question lets the command go on.
      if (goesOn) {
        std::filesystem::copy_file(Path("project.qla"), Path("other.qla"));
        scripted_.QueueOpenFile(Path("other.qla").string());
      }
      MenuEntry(window_, "mnuOpen").trigger();
    } else if (look == Look::New) {
      if (goesOn) {
        scripted_.QueueDialog("frmType", [](QDialog& dialog) {
          auto& type = static_cast<frmType&>(dialog);
          type.optGravitation->setChecked(true);
          type.sscOK->click();
        });
      }
      MenuEntry(window_, "mnuNew").trigger();
    } else if (look == Look::Preferences) {
      scripted_.QueueDialog("frmPref", [this](QDialog& dialog) {
        auto& preferences = static_cast<frmPref&>(dialog);
        preferences.optDollars->setChecked(true);
        preferences.sscOK->click();
        // A No leaves the window open with the choice made; the user then cancels it.
        preferencesLeftOpen_ = preferences.isVisible() || preferences.result() == 0;
        if (preferencesLeftOpen_) preferences.sscCancel->click();
      });
      MenuEntry(window_, "mnuPreferences").trigger();
    } else {
      MenuEntry(window_, "mnuSave").trigger();
    }
  }

  std::int16_t removed_ = 0;
  bool analysisOpened_ = false;
  bool preferencesLeftOpen_ = false;
  int flowUnit_ = 0;
  bool economicOn_ = false;
};

TEST_P(DiscardValveEditsTest, EveryRoadThatDropsTheResultsAsksBeforeItDiscardsValveEdits) {
  const Case& c = GetParam();
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  if (c.edited) RemoveAValve();
  ASSERT_EQ(window_.analysis().table->ValvesEdited, c.edited);
  const std::string file = FileText(Path("project.qla"));
  const QString designer = window_.General().txtDesigner->text();
  const QString cell = window_.Profile().msgProfile->Text();
  const int rows = window_.Profile().msgProfile->LastRow();
  economicOn_ = window_.PG().optYes->isChecked();
  flowUnit_ = window_.General().comFlowrate->currentIndex();
  const std::size_t fileDialogs = scripted_.file_dialogs().size();
  const std::size_t dialogs = scripted_.dialogs().size();
  const std::size_t shown = scripted_.messages().size();
  const ProjectWindow view =
      c.look == Look::Profile ? ProjectWindow::ProfileView : ProjectWindow::PumpView;

  if (c.answer) scripted_.ExpectMessage(kDiscard, *c.answer);
  LookAt(c.look, c.answer != MessageAnswer::No);

  if (c.answer) {
    ASSERT_GT(scripted_.messages().size(), shown);
    EXPECT_EQ(scripted_.messages()[shown], (Message{"QUELLAIR KIRO PROGRAM", kDiscard,
                                                    MessageIcon::Question, MessageButtons::YesNo}));
  } else {
    EXPECT_EQ(scripted_.messages().size(), shown) << "no question";
  }
  if (c.answer == MessageAnswer::No) {
    // Everything as it was: the results, their edits, the file, and no view.
    EXPECT_EQ(state_.ResultsAvailable, 1);
    EXPECT_NE(Results(), nullptr);
    EXPECT_TRUE(window_.analysis().table->ValvesEdited);
    EXPECT_EQ(window_.analysis().table->AnalysisValveCode[removed_][1], 6);
    EXPECT_EQ(FileText(Path("project.qla")), file);
    EXPECT_EQ(window_.FormIfLoaded(view), nullptr);
    EXPECT_FALSE(analysisOpened_);
    if (c.look == Look::Analyse) {
      EXPECT_TRUE(Shown(ProjectWindow::Results));
    }
    // The typed character and the changed list are taken back; no next window opens; the
    // preferences are not applied.
    EXPECT_EQ(window_.General().txtDesigner->text(), designer);
    EXPECT_EQ(window_.General().comFlowrate->currentIndex(), flowUnit_);
    EXPECT_EQ(window_.Profile().msgProfile->Text(), cell);
    EXPECT_EQ(window_.Profile().msgProfile->LastRow(), rows);
    EXPECT_EQ(window_.PG().optYes->isChecked(), economicOn_);
    EXPECT_NE(window_.PG().optNo->isChecked(), economicOn_);
    EXPECT_EQ(scripted_.file_dialogs().size(), fileDialogs) << "no open dialog";
    EXPECT_EQ(scripted_.dialogs().size() - dialogs, c.look == Look::Preferences ? 1u : 0u)
        << "no analysis or system-type window";
    EXPECT_EQ(state_.CurrencyDollar, 0);
    EXPECT_EQ(preferencesLeftOpen_, c.look == Look::Preferences);
    EXPECT_FALSE(HoldsUnsavedChanges(state_));
  } else if (c.look == Look::Designer || c.look == Look::List || c.look == Look::Grid ||
             c.look == Look::Option || c.look == Look::Row ||
             c.look == Look::Preferences || c.look == Look::Open || c.look == Look::New ||
             c.look == Look::Save) {
    // The road goes on as without edits, and the results go.
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_EQ(Results(), nullptr);
    EXPECT_FALSE(window_.analysis().table->ValvesEdited);
    if (c.look == Look::Designer) {
      EXPECT_EQ(window_.General().txtDesigner->text(), designer + u'x');
    }
    if (c.look == Look::List) {
      EXPECT_NE(window_.General().comFlowrate->currentIndex(), flowUnit_);
    }
    if (c.look == Look::Grid) {
      EXPECT_EQ(window_.Profile().msgProfile->Text(), QStringLiteral("7"));
    }
    if (c.look == Look::Option) {
      EXPECT_NE(window_.PG().optYes->isChecked(), economicOn_);
    }
    if (c.look == Look::Row) {
      EXPECT_EQ(window_.Profile().msgProfile->LastRow(), rows + 1);
    }
    if (c.look == Look::Preferences) {
      EXPECT_EQ(state_.CurrencyDollar, 1);
      EXPECT_FALSE(preferencesLeftOpen_);
    }
    if (c.look == Look::Open) {
      EXPECT_EQ(state_.ProjectFileName, Path("other.qla").string());
    }
    if (c.look == Look::New) {
      EXPECT_TRUE(Is(state_.SystemType, SystemKind::Gravitation));
    }
  } else if (c.look == Look::Analyse) {
    // The analysis window opens, and its Cancel leaves no results.
    EXPECT_TRUE(analysisOpened_);
    EXPECT_EQ(state_.ResultsAvailable, 0);
  } else {
    // The look goes on as without edits: the view opens and the results are gone.
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_EQ(Results(), nullptr);
    EXPECT_FALSE(window_.analysis().table->ValvesEdited);
    ASSERT_NE(window_.FormIfLoaded(view), nullptr);
    EXPECT_TRUE(Shown(view));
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
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  RemoveAValve();
  window_.mnuGeneral_Click();
  QScrollBar& bar = *window_.General().vscRupture;
  // Past the arrow's first repeat, as a modal question's own event loop would run.
  const auto wait = [] { QTest::qWait(800); };
  const QPoint lowerArrow(bar.width() / 2, bar.height() - 3);
  const int was = bar.value();

  scripted_.ExpectMessage(kDiscard, MessageAnswer::No, wait);
  QTest::mousePress(&bar, Qt::LeftButton, {}, lowerArrow);
  wait();
  EXPECT_EQ(bar.value(), was) << "taken back, and no further step";
  EXPECT_EQ(state_.ResultsAvailable, 1);

  scripted_.ExpectMessage(kDiscard, MessageAnswer::Yes, wait);
  QTest::mousePress(&bar, Qt::LeftButton, {}, lowerArrow);
  wait();
  EXPECT_EQ(bar.value(), was + bar.singleStep()) << "one step only";
  EXPECT_EQ(state_.ResultsAvailable, 0);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, lowerArrow);
}

// A day clicked in the date's calendar asks once: the press chooses the day and asks, and the
// click's release chooses it again after the answer. A No takes both back; the next click asks
// again.
TEST_F(DiscardValveEditsTest, ADayClickedInTheCalendarAsksOnce) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  RemoveAValve();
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

  scripted_.ExpectMessage(kDiscard, MessageAnswer::No);
  click();
  EXPECT_EQ(date.date(), was);
  EXPECT_EQ(state_.ResultsAvailable, 1);

  // The user's next press starts a new click, which asks again.
  QTest::mouseClick(window_.General().txtDesigner, Qt::LeftButton);
  calendar.setSelectedDate(was);
  scripted_.ExpectMessage(kDiscard, MessageAnswer::Yes);
  click();
  EXPECT_EQ(date.date(), day);
  EXPECT_EQ(state_.ResultsAvailable, 0);
}

// An item chosen in a list asks once, also when the question runs the event loop (as a modal
// question does) before the list reports the user's choice.
TEST_F(DiscardValveEditsTest, AnItemChosenInAListAsksOnce) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  RemoveAValve();
  window_.mnuGeneral_Click();
  ListBox& list = *window_.General().comFlowrate;
  const int was = list.currentIndex();
  const auto loop = [] { QCoreApplication::processEvents(); };

  scripted_.ExpectMessage(kDiscard, MessageAnswer::No, loop);
  QTest::keyClick(&list, was == 0 ? Qt::Key_Down : Qt::Key_Up);
  loop();
  EXPECT_EQ(list.currentIndex(), was);
  EXPECT_EQ(state_.ResultsAvailable, 1);

  scripted_.ExpectMessage(kDiscard, MessageAnswer::Yes, loop);
  QTest::keyClick(&list, was == 0 ? Qt::Key_Down : Qt::Key_Up);
  loop();
  EXPECT_NE(list.currentIndex(), was);
  EXPECT_EQ(state_.ResultsAvailable, 0);
}

// A click on an empty cell of the profile grid moves the current cell and asks, as a click on
// any other cell does: giving the empty cell its colour is no edit of the profile that would
// drop the results and mark the project before the question.
TEST_F(DiscardValveEditsTest, AnEmptyCellEnteredAsksBeforeItDropsValveEdits) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  RemoveAValve();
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

  scripted_.ExpectMessage(kDiscard, MessageAnswer::No);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.visualRect(grid.model()->index(row - 1, col)).center());
  EXPECT_EQ(grid.Row(), row);
  EXPECT_EQ(grid.Col(), col);
  EXPECT_EQ(state_.ResultsAvailable, 1);
  EXPECT_TRUE(window_.analysis().table->ValvesEdited);
  EXPECT_FALSE(HoldsUnsavedChanges(state_));
}

INSTANTIATE_TEST_SUITE_P(
    Looks, DiscardValveEditsTest,
    ::testing::Values(
        Case{"View without valve edits", Look::Profile, false, std::nullopt},
        Case{"View after an edit, Yes", Look::Profile, true, MessageAnswer::Yes},
        Case{"View after an edit, No", Look::Profile, true, MessageAnswer::No},
        Case{"View pump curve without valve edits", Look::PumpCurve, false, std::nullopt},
        Case{"View pump curve after an edit, Yes", Look::PumpCurve, true, MessageAnswer::Yes},
        Case{"View pump curve after an edit, No", Look::PumpCurve, true, MessageAnswer::No},
        Case{"Analyse without valve edits", Look::Analyse, false, std::nullopt},
        Case{"Analyse after an edit, Yes", Look::Analyse, true, MessageAnswer::Yes},
        Case{"Analyse after an edit, No", Look::Analyse, true, MessageAnswer::No},
        Case{"A character typed without valve edits", Look::Designer, false, std::nullopt},
        Case{"A character typed after an edit, Yes", Look::Designer, true, MessageAnswer::Yes},
        Case{"A character typed after an edit, No", Look::Designer, true, MessageAnswer::No},
        Case{"A list changed without valve edits", Look::List, false, std::nullopt},
        Case{"A list changed after an edit, Yes", Look::List, true, MessageAnswer::Yes},
        Case{"A list changed after an edit, No", Look::List, true, MessageAnswer::No},
        Case{"An option switched without valve edits", Look::Option, false, std::nullopt},
        Case{"An option switched after an edit, Yes", Look::Option, true, MessageAnswer::Yes},
        Case{"An option switched after an edit, No", Look::Option, true, MessageAnswer::No},
        Case{"A grid cell typed without valve edits", Look::Grid, false, std::nullopt},
        Case{"A grid cell typed after an edit, Yes", Look::Grid, true, MessageAnswer::Yes},
        Case{"A grid cell typed after an edit, No", Look::Grid, true, MessageAnswer::No},
        Case{"A profile row added without valve edits", Look::Row, false, std::nullopt},
        Case{"A profile row added after an edit, Yes", Look::Row, true, MessageAnswer::Yes},
        Case{"A profile row added after an edit, No", Look::Row, true, MessageAnswer::No},
        Case{"Open without valve edits", Look::Open, false, std::nullopt},
        Case{"Open after an edit, Yes", Look::Open, true, MessageAnswer::Yes},
        Case{"Open after an edit, No", Look::Open, true, MessageAnswer::No},
        Case{"New without valve edits", Look::New, false, std::nullopt},
        Case{"New after an edit, Yes", Look::New, true, MessageAnswer::Yes},
        Case{"New after an edit, No", Look::New, true, MessageAnswer::No},
        Case{"Preferences' OK without valve edits", Look::Preferences, false, std::nullopt},
        Case{"Preferences' OK after an edit, Yes", Look::Preferences, true, MessageAnswer::Yes},
        Case{"Preferences' OK after an edit, No", Look::Preferences, true, MessageAnswer::No},
        Case{"Save without valve edits", Look::Save, false, std::nullopt},
        Case{"Save after an edit, Yes", Look::Save, true, MessageAnswer::Yes},
        Case{"Save after an edit, No", Look::Save, true, MessageAnswer::No}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace qkiro::testing
