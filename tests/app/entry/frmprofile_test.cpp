#include "app/entry/frmprofile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/entry/frmdeleterow.h"
#include "app/entry/frmgeneral.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/general_form.h"
#include "core/model/pipeline_project.h"
#include "entry_host_double.h"
#include "support/app/gtest_qt.h"
#include "support/app/patience.h"
#include "support/app/text_box_checks.h"

namespace qkiro {
namespace {

const QColor kLightRed(255, 192, 192);

std::string Pad(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

std::vector<std::string> Items(const QComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
  return items;
}

struct Point {
  const char* description;
  float length;
  float level;
  float diameter;
  ControlKind kind;
  float value = EmptyControlValue;
};

class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() : profile(host.Profile()) {}

  // The points into the working profile, then the grid built from them.
  void Load(const std::vector<Point>& points) {
    ProjectState& s = host.projectState;
    s.PointCount = static_cast<std::int16_t>(points.size());
    for (std::size_t i = 1; i <= points.size(); ++i) {
      const Point& p = points[i - 1];
      s.PointDescription[i] = Pad(p.description);
      s.AccumulatedLength[i] = p.length;
      s.InvertLevel[i] = p.level;
      s.PipeDiameter[i] = p.diameter;
      s.ControlPointKind[i] = static_cast<std::int16_t>(p.kind);
      s.ControlPointValue[i] = p.value;
      s.ExistingValveDescription[i] = Pad("");
      s.OutletSize[i] = EmptyOutletSize;
      s.IntakeSize[i] = EmptyIntakeSize;
    }
    profile.comDiameterUnits->SetListIndex(0);
    profile.comCoordinatesUnitX->SetListIndex(0);
    profile.comCoordinatesUnitY->SetListIndex(0);
    profile.ShowProfileGrid();
  }

  // Five points: a pump station, a valley with a drain, an off-take, a summit, a reservoir.
  void LoadFive() {
    Load({{"Pump", 0, 100, 300, ControlKind::Pumpstation},
          {"Valley", 120, 90, 300, ControlKind::Drainage, 80},
          {"Town", 500, 110, 250, ControlKind::SupplyDemand, -40},
          {"Summit", 900, 130, 250, ControlKind::Nothing},
          {"Tank", 1500, 120, 200, ControlKind::Reservoir, 125}});
  }

  void ShowActive() {
    host.area.resize(1000, 700);
    host.area.show();
    profile.ShowAtTopLeft();
    host.area.activateWindow();
    ASSERT_TRUE(testing::WaitUntilActive(host.area));
    profile.msgProfile->setFocus();
  }

  void PretendResults() {
    host.projectState.ResultsAvailable = 1;
    host.projectState.PipelineProjectSaved = 1;
    host.invalidations = 0;
  }

  std::string Cell(int row, int col) const {
    return profile.msgProfile->TextMatrix(row, col).toStdString();
  }
  std::string Trimmed(int row, int col) const {
    return profile.msgProfile->TextMatrix(row, col).trimmed().toStdString();
  }
  std::pair<int, int> Current() const {
    return {profile.msgProfile->Row(), profile.msgProfile->Col()};
  }
  QPoint CellCentre(int row, int col) const {
    return profile.msgProfile->visualRect(profile.msgProfile->model()->index(row - 1, col))
        .center();
  }
  void Key(Qt::Key key) { QTest::keyClick(profile.msgProfile, key); }
  void EditorKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(profile.txtCell, key, modifiers);
  }

  EntryHostDouble host;
  frmProfile& profile;
};

TEST_F(ProfileTest, LoadsWithItsLayoutUnitListsAndNewPipelineModeOnly) {
  EXPECT_EQ(profile.windowTitle(), QStringLiteral("  PROFILE DATA"));
  EXPECT_EQ(profile.msgProfile->geometry(), QRect(8, 16, 597, 241));
  EXPECT_EQ(Items(*profile.comDiameterUnits), (std::vector<std::string>{"mm", "m", "in", "ft"}));
  EXPECT_EQ(Items(*profile.comCoordinatesUnitX),
            (std::vector<std::string>{"m", "km", "ft", "yards", "miles"}));
  EXPECT_EQ(Items(*profile.comCoordinatesUnitY), Items(*profile.comCoordinatesUnitX));
  EXPECT_FALSE(profile.optExisting->isEnabled());
  EXPECT_TRUE(profile.sspControlPoint->isHidden());
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_TRUE(profile.lblMessage->isHidden());
  EXPECT_EQ(profile.lblMessage->text(), QStringLiteral("Double click or press space bar to edit"));
  EXPECT_EQ(profile.optCP[3]->text(), QStringLiteral(" Isolating +  drainage"));
  EXPECT_EQ(profile.optCP[5]->text(), QStringLiteral(" Supply /      demand"));
  EXPECT_EQ(profile.imgCP[5]->toolTip(), QStringLiteral("Off-take"));
  EXPECT_EQ(profile.tmrChange.interval(), 1000);
  EXPECT_FALSE(profile.tmrChange.isActive());
}

TEST_F(ProfileTest, ShowsTheProfileWithItsWidthsAndMakesTheFirstCellCurrent) {
  LoadFive();
  EXPECT_EQ(profile.msgProfile->Rows(), 6);
  EXPECT_EQ(Cell(0, 1), "Point description");
  EXPECT_EQ(Cell(2, 0), "2");
  EXPECT_EQ(Cell(2, 1), Pad("Valley"));
  EXPECT_EQ(Cell(2, 2), "120");
  EXPECT_EQ(Cell(3, 5), Pad("Supply/demand"));
  EXPECT_EQ(Cell(3, 6), "-40");
  EXPECT_EQ(Cell(4, 6), "");
  // A padded name shows without its trailing blanks, so that it sits in the middle of its cell.
  const auto* delegate = qobject_cast<QStyledItemDelegate*>(profile.msgProfile->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  EXPECT_EQ(delegate->displayText(QString::fromStdString(Pad("Supply/demand")), QLocale()),
            QStringLiteral("Supply/demand"));
  EXPECT_EQ(delegate->displayText(QStringLiteral("  a b "), QLocale()), QStringLiteral("  a b"));
  EXPECT_EQ(profile.msgProfile->ColWidth(5), 1900);
  EXPECT_EQ(profile.msgProfile->ColWidth(8), 0);
  EXPECT_TRUE(profile.msgProfile->isColumnHidden(8));
  EXPECT_EQ(profile.msgProfile->columnWidth(1), TwipsToPixels(1600));
  EXPECT_EQ(Current(), std::make_pair(1, 1));
  EXPECT_EQ(profile.msgProfile->Tag.toStdString(), Pad("Pump"));
  EXPECT_EQ(profile.msgProfile->CellBackColor(1, 1), kLightRed);
  EXPECT_EQ(profile.txtCell->toolTip(), QStringLiteral("Enter the Point description"));

  // The other layout hides and shows columns; the hidden texts survive every switch.
  profile.msgProfile->SetTextMatrix(2, 7, QStringLiteral("AV 2"));
  profile.optExisting_Click();
  EXPECT_TRUE(profile.msgProfile->isColumnHidden(5));
  EXPECT_FALSE(profile.msgProfile->isColumnHidden(8));
  EXPECT_TRUE(profile.fraNew->isHidden());
  EXPECT_FALSE(profile.fraOld->isHidden());
  EXPECT_EQ(Cell(3, 5), Pad("Supply/demand"));
  profile.optNew_Click();
  EXPECT_EQ(Cell(2, 7), Pad("AV 2"));
  EXPECT_EQ(profile.msgProfile->ColWidth(8), 0);
  EXPECT_FALSE(profile.fraNew->isHidden());
}

TEST_F(ProfileTest, TheCellFollowsTheEditorWhereverTheCaretStands) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 1);
  QTest::keyClick(profile.msgProfile, '7');  // a typed character replaces the cell's text
  EXPECT_FALSE(profile.txtCell->isHidden());
  EXPECT_EQ(profile.txtCell->text(), QStringLiteral("7"));
  EXPECT_EQ(Cell(2, 1), "7");
  EXPECT_EQ(profile.txtCell->cursorPosition(), 1);
  EXPECT_TRUE(profile.txtCell->hasFocus());

  QTest::keyClicks(profile.txtCell, QStringLiteral("89"));
  EditorKey(Qt::Key_Left);  // inside the text: the caret moves, the editor stays
  EXPECT_FALSE(profile.txtCell->isHidden());
  QTest::keyClicks(profile.txtCell, QStringLiteral("x%"));
  EXPECT_EQ(profile.txtCell->text(), QStringLiteral("78x%9"));
  EXPECT_EQ(Cell(2, 1), "78x%9");
  EditorKey(Qt::Key_Home);
  EditorKey(Qt::Key_Delete);
  EXPECT_EQ(Cell(2, 1), "8x%9");
  profile.txtCell->selectAll();
  profile.txtCell->insert(QStringLiteral("pasted"));
  EXPECT_EQ(Cell(2, 1), "pasted");

  // Esc brings back the text the cell had when it became current, without the padding the
  // stored description carries; the editor stays open.
  EditorKey(Qt::Key_Escape);
  EXPECT_EQ(profile.txtCell->text(), QStringLiteral("Valley"));
  EXPECT_EQ(Cell(2, 1), "Valley");
  EXPECT_FALSE(profile.txtCell->isHidden());
  EXPECT_EQ(profile.txtCell->cursorPosition(), 6);

  // A mouse click on another cell closes the editor; the cell keeps what it shows.
  QTest::keyClicks(profile.txtCell, QStringLiteral("!"));
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::LeftButton, Qt::NoModifier,
                    CellCentre(4, 2));
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_EQ(Cell(2, 1), "Valley!");
  EXPECT_EQ(Current(), std::make_pair(4, 2));
}

// The grid holds descriptions padded to their stored width: F2 and Backspace open the editor
// on the text without the padding, so what is typed is not cut off by the save.
TEST_F(ProfileTest, TextTypedAfterADescriptionIsKeptBySavingTheGrid) {
  LoadFive();
  ShowActive();
  ASSERT_EQ(Cell(2, 1), Pad("Valley"));
  profile.msgProfile->SetCell(2, 1);
  Key(Qt::Key_F2);
  EXPECT_EQ(profile.txtCell->text(), QStringLiteral("Valley"));
  EXPECT_EQ(profile.txtCell->cursorPosition(), 6);
  QTest::keyClicks(profile.txtCell, QStringLiteral(" 2"));
  EditorKey(Qt::Key_Return);

  profile.msgProfile->SetCell(3, 1);
  QTest::keyClick(profile.msgProfile, Qt::Key_Backspace);
  const std::string third = profile.txtCell->text().toStdString();
  ASSERT_FALSE(third.empty());
  EXPECT_NE(third.back(), ' ');

  profile.ReadProfileGrid();
  EXPECT_EQ(host.projectState.PointDescription[2], Pad("Valley 2"));
}

// A description takes what the file keeps, typed on the grid, in the editor or pasted, and its
// column shows the kept text whole after the edit and when the grid is built again.
TEST_F(ProfileTest, ADescriptionTakesWhatTheFileKeepsAndShowsItWhole) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 1);
  testing::TypeText(profile.msgProfile, QStringLiteral("Ł"));
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_EQ(Trimmed(2, 1), "Valley");
  testing::TypeText(profile.msgProfile, QStringLiteral("S"));
  testing::TypeText(profile.txtCell, QStringLiteral("econd valve chamber ŁMMMMMMMM"));
  EditorKey(Qt::Key_Return);
  EXPECT_EQ(Trimmed(2, 1), "Second valve chamber MMMM");
  EXPECT_TRUE(testing::ShowsWhole(*profile.msgProfile, 1, 1));

  profile.msgProfile->SetCell(3, 1);
  Key(Qt::Key_F2);
  profile.txtCell->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("Łukasz"));
  profile.txtCell->paste();
  EditorKey(Qt::Key_Return);
  EXPECT_EQ(Trimmed(3, 1), "ukasz");

  profile.ReadProfileGrid();
  profile.ShowProfileGrid();  // as an open builds it
  EXPECT_EQ(host.projectState.PointDescription[2], "Second valve chamber MMMM");
  EXPECT_EQ(Trimmed(2, 1), "Second valve chamber MMMM");
  EXPECT_TRUE(testing::ShowsWhole(*profile.msgProfile, 1, 1));
}

TEST_F(ProfileTest, NumericColumnsRefuseOtherCharactersWithoutDiscardingResults) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 2);
  PretendResults();
  for (char typed : {'a', '%', '-', ' '}) QTest::keyClick(profile.msgProfile, typed);
  EXPECT_EQ(Cell(2, 2), "120");
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_EQ(host.invalidations, 0);
  EXPECT_EQ(host.projectState.ResultsAvailable, 1);

  Key(Qt::Key_Backspace);  // the cell loses its last character and the editor opens on it
  EXPECT_EQ(Cell(2, 2), "12");
  EXPECT_EQ(profile.txtCell->text(), QStringLiteral("12"));
  EXPECT_FALSE(profile.txtCell->isHidden());
  EXPECT_EQ(host.projectState.ResultsAvailable, 0);
  QTest::keyClicks(profile.txtCell, QStringLiteral("a5-.5."));
  EXPECT_EQ(Cell(2, 2), "125.5") << "one point";
  // A paste goes in whole when typing could have put it there, and is refused whole otherwise.
  QClipboard& clipboard = *QGuiApplication::clipboard();
  for (const char* refused : {"1,5", ".5", "12abc", "1d3", "-1"}) {
    clipboard.setText(QString::fromLatin1(refused));
    EditorKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(2, 2), "125.5") << refused;
  }
  clipboard.setText(QStringLiteral("7"));
  EditorKey(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Cell(2, 2), "125.57");
  // Ctrl+A selects the whole text: what is typed then replaces it.
  EditorKey(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(profile.txtCell, QStringLiteral("300"));
  EXPECT_EQ(Cell(2, 2), "300");
}

// A level may lie below the datum: the level column takes one minus at the front, on the grid
// and in the editor; the other number columns take none.
TEST_F(ProfileTest, TheLevelColumnTakesOneLeadingMinus) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 3);
  QTest::keyClick(profile.msgProfile, '-');
  EXPECT_FALSE(profile.txtCell->isHidden());
  QTest::keyClicks(profile.txtCell, QStringLiteral("7-.5"));
  EXPECT_EQ(Cell(2, 3), "-7.5");
  EditorKey(Qt::Key_Home);
  QTest::keyClick(profile.txtCell, '-');  // a second minus
  EXPECT_EQ(Cell(2, 3), "-7.5");
  EditorKey(Qt::Key_Return);

  // Over a selection that holds the minus, a new one may replace it.
  profile.msgProfile->SetCell(3, 3);
  Key(Qt::Key_F2);
  EditorKey(Qt::Key_Home);
  QTest::keyClick(profile.txtCell, '-');
  EXPECT_EQ(Cell(3, 3), "-110");
  profile.txtCell->selectAll();
  QTest::keyClick(profile.txtCell, '-');
  QTest::keyClicks(profile.txtCell, QStringLiteral("12.55"));
  EXPECT_EQ(Cell(3, 3), "-12.55");
  EditorKey(Qt::Key_Return);

  for (int column : {2, 4}) {
    profile.msgProfile->SetCell(4, column);
    const std::string before = Cell(4, column);
    QTest::keyClick(profile.msgProfile, '-');
    EXPECT_EQ(Cell(4, column), before) << column;
    EXPECT_TRUE(profile.txtCell->isHidden()) << column;
  }

  profile.ReadProfileGrid();
  EXPECT_EQ(host.projectState.InvertLevel[2], -7.5f);
  EXPECT_EQ(host.projectState.InvertLevel[3], -12.55f);
}

TEST_F(ProfileTest, EnterMovesRightThenDownAndCommitsTheEditor) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(3, 4);
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), std::make_pair(3, 5));
  profile.msgProfile->SetCell(3, 9);
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), std::make_pair(4, 9));
  EXPECT_EQ(profile.msgProfile->Rows(), 6);

  profile.msgProfile->SetCell(2, 1);
  QTest::keyClick(profile.msgProfile, 'A');
  EditorKey(Qt::Key_Return);
  EXPECT_EQ(Cell(2, 1), "A");
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_EQ(Current(), std::make_pair(2, 2));
  EXPECT_TRUE(profile.msgProfile->hasFocus());
  EXPECT_EQ(profile.msgProfile->Tag, QStringLiteral("120"));
}

TEST_F(ProfileTest, EnterReleasedOnTheLastRowAppendsOneRow) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(5, 3);
  // A held Enter repeats its press; only the last release counts.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                     true);
  QApplication::sendEvent(profile.msgProfile, &press);
  QApplication::sendEvent(profile.msgProfile, &repeated);
  EXPECT_EQ(profile.msgProfile->Rows(), 6);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(profile.msgProfile, &release);
  ASSERT_EQ(profile.msgProfile->Rows(), 7);
  EXPECT_EQ(Current(), std::make_pair(6, 1));
  EXPECT_EQ(Cell(6, 0), "6");
  EXPECT_EQ(Cell(6, 1), Pad(""));
  EXPECT_EQ(Cell(6, 2), "0");
  EXPECT_EQ(Cell(6, 4), "200");  // the diameter of the row above
  EXPECT_EQ(Cell(6, 5), Pad("Nothing"));
  EXPECT_EQ(Cell(5, 5), Pad("Reservoir"));
  EXPECT_EQ(host.projectState.PointCount, 6);

  // From the editor too: the focus is back on the grid when Enter comes up.
  QTest::keyClick(profile.msgProfile, 'E');
  QTest::keyPress(profile.txtCell, Qt::Key_Return);
  QTest::keyRelease(profile.msgProfile, Qt::Key_Return);
  EXPECT_EQ(profile.msgProfile->Rows(), 8);
  EXPECT_EQ(Cell(6, 1), Pad("E"));
  EXPECT_EQ(Current(), std::make_pair(7, 1));

  // An Enter that went down elsewhere appends nothing.
  QTest::keyRelease(profile.msgProfile, Qt::Key_Return);
  EXPECT_EQ(profile.msgProfile->Rows(), 8);
}

struct ArrowCase {
  const char* name;
  int row, col;
  Qt::Key key;
  bool caretAtStart;
  std::pair<int, int> to;
};

TEST_F(ProfileTest, ArrowsAtTheEdgesOfTheTextCloseTheEditorAndMove) {
  LoadFive();
  ShowActive();
  const ArrowCase cases[] = {
      {"right at the end of column 9", 2, 9, Qt::Key_Right, false, {3, 1}},
      {"right at the end of the last cell", 5, 9, Qt::Key_Right, false, {5, 9}},
      {"up in row 1", 1, 3, Qt::Key_Up, false, {1, 3}},
      {"down", 2, 3, Qt::Key_Down, true, {3, 3}},
      {"left at 0 of column 1, row 2", 2, 1, Qt::Key_Left, true, {1, 9}},
      {"left at 0 of the first cell", 1, 1, Qt::Key_Left, true, {1, 1}},
      {"left at 0", 3, 4, Qt::Key_Left, true, {3, 3}},
  };
  for (const ArrowCase& c : cases) {
    profile.msgProfile->SetCell(c.row, c.col);
    Key(Qt::Key_F2);
    ASSERT_FALSE(profile.txtCell->isHidden()) << c.name;
    if (c.caretAtStart) profile.txtCell->setCursorPosition(0);
    EditorKey(c.key);
    EXPECT_TRUE(profile.txtCell->isHidden()) << c.name;
    EXPECT_EQ(Current(), c.to) << c.name;
    EXPECT_TRUE(profile.msgProfile->hasFocus()) << c.name;
  }
}

TEST_F(ProfileTest, ControlPointColumnsTakeOnlySpaceOrADoubleClick) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(4, 5);
  QTest::keyClick(profile.msgProfile, 'x');
  EXPECT_EQ(Cell(4, 5), Pad("Nothing"));
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_FALSE(profile.lblMessage->isHidden());
  EXPECT_TRUE(profile.tmrChange.isActive());
  profile.tmrChange_Timer();
  EXPECT_TRUE(profile.lblMessage->isHidden());
  EXPECT_FALSE(profile.tmrChange.isActive());

  // Opening the panel and its OK with the row's own kind change nothing: the results stay.
  PretendResults();
  host.projectState.UnsavedEdits = false;
  QTest::keyClick(profile.msgProfile, ' ');
  EXPECT_FALSE(profile.sspControlPoint->isHidden());
  EXPECT_FALSE(profile.msgProfile->isEnabled());
  EXPECT_TRUE(profile.optCP[0]->isChecked());
  EXPECT_EQ(profile.sspControlPoint->width(), TwipsToPixels(1755));
  profile.sscOK_Click();  // OK with the row's own kind leaves the row as it was
  EXPECT_TRUE(profile.sspControlPoint->isHidden());
  EXPECT_TRUE(profile.msgProfile->isEnabled());
  EXPECT_EQ(Cell(4, 5), Pad("Nothing"));
  EXPECT_EQ(Trimmed(4, 6), "");
  EXPECT_EQ(host.projectState.ResultsAvailable, 1);
  EXPECT_FALSE(host.projectState.UnsavedEdits);

  // A double click on column 6 of a supply/demand row takes its value into the panel.
  // The first click of a double click makes the cell current; QTest's double click alone
  // brings no press to the grid's viewport.
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::LeftButton, Qt::NoModifier,
                    CellCentre(3, 6));
  QTest::mouseDClick(profile.msgProfile->viewport(), Qt::LeftButton, Qt::NoModifier,
                     CellCentre(3, 6));
  EXPECT_FALSE(profile.sspControlPoint->isHidden());
  EXPECT_TRUE(profile.optCP[5]->isChecked());
  EXPECT_EQ(profile.txtOfftake->text(), QStringLiteral("-40"));
  EXPECT_EQ(profile.sspControlPoint->width(), TwipsToPixels(3675));
  EXPECT_FALSE(profile.txtOfftake->isHidden());
  EXPECT_EQ(profile.lblOfftake->text(), QStringLiteral("%"));
  EXPECT_TRUE(profile.txtDrainage->isHidden());
}

TEST_F(ProfileTest, ThePanelChecksItsValueBeforeItWritesTheRow) {
  LoadFive();
  ShowActive();
  profile.comDiameterUnits->SetListIndex(2);
  profile.comCoordinatesUnitY->SetListIndex(3);
  profile.msgProfile->SetCell(4, 6);
  profile.msgProfile_DblClick();

  profile.optCP[1]->setChecked(true);
  EXPECT_EQ(profile.lblDrainage->text(), QStringLiteral("in"));
  EXPECT_FALSE(profile.txtDrainage->isHidden());
  host.scripted.ExpectMessage("The drainage valve diameter must be entered.");
  profile.sscOK_Click();
  EXPECT_EQ(host.scripted.messages().back().title, "QUELLAIR KIRO");
  EXPECT_FALSE(profile.sspControlPoint->isHidden());
  EXPECT_FALSE(profile.msgProfile->isEnabled());
  EXPECT_EQ(Cell(4, 5), Pad("Nothing"));

  QTest::keyClicks(profile.txtDrainage, QStringLiteral("0-"));
  host.scripted.ExpectMessage("The drainage valve diameter must be larger than zero.");
  profile.sscOK_Click();

  // Another kind and back: each box keeps what was typed in it.
  profile.optCP[6]->setChecked(true);
  EXPECT_EQ(profile.lblReservoir->text(), QStringLiteral("yards"));
  QTest::keyClicks(profile.txtReservoir, QStringLiteral("-1520.5"));
  EXPECT_EQ(profile.txtReservoir->text(), QStringLiteral("1520.5"));
  profile.optCP[1]->setChecked(true);
  EXPECT_EQ(profile.txtDrainage->text(), QStringLiteral("0"));
  profile.txtDrainage->setText(QStringLiteral(" 80 "));
  profile.sscOK_Click();
  EXPECT_TRUE(profile.sspControlPoint->isHidden());
  EXPECT_TRUE(profile.msgProfile->isEnabled());
  EXPECT_EQ(Cell(4, 5), "Drainage");
  EXPECT_EQ(Cell(4, 6), "80");

  // A supply or demand keeps its sign; a lone sign is refused; 20 characters at most.
  profile.msgProfile_DblClick();
  profile.optCP[5]->setChecked(true);
  profile.txtOfftake->clear();
  QTest::keyClicks(profile.txtOfftake, QStringLiteral("-"));
  host.scripted.ExpectMessage(
      "The supply/demand as a percentage of the operating flow rate should be entered (maximum "
      "100 %).");
  profile.sscOK_Click();
  // The refused box has its text selected: the sign kept, the digits go after it.
  QTest::keyClick(profile.txtOfftake, Qt::Key_End);
  QTest::keyClicks(profile.txtOfftake, QStringLiteral("2a5"));
  profile.sscOK_Click();
  EXPECT_EQ(Cell(4, 5), "Supply/demand");
  EXPECT_EQ(Cell(4, 6), "-25");
  profile.msgProfile_DblClick();
  profile.optCP[6]->setChecked(true);
  profile.txtReservoir->setText(QStringLiteral("12345678901234567890123"));
  profile.sscOK_Click();
  EXPECT_EQ(Cell(4, 6), "12345678901234567890");

  // A kind without a value empties the value cell.
  profile.msgProfile_DblClick();
  EXPECT_TRUE(profile.optCP[6]->isChecked());
  profile.optCP[2]->setChecked(true);
  EXPECT_EQ(profile.sspControlPoint->width(), TwipsToPixels(1755));
  profile.sscOK_Click();
  EXPECT_EQ(Cell(4, 5), "Isolating");
  EXPECT_EQ(Cell(4, 6), "");
}

TEST_F(ProfileTest, ARightClickOnThePointNumbersPopsUpTheRowMenu) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 3);
  Key(Qt::Key_F2);
  host.scripted.QueuePopUpChoice("mnuFGridInsRow");
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::RightButton, Qt::NoModifier,
                    CellCentre(4, 0));
  EXPECT_TRUE(profile.txtCell->isHidden());
  ASSERT_EQ(host.scripted.pop_ups().size(), 1u);
  EXPECT_EQ(host.scripted.pop_ups()[0].menu, "mnuFGridRows");
  // The row inserted before row 4, whose number was clicked.
  EXPECT_EQ(profile.msgProfile->Rows(), 7);
  EXPECT_EQ(Cell(2, 1), Pad("Valley"));
  EXPECT_EQ(Cell(4, 1), Pad(""));
  EXPECT_EQ(Cell(4, 4), "250");
  EXPECT_EQ(Cell(4, 5), Pad("Nothing"));
  EXPECT_EQ(Cell(5, 1), Pad("Summit"));
  EXPECT_EQ(Current(), std::make_pair(1, 1));

  QTest::mouseClick(profile.msgProfile->viewport(), Qt::RightButton, Qt::NoModifier,
                    CellCentre(4, 2));
  EXPECT_EQ(host.scripted.pop_ups().size(), 1u);
}

// Below the last row the point-number column names no row: no menu, so that Insert cannot act
// on the row that happens to be current; the click still closes the editor.
TEST_F(ProfileTest, ARightClickBelowTheLastRowShowsNoRowMenu) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 3);
  Key(Qt::Key_F2);
  const QPoint lastNumber = CellCentre(5, 0);
  const QPoint below(lastNumber.x(), lastNumber.y() + 3 * profile.msgProfile->rowHeight(4));
  ASSERT_EQ(profile.msgProfile->rowAt(below.y()), -1) << "the grid has room below its rows";
  host.scripted.QueuePopUpChoice("mnuFGridInsRow");
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::RightButton, Qt::NoModifier, below);
  EXPECT_TRUE(host.scripted.pop_ups().empty());
  EXPECT_TRUE(profile.txtCell->isHidden());
  EXPECT_EQ(profile.msgProfile->Rows(), 6) << "no row inserted";
  EXPECT_EQ(Current(), std::make_pair(2, 3));

  // On a row it still shows.
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::RightButton, Qt::NoModifier, lastNumber);
  EXPECT_EQ(host.scripted.pop_ups().size(), 1u);
  EXPECT_EQ(profile.msgProfile->Rows(), 7);
}

// The row menu's Insert and Delete act on the row whose number was right-clicked, whichever
// row was current before.
TEST_F(ProfileTest, TheRowMenuActsOnTheRowRightClicked) {
  const std::vector<std::string> five = {"Pump", "Valley", "Town", "Summit", "Tank"};
  struct Case {
    int current;
    int clicked;
    const char* entry;
    std::vector<std::string> after;  // the descriptions, trimmed, row by row
  };
  const Case cases[] = {
      {1, 3, "mnuFGridExtrRow", {"Pump", "Valley", "Summit", "Tank"}},
      {1, 3, "mnuFGridInsRow", {"Pump", "Valley", "", "Town", "Summit", "Tank"}},
      {3, 1, "mnuFGridExtrRow", {"Valley", "Town", "Summit", "Tank"}},
      {3, 1, "mnuFGridInsRow", {"", "Pump", "Valley", "Town", "Summit", "Tank"}},
      {2, 5, "mnuFGridExtrRow", {"Pump", "Valley", "Town", "Summit"}},
      {2, 5, "mnuFGridInsRow", {"Pump", "Valley", "Town", "Summit", "", "Tank"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " on row " + std::to_string(c.clicked));
    LoadFive();
    ShowActive();
    profile.msgProfile->SetCell(c.current, 3);
    const bool deleting = std::string(c.entry) == "mnuFGridExtrRow";
    if (deleting) {
      host.scripted.ExpectMessage("There is data in row " + std::to_string(c.clicked) +
                                      " ! Do you want to delete the row anyway?",
                                  MessageAnswer::Yes);
    }
    host.scripted.QueuePopUpChoice(c.entry);
    QTest::mouseClick(profile.msgProfile->viewport(), Qt::RightButton, Qt::NoModifier,
                      CellCentre(c.clicked, 0));
    std::vector<std::string> after;
    for (int row = 1; row < profile.msgProfile->Rows(); ++row) after.push_back(Trimmed(row, 1));
    EXPECT_EQ(after, c.after);
    if (deleting) {
      // The row clicked stays current, or the one above it when it was the last.
      EXPECT_EQ(Current(), std::make_pair(std::min(c.clicked, 4), 1));
    }
  }
}

TEST_F(ProfileTest, InsertingAtTheFirstRowStartsThePipelineBySystemType) {
  struct Case {
    SystemKind system;
    const char* kind;
    const char* value;
  };
  for (const Case& c : {Case{SystemKind::Pumping, "Pumpstation", ""},
                        Case{SystemKind::Gravitation, "Reservoir", "0"}}) {
    LoadFive();
    host.projectState.SystemType = static_cast<std::int16_t>(c.system);
    profile.msgProfile->SetCell(1, 3);
    QTest::mouseClick(profile.sscAdd, Qt::LeftButton);
    EXPECT_EQ(Cell(1, 5), Pad(c.kind));
    EXPECT_EQ(Cell(1, 6), c.value);
    EXPECT_EQ(Cell(1, 4), "300");
    EXPECT_EQ(Cell(2, 5), Pad("Pumpstation"));  // the former first row keeps its kind
    EXPECT_EQ(Cell(6, 0), "6");
  }
}

// A row added or inserted reads the rows into the working variables and shows them again; a
// cell that would come back as another number stops it, with the message a save gives.
TEST_F(ProfileTest, ARowOperationKeepsACellThatIsNoNumberAndSaysWhy) {
  struct Road {
    const char* name;
    std::function<void(frmProfile&)> run;
  };
  const Road roads[] = {
      {"Add row", [](frmProfile& p) { p.sscAdd->click(); }},
      {"Insert row", [](frmProfile& p) { p.InsertProfileRow(); }},
      {"Enter on the last row",
       [](frmProfile& p) {
         p.msgProfile->SetCell(5, 3);
         QTest::keyPress(p.msgProfile, Qt::Key_Return);
         QTest::keyRelease(p.msgProfile, Qt::Key_Return);
       }},
  };
  struct Typed {
    int col;
    const char* text;
    const char* message;
  };
  const Typed cells[] = {
      {3, "-", "There is an error in the profile data at point 2. \"-\" is not a number."},
      {2, "12abc", "There is an error in the profile data at point 2. \"12abc\" is not a number."},
      {3, "", "There is an error in the profile data at point 2. The pipe invert level is empty."},
  };
  for (const Road& road : roads) {
    for (const Typed& c : cells) {
      SCOPED_TRACE(std::string(road.name) + ": \"" + c.text + "\"");
      LoadFive();
      ShowActive();
      profile.msgProfile->SetTextMatrix(2, c.col, QString::fromLatin1(c.text));
      profile.msgProfile->SetCell(4, 1);
      const std::size_t messages = host.scripted.messages().size();
      host.scripted.ExpectMessage(c.message);
      road.run(profile);
      EXPECT_EQ(host.scripted.messages().size(), messages + 1);
      EXPECT_EQ(profile.msgProfile->Rows(), 6) << "no row added";
      EXPECT_EQ(Cell(2, c.col), c.text) << "the cell as typed";
      EXPECT_EQ(Current(), std::make_pair(2, c.col)) << "the refused cell current";
    }
  }
}

TEST_F(ProfileTest, DeletingARowWithDataAsksFirst) {
  LoadFive();
  profile.msgProfile->SetCell(2, 3);
  host.scripted.ExpectMessage("There is data in row 2 ! Do you want to delete the row anyway?",
                              MessageAnswer::No);
  profile.DeleteProfileRow();
  EXPECT_EQ(host.scripted.messages().back().title, "QUELLAIR KIRO PROGRAM : Delete row!");
  EXPECT_EQ(profile.msgProfile->Rows(), 6);

  // Through the delete-row window: it shows the row, Yes deletes it after the question.
  host.scripted.QueueDialog("frmDeleteRow", [](QDialog& dialog) {
    auto& window = static_cast<frmDeleteRow&>(dialog);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("  DELETE ROW"));
    EXPECT_EQ(window.lblDelete[0]->text(), QStringLiteral("Valley"));
    EXPECT_EQ(window.lblDelete[4]->text(), QStringLiteral("Drainage"));
    EXPECT_EQ(window.lblDelete[5]->text(), QStringLiteral("80"));
    QTest::mouseClick(window.sscYes, Qt::LeftButton);
  });
  host.scripted.ExpectMessage("There is data in row 2 ! Do you want to delete the row anyway?",
                              MessageAnswer::Yes);
  QTest::mouseClick(profile.sscDelete, Qt::LeftButton);
  EXPECT_EQ(profile.msgProfile->Rows(), 5);
  EXPECT_EQ(Cell(2, 1), Pad("Town"));
  EXPECT_EQ(Cell(4, 0), "4");
  EXPECT_EQ(Current(), std::make_pair(2, 3));

  // The last row current: the row above becomes current.
  profile.msgProfile->SetCell(4, 2);
  host.scripted.QueueAnswer(MessageAnswer::Yes);
  profile.DeleteProfileRow();
  EXPECT_EQ(profile.msgProfile->Rows(), 4);
  EXPECT_EQ(Current(), std::make_pair(3, 2));
}

// The editor writes every change into its cell: once its row is gone or the grid rebuilt, it
// must not stay open over a cell that holds another point.
TEST_F(ProfileTest, RemovingItsRowOrRebuildingTheGridClosesTheEditor) {
  LoadFive();
  ShowActive();
  profile.msgProfile->SetCell(2, 1);
  QTest::keyClick(profile.msgProfile, 'V');
  ASSERT_FALSE(profile.txtCell->isHidden());
  profile.sscDelete->setFocus();  // the editor stays open when the focus leaves it
  host.scripted.QueueAnswer(MessageAnswer::Yes);
  profile.DeleteProfileRow();
  EXPECT_TRUE(profile.txtCell->isHidden());
  profile.txtCell->setText(QStringLiteral("stale"));
  EXPECT_EQ(Cell(2, 1), Pad("Town"));

  // Removing a row below it leaves the editor over its own cell.
  profile.msgProfile->SetCell(3, 1);
  QTest::keyClick(profile.msgProfile, 'W');
  host.scripted.QueueAnswer(MessageAnswer::Yes);
  profile.DeleteLastProfileRow();
  EXPECT_FALSE(profile.txtCell->isHidden());
  profile.msgProfile->SetCell(3, 1);
  QTest::keyClick(profile.msgProfile, 'Y');
  host.scripted.QueueAnswer(MessageAnswer::Yes);
  profile.DeleteLastProfileRow();
  EXPECT_TRUE(profile.txtCell->isHidden());

  QTest::keyClick(profile.msgProfile, 'X');
  ASSERT_FALSE(profile.txtCell->isHidden());
  LoadFive();  // a project opened while the editor was open
  EXPECT_TRUE(profile.txtCell->isHidden());
  profile.txtCell->setText(QStringLiteral("stale"));
  EXPECT_EQ(Cell(1, 1), Pad("Pump"));
}

// The panel writes into the current row: a row operation or a project opened while it is
// open moves that row, so the panel closes without writing and the grid is usable again.
TEST_F(ProfileTest, ARowOperationOrANewGridClosesAnOpenPanel) {
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"add row button", [&] { QTest::mouseClick(profile.sscAdd, Qt::LeftButton); }},
      {"delete row",
       [&] {
         host.scripted.QueueAnswer(MessageAnswer::Yes);
         profile.DeleteProfileRow();
       }},
      {"project opened", [&] { LoadFive(); }},
  };
  for (const auto& [name, operation] : operations) {
    LoadFive();
    profile.msgProfile->SetCell(3, 5);
    profile.msgProfile_DblClick();
    ASSERT_FALSE(profile.sspControlPoint->isHidden()) << name;
    operation();
    EXPECT_TRUE(profile.sspControlPoint->isHidden()) << name;
    EXPECT_TRUE(profile.msgProfile->isEnabled()) << name;
    EXPECT_EQ(Cell(1, 5), Pad("Pumpstation")) << name;
  }
}

TEST_F(ProfileTest, TheLastRowGoesWithoutAQuestionWhenEmptyAndNeverTheOnlyRow) {
  LoadFive();
  profile.AddProfileRow();
  for (int c = 1; c <= 9; ++c) profile.msgProfile->SetTextMatrix(6, c, QString());
  profile.msgProfile->SetCell(6, 2);
  profile.DeleteLastProfileRow();  // no message scripted: none may come
  EXPECT_EQ(profile.msgProfile->Rows(), 6);
  EXPECT_EQ(Current(), std::make_pair(5, 2));

  Load({{"Only", 0, 1, 100, ControlKind::Nothing}, {"", 0, 0, 0, ControlKind::Nothing}});
  for (int c = 1; c <= 9; ++c) profile.msgProfile->SetTextMatrix(2, c, QString());
  profile.DeleteLastProfileRow();
  EXPECT_EQ(profile.msgProfile->Rows(), 2);
  profile.DeleteLastProfileRow();
  profile.DeleteProfileRow();
  EXPECT_EQ(profile.msgProfile->Rows(), 2);
}

TEST_F(ProfileTest, TheProfileHoldsAtMostFourHundredPoints) {
  std::vector<Point> points(400, Point{"p", 0, 0, 100, ControlKind::Nothing});
  for (std::size_t i = 0; i < points.size(); ++i) points[i].length = static_cast<float>(i);
  Load(points);
  ShowActive();
  const char* full = "The profile can hold at most 400 points.";
  host.scripted.ExpectMessage(full);
  profile.AddProfileRow();
  EXPECT_EQ(host.scripted.messages().back().title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(host.scripted.messages().back().icon, MessageIcon::Warning);
  host.scripted.ExpectMessage(full);
  profile.InsertProfileRow();
  profile.msgProfile->SetCell(400, 2);
  host.scripted.ExpectMessage(full);
  Key(Qt::Key_Return);
  EXPECT_EQ(profile.msgProfile->Rows(), 401);
  EXPECT_EQ(Cell(400, 2), "399");
  profile.ReadProfileGrid();
  EXPECT_EQ(host.projectState.PointCount, 400);
}

TEST_F(ProfileTest, ViewOfANeverSavedProjectOffersSaveAsAndEndsWhenItIsCancelled) {
  LoadFive();
  host.projectState.GeneralFileLabel = NewProjectFileLabel;
  host.scripted.ExpectMessage("The project must first be saved before the profile can be viewed");
  QTest::mouseClick(profile.sscView, Qt::LeftButton);
  EXPECT_EQ(host.scripted.messages().back().title, "QUELLAIR KIRO PROJECT");
  EXPECT_EQ(host.calls, std::vector<std::string>{"SaveProjectAs"});
  EXPECT_EQ(host.projectState.ProfileViewReady, 0);

  // Save As gives the project a file and the check passes: the view opens.
  host.calls.clear();
  host.onSaveProjectAs = [&] { host.projectState.GeneralFileLabel = "/p/a.qla"; };
  host.onValidate = [&] { host.projectState.ProfileViewReady = 1; };
  host.scripted.ExpectMessage("The project must first be saved before the profile can be viewed");
  PretendResults();
  profile.sscView_Click();
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"SaveProjectAs", "ValidateAnalysisInput", "CloseProfileView",
                                      "Hide frmProfile", "OpenProfileView", "Hide frmGeneral"}));
  EXPECT_EQ(host.projectState.ResultsAvailable, 0);  // View always ends discarding results

  // A saved project whose check fails: saved, checked, no view, results discarded.
  host.calls.clear();
  host.onValidate = [] {};
  PretendResults();
  profile.sscView_Click();
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"SaveProject", "ValidateAnalysisInput", "CloseProfileView"}));
  EXPECT_EQ(host.projectState.ProfileViewReady, 0);
  EXPECT_EQ(host.invalidations, 1);

  // A save that writes nothing (refused or failed) has said why: the view goes no further.
  host.calls.clear();
  host.saveWrites = false;
  host.onValidate = [&] { host.projectState.ProfileViewReady = 1; };
  profile.sscView_Click();
  EXPECT_EQ(host.calls, std::vector<std::string>{"SaveProject"});
  EXPECT_EQ(host.projectState.ProfileViewReady, 0);
}

TEST_F(ProfileTest, ValveSizeOptionsRebuildTheirUnitListAndUnitsDiscardResults) {
  PretendResults();
  profile.optDiameter->setChecked(true);
  EXPECT_EQ(profile.lblAD->text(), QStringLiteral("Select the valve diameter units"));
  EXPECT_EQ(Items(*profile.comAD), (std::vector<std::string>{" mm", " in"}));
  EXPECT_EQ(profile.comAD->currentIndex(), 0);
  EXPECT_EQ(host.projectState.ResultsAvailable, 0);
  host.projectState.USUnits = 1;
  profile.optArea->setChecked(true);
  EXPECT_EQ(Items(*profile.comAD), (std::vector<std::string>{" mm\u00B2", " in\u00B2"}));
  EXPECT_EQ(profile.comAD->currentIndex(), 1);

  for (ListBox* list : {profile.comDiameterUnits, profile.comCoordinatesUnitX,
                        profile.comCoordinatesUnitY, profile.comAD}) {
    PretendResults();
    list->SetListIndex(0);
    EXPECT_EQ(host.invalidations, 1) << list->objectName().toStdString();
  }
}

// Moving through the grid changes no data: the results stay, and the project holds no edit.
TEST_F(ProfileTest, MovingToACellByHandOrByCodeKeepsTheResults) {
  LoadFive();
  ShowActive();
  PretendResults();
  host.projectState.UnsavedEdits = false;
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::LeftButton, Qt::NoModifier,
                    CellCentre(3, 3));
  EXPECT_EQ(Current(), std::make_pair(3, 3));
  EXPECT_EQ(profile.msgProfile->CellBackColor(1, 1), profile.palette().color(QPalette::Base));
  EXPECT_EQ(profile.msgProfile->CellBackColor(3, 3), kLightRed);

  profile.msgProfile->SetCell(3, 3);  // the same cell again
  Key(Qt::Key_Down);
  EXPECT_EQ(Current(), std::make_pair(4, 3));
  EXPECT_EQ(host.invalidations, 0);
  EXPECT_EQ(host.projectState.ResultsAvailable, 1);
  EXPECT_FALSE(host.projectState.UnsavedEdits);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);  // never into the point numbers
  EXPECT_EQ(Current(), std::make_pair(4, 1));
  // A cell of a hidden column leaves the editor's tool tip as it was.
  profile.msgProfile->SetCell(4, 8);
  EXPECT_EQ(profile.txtCell->toolTip(), QStringLiteral("Enter the Point description"));
}

TEST_F(ProfileTest, TheFillOfANewProjectReadsBack) {
  host.projectState.SystemType = 1;
  host.ApplyFill(NewPipelineProject(host.projectState, host.recordImages.project, {2024, 5, 6}));
  const ProfileFormData p = profile.Snapshot();
  ASSERT_EQ(p.rows.size(), 2u);
  EXPECT_EQ(p.rows[0][5], Pad("Reservoir"));
  EXPECT_EQ(p.rows[1][5], Pad("Nothing"));
  EXPECT_EQ(p.comDiameterUnits, 0);
  EXPECT_EQ(p.comCoordinatesUnitX, 0);
  EXPECT_TRUE(p.optNew);
  EXPECT_TRUE(p.optArea);
  EXPECT_EQ(p.comAD, 0);
  EXPECT_EQ(profile.lblAD->text(), QStringLiteral("Select the valve area units"));
  EXPECT_EQ(profile.imgCP[7]->pixmap().toImage(),
            Picture(WindowPicture::ControlPointLegend, 7, false).toImage());
  EXPECT_FALSE(profile.imgCP[7]->pixmap().isNull());
}

TEST_F(ProfileTest, NumbersKeepTheirPointWhateverTheLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Load({{"a", 12.5f, 1000.25f, 300, ControlKind::Pumpstation},
        {"b", 1500, -3.5f, 300, ControlKind::Reservoir, 7.5f}});
  EXPECT_EQ(Cell(1, 2), "12.5");
  EXPECT_EQ(Cell(1, 3), "1000.25");
  EXPECT_EQ(Cell(2, 6), "7.5");
  profile.ReadProfileGrid();
  EXPECT_EQ(host.projectState.InvertLevel[2], -3.5f);
  EXPECT_EQ(host.projectState.ControlPointValue[2], 7.5f);
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace qkiro
