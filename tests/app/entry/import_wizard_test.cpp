/*
 * Drives the profile import wizard by clicking its own buttons, with the clipboard and the message
 * boxes scripted, and checks what every step shows and what Finish or Cancel leaves in the project
 * state. Pasted text travels from the scripted clipboard into step 2, is parsed by Next into the
 * step 3 table, is checked against the chosen headings on the way to the step 4 table, and reaches
 * the state and the profile window on Finish. The fixture builds the wizard at its first use, so a
 * program folder or default locale that should affect it has to be set before that. Expected
 * messages are queued before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "app/common/text_room.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmimport.h"
#include "app/entry/frmprofile.h"
#include "app/shell/shell_fixture.h"
#include "core/model/profile_grid.h"
#include "core/text/fixed_text.h"
#include "platform/qt_platform.h"
#include "support/app/gtest_qt.h"
#include "support/app/key_presses.h"
#include "support/app/keys_on_a_box.h"
#include "support/app/patience.h"
#include "support/app/text_box_checks.h"

namespace qkiro {
namespace {

// The program folder whose Graphics folder holds the wizard picture.
std::string Resources() {
  return QDir::cleanPath(QStringLiteral(QKIRO_FIXTURES "/../../resources")).toStdString();
}

// Four spreadsheet columns of three rows as a spreadsheet copies them.
constexpr char kThreeRows[] =
    "Start\t0\t100\t200\r\n"
    "  Ridge  \t500\t112.5\t200\r\n"
    "End\t1200\t90\t150\r\n";

// A cell without an item reads as empty text, so a row that was never filled compares equal to a
// list of empty strings. A row past the end of the table gives the same result, because
// QTableWidget returns no item there; check rowCount() where that difference matters.
QStringList Row(const QTableWidget& grid, int row) {
  QStringList cells;
  for (int c = 0; c < grid.columnCount(); ++c) {
    const QTableWidgetItem* item = grid.item(row, c);
    cells << (item == nullptr ? QString() : item->text());
  }
  return cells;
}

QStringList Headings(const QTableWidget& grid) {
  QStringList titles;
  for (int c = 0; c < grid.columnCount(); ++c) {
    const QTableWidgetItem* item = grid.horizontalHeaderItem(c);
    titles << (item == nullptr ? QString() : item->text());
  }
  return titles;
}

// Starts each test from a new two-point pumping project whose fields carry marker values, with the
// project windows hidden. Tests work through Wizard(), Paste() and ToStep3(), and
// ExpectProfileKept() tells whether an import has touched the profile.
class ImportWizardTest : public testing::ShellTest {
 protected:
  ImportWizardTest() {
    scripted_.set_program_folder(Resources());
    NewProject(SystemKind::Pumping);
    // These two markers sit where an import would overwrite them: importing kThreeRows puts
    // "Start" in description 1 and 500 in length 2. ExpectProfileKept() looks for them again.
    state_.PointDescription[1] = std::string(25, 'o');
    state_.AccumulatedLength[2] = 77;
    // These two values lie outside the imported columns. The Finish test expects them back
    // unchanged, which shows that an import replaces the profile and not the whole project.
    state_.DiscountRate = 5;
    state_.OperatingFlowRate = 12;
    // With the project windows hidden here, a later Shown(ProjectWindow::General) proves that
    // leaving the wizard brought that window up.
    window_.HideProjectForms();
  }

  // Builds the wizard on the first call and returns the same one afterwards, whatever step it has
  // reached. After wizard_.reset() the next call builds a fresh wizard at step 1, and references
  // taken earlier no longer hold.
  frmImport& Wizard() {
    if (!wizard_) wizard_ = std::make_unique<frmImport>(window_, window_.entryHost());
    return *wizard_;
  }
  // The click only takes the clipboard text in. Parsing waits for Next, so a text with too many
  // columns or rows is refused there and not here.
  void Paste(const std::string& text) {
    scripted_.platform().clipboard.SetText(text);
    Wizard().sscPaste->click();
  }
  // From step 1 to step 3 with the text pasted.
  void ToStep3(const std::string& text) {
    // Expects a wizard still at step 1; the first Next moves to step 2, where the paste belongs.
    Wizard().sscNext->click();
    Paste(text);
    Wizard().sscNext->click();
    // A failed ASSERT in a helper returns from the helper alone, so the calling test carries on
    // with the wizard on the wrong step and its own checks fail too.
    ASSERT_EQ(Wizard().VisibleStep(), 3);
  }
  void ExpectProfileKept() {
    // The count of 2 comes from the new project; the other two values are the constructor's
    // markers.
    EXPECT_EQ(state_.PointCount, 2);
    EXPECT_EQ(state_.PointDescription[1], std::string(25, 'o'));
    EXPECT_EQ(state_.AccumulatedLength[2], 77.0f);
  }

  // Null until Wizard() is first called. As a member of the derived fixture it is destroyed before
  // the members of ShellTest, so the wizard goes before the window it was built on.
  std::unique_ptr<frmImport> wizard_;
};

TEST_F(ImportWizardTest, OpensAtStepOneWithThePresetHeadings) {
  frmImport& wizard = Wizard();
  EXPECT_EQ(wizard.windowTitle(), QStringLiteral("  IMPORT PROFILE DATA WIZARD"));
  EXPECT_EQ(wizard.palette().color(QPalette::Window), QColor(192, 192, 255));
  // Equal minimum and maximum sizes mean the user cannot resize the wizard.
  EXPECT_EQ(wizard.minimumSize(), wizard.maximumSize());
  EXPECT_EQ(wizard.VisibleStep(), 1);
  // The wizard has not been shown, so isVisible() would be false for all its children.
  // isVisibleTo() asks whether the frame would appear once the wizard does.
  EXPECT_FALSE(wizard.fraStep2->isVisibleTo(&wizard));
  EXPECT_FALSE(wizard.sscPrevious->isEnabled());
  EXPECT_EQ(wizard.sscNext->text(), QStringLiteral("&Next"));
  EXPECT_TRUE(wizard.lblPaste->isHidden());
  EXPECT_FALSE(wizard.GdViewerWizard->pixmap().isNull());
  const QStringList presets = {"Point description", "Accumulated length", "Pipe invert level",
                               "Diameter"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(wizard.comCol[static_cast<std::size_t>(c)]->currentText(), presets[c]);
  }
  EXPECT_EQ(wizard.comCol[0]->count(), 4);
  // Entry 0 is the choice that leaves a column out; later tests select it by index in the third
  // and fourth boxes.
  EXPECT_EQ(wizard.comCol[1]->itemText(0), QStringLiteral("Nothing"));
  EXPECT_EQ(wizard.sscPaste->text(), QStringLiteral("         PASTE"));
  EXPECT_EQ(wizard.lblInstruction->text(),
            QStringLiteral("Goto your spreadsheet, select the data and click on the paste "
                           "button below. "));
  // A picture that fails to load raises a message, so an empty list also confirms that the program
  // folder was found.
  EXPECT_TRUE(scripted_.messages().empty());
}

// Step 3's heading boxes show every heading whole ("Accumulated length", not cut short), each
// over its column of the pasted table.
TEST_F(ImportWizardTest, TheHeadingBoxesShowTheirHeadingsWholeOverTheirColumns) {
  ToStep3(kThreeRows);
  frmImport& wizard = Wizard();
  // Shown before measuring, so that the column positions and the scroll range are those of a
  // laid-out window.
  wizard.show();
  const QTableWidget& grid = *wizard.msgImport;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c + 1);
    const QComboBox& box = *wizard.comCol[static_cast<std::size_t>(c)];
    EXPECT_LE(WidthForTexts(box), box.width());
    // Within a pixel of its column: the places in twips round to pixels.
    const int left = grid.x() + grid.frameWidth() + grid.columnViewportPosition(c);
    EXPECT_GE(box.x(), left - 1);
    EXPECT_LE(box.x() + box.width(), left + grid.columnWidth(c) + 1);
    EXPECT_EQ(wizard.msgFImport->columnWidth(c), grid.columnWidth(c)) << "step 4 alike";
  }
  EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "the four columns show whole";
}

TEST_F(ImportWizardTest, AMissingPictureIsReportedAndTheSetUpCompletes) {
  // Has to come before the first Wizard() call, because the picture is loaded while the wizard is
  // being built.
  scripted_.set_program_folder("/nowhere");
  scripted_.ExpectMessage("Could not load the intro graphics. Please check the graphics folder.");
  frmImport& wizard = Wizard();
  EXPECT_EQ(scripted_.messages().at(0).title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(wizard.VisibleStep(), 1);
  EXPECT_EQ(wizard.comCol[3]->currentText(), QStringLiteral("Diameter"));
}

TEST_F(ImportWizardTest, StepsMoveOneAtATimeBothWays) {
  frmImport& wizard = Wizard();
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 2);
  EXPECT_TRUE(wizard.sscPrevious->isEnabled());
  wizard.sscPrevious->click();
  EXPECT_EQ(wizard.VisibleStep(), 1);
  EXPECT_FALSE(wizard.sscPrevious->isEnabled());

  wizard.sscNext->click();
  Paste(kThreeRows);
  EXPECT_FALSE(wizard.lblPaste->isHidden());
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 3);
  // Three rows were pasted, yet the table has eight: the rows past the data stay blank, as row 3
  // shows below.
  EXPECT_EQ(wizard.msgImport->rowCount(), 8);
  EXPECT_EQ(wizard.msgImport->columnWidth(0), 127) << "as wide as its heading box needs";
  // Table rows count from 0, so this is the second pasted line. Its description was pasted as "
  // Ridge  " and arrives without the outer blanks.
  EXPECT_EQ(Row(*wizard.msgImport, 1), (QStringList{"Ridge", "500", "112.5", "200"}));
  EXPECT_EQ(Row(*wizard.msgImport, 3), (QStringList{"", "", "", ""}));

  // Back to step 2 the paste is kept, and Next parses it again.
  wizard.sscPrevious->click();
  EXPECT_EQ(wizard.VisibleStep(), 2);
  EXPECT_FALSE(wizard.lblPaste->isHidden());
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 3);

  wizard.comCol[3]->setCurrentIndex(0);  // "Nothing"
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 4);
  EXPECT_EQ(wizard.sscNext->text(), QStringLiteral("&Finish"));
  EXPECT_EQ(Headings(*wizard.msgFImport), (QStringList{"Point description", "Accumulated length",
                                                       "Pipe invert level", "Nothing"}));
  EXPECT_EQ(wizard.msgFImport->rowCount() + 1, 9);  // with the heading row
  EXPECT_EQ(wizard.msgFImport->horizontalHeader()->height(), 33);
  // The fourth column is headed "Nothing" now but still shows its pasted text, 150 in this row.
  EXPECT_EQ(Row(*wizard.msgFImport, 2), (QStringList{"End", "1200", "90", "150"}));

  wizard.sscPrevious->click();
  EXPECT_EQ(wizard.VisibleStep(), 3);
  EXPECT_EQ(wizard.sscNext->text(), QStringLiteral("&Next"));
  // Parsing, choosing headings and reaching step 4 write nothing to the project; that is left to
  // Finish.
  ExpectProfileKept();
}

TEST_F(ImportWizardTest, AccessKeysPressTheButtonsOnEveryStep) {
  frmImport& wizard = Wizard();
  wizard.show();
  // Qt delivers access keys to the active window, so the test stops here if the wizard does not
  // become active.
  ASSERT_TRUE(testing::WaitUntilActive(wizard));
  // A button pressed by its access key clicks a moment later.
  auto press = [&](Qt::Key key) { EXPECT_TRUE(testing::PressAccessKey(wizard, key)); };
  // Step 1 names the Next button's access key in its text; the key still presses the button.
  press(Qt::Key_N);
  EXPECT_EQ(wizard.VisibleStep(), 2);
  press(Qt::Key_P);
  EXPECT_EQ(wizard.VisibleStep(), 1);
  press(Qt::Key_N);
  Paste(kThreeRows);
  press(Qt::Key_N);
  EXPECT_EQ(wizard.VisibleStep(), 3);
  press(Qt::Key_C);
  EXPECT_EQ(wizard.result(), QDialog::Rejected);
  EXPECT_TRUE(Shown(ProjectWindow::General));
}

TEST_F(ImportWizardTest, PasteAndParseRefusalsKeepStepTwo) {
  frmImport& wizard = Wizard();
  wizard.sscNext->click();
  // Next on step 2 before any paste is refused with a message of its own, unlike the empty
  // clipboard below, which the paste button itself reports.
  scripted_.ExpectMessage("Nothing was pasted.  Select the data and click on the paste button.");
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 2);
  EXPECT_EQ(scripted_.messages().back().title, "Error !");

  scripted_.ExpectMessage("There was nothing on the clipboard to paste");
  Paste("");
  EXPECT_EQ(scripted_.messages().back(),
            (Message{"QUELLAIR KIRO", "There was nothing on the clipboard to paste",
                     MessageIcon::Question, MessageButtons::Ok}));
  EXPECT_TRUE(wizard.lblPaste->isHidden());

  // One text has five columns, the other 401 rows. The notice test below gets 250 rows through, so
  // these tests pin the row limit only to somewhere from 250 to 400.
  std::string tooMany;
  for (int i = 0; i < 401; ++i) tooMany += "P\t1\n";
  const std::vector<std::string> refused = {"A\t1\t2\t3\t4\r\n", tooMany};
  for (const std::string& text : refused) {
    Paste(text);
    // Queues an answer without naming the text, so only the title and the icon of the refusal are
    // checked.
    scripted_.QueueAnswer(MessageAnswer::Ok);
    wizard.sscNext->click();
    EXPECT_EQ(wizard.VisibleStep(), 2);
    EXPECT_EQ(scripted_.messages().back().title, "Error !");
    EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(wizard.lblPaste->isHidden());  // paste again
    // No item in the first cell means the refused text never reached the step 3 table.
    EXPECT_EQ(wizard.msgImport->item(0, 0), nullptr);
  }
  ExpectProfileKept();
}

TEST_F(ImportWizardTest, HeadingAndNumberRefusalsKeepStepThree) {
  ToStep3("A\t1\t2\t3\r\nB\t2\tx\t3\r\n");
  frmImport& wizard = Wizard();
  // The third box moves from "Pipe invert level" to the heading the second box already holds, and
  // the message names the shared heading.
  wizard.comCol[2]->setCurrentIndex(2);  // "Accumulated length" twice
  scripted_.ExpectMessage(
      "The same heading was selected for two or more of the columns (Accumulated length)");
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 3);

  wizard.comCol[2]->setCurrentIndex(3);  // back to "Pipe invert level": "x" is no level
  // The message counts rows and columns from 1: "x" is in the second line and the third column.
  scripted_.ExpectMessage(
      "The cell in row 2, column 3 (\"x\") is not a number (Pipe invert level).");
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 3);

  // The same "x" no longer blocks Next, because a column headed "Nothing" is not checked for
  // numbers.
  wizard.comCol[2]->setCurrentIndex(0);  // "Nothing": the column is not read
  wizard.sscNext->click();
  EXPECT_EQ(wizard.VisibleStep(), 4);
  ExpectProfileKept();
}

// A paste of 500 cells that are no numbers: the notice names the first ten and counts the rest,
// and the program's real message box shows it whole on a screen 768 pixels high, its OK within.
TEST_F(ImportWizardTest, ANoticeOfManyRefusedCellsFitsTheScreen) {
  std::string rows;
  // Each row carries two refused cells, "x" and "1,750", so 250 rows give 500. With ten named in
  // the notice, 490 remain to be counted.
  for (int r = 0; r < 250; ++r) rows += "Point\tx\t1,750\t200\r\n";
  ToStep3(rows);
  scripted_.QueueAnswer(MessageAnswer::Ok);
  Wizard().sscNext->click();
  EXPECT_EQ(Wizard().VisibleStep(), 3);
  ASSERT_FALSE(scripted_.messages().empty());
  const Message notice = scripted_.messages().back();
  EXPECT_NE(notice.text.find("\n... and 490 more cells."), std::string::npos) << notice.text;

  constexpr int kScreenHeight = 768;
  constexpr int kScreenWidth = 1024;
  QSize shown;
  QRect ok;
  // Arranged before Show(), which returns only once the box is answered; the callback measures the
  // box and then clicks OK to let Show() return.
  testing::WhenABoxShows([&](QMessageBox& box) {
    // Takes the larger of the wanted and the actual size, so a box shown smaller than its text
    // needs cannot pass.
    shown = box.sizeHint().expandedTo(box.size());
    QAbstractButton* button = box.button(QMessageBox::Ok);
    ok = QRect(button->mapTo(&box, QPoint(0, 0)), button->size());
    QTest::mouseClick(button, Qt::LeftButton);
  });
  QtMessageBox real;
  EXPECT_EQ(real.Show(notice), MessageAnswer::Ok);
  EXPECT_LE(shown.height(), kScreenHeight);
  EXPECT_LE(shown.width(), kScreenWidth);
  EXPECT_LE(ok.bottom(), kScreenHeight);
  // A default QRect has height 0 and a default QSize is negative, so the limits above would hold
  // even if nothing had been measured. This check shows that the callback ran.
  EXPECT_GT(ok.height(), 0);
}

TEST_F(ImportWizardTest, FinishReplacesTheProfileRebuildsTheGridAndDiscardsResults) {
  ToStep3(kThreeRows);
  frmImport& wizard = Wizard();
  wizard.sscNext->click();
  // Set just before Finish, so the 0 expected below can only come from the import discarding the
  // results.
  state_.ResultsAvailable = 1;
  wizard.sscNext->click();  // Finish

  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_EQ(state_.PointCount, 3);
  // Descriptions are stored at a fixed width of 25: "Ridge" has 5 characters and gets 20 blanks.
  EXPECT_EQ(state_.PointDescription[2], "Ridge" + std::string(20, ' '));
  EXPECT_EQ(state_.AccumulatedLength[3], 1200.0f);
  EXPECT_EQ(state_.InvertLevel[2], 112.5f);
  EXPECT_EQ(state_.PipeDiameter[3], 150.0f);
  EXPECT_EQ(state_.ControlPointKind[1], 7);  // a pumping project starts at its pump station
  EXPECT_EQ(state_.ControlPointKind[2], 0);
  // The last point gets kind 6 and the one between gets 0, though the paste has no column for
  // kinds.
  EXPECT_EQ(state_.ControlPointKind[3], 6);
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(state_.DiscountRate, 5.0f);
  EXPECT_EQ(state_.OperatingFlowRate, 12.0f);
  // The profile window shows the new profile; a save reads it back from there.
  const std::vector<ProfileGridRow> rows = window_.Profile().Snapshot().rows;
  // Snapshot rows count from 0 while the state's arrays count from 1, so rows[1] is point 2. The
  // assertion guards the indexing below.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(text::Trim(rows[1][1]), "Ridge");
  EXPECT_EQ(rows[2][2], "1200");
  EXPECT_EQ(text::Trim(rows[0][5]), "Pumpstation");
}

// A blank line is no point, and a description longer than a point holds shows cut on the last
// step, as Finish keeps it.
TEST_F(ImportWizardTest, BlankLinesAreLeftOutAndLongDescriptionsShowAsKept) {
  // Of these seven lines, four hold nothing but line ends, tabs or blanks and are dropped. Three
  // points remain.
  ToStep3(
      "\r\n"
      "Start\t0\t100\t200\r\n"
      "\t\t\t\r\n"
      "Air valve chamber near old farm gate road\t500\t-12.55\t200\r\n"
      "\r\n"
      "End\t1200\t90\t150\r\n"
      "  \r\n");
  frmImport& wizard = Wizard();
  EXPECT_EQ(Row(*wizard.msgImport, 0), (QStringList{"Start", "0", "100", "200"}));
  // The row number counts the points kept, not the pasted lines: the fourth line is row 2. Its
  // first 25 characters end inside "old", so the cut text starts with the "d".
  scripted_.ExpectMessage(
      "A point description keeps only the characters a project file holds, no control "
      "character, and at most 25 of them. The import leaves out:\n"
      "Row 2: \"d farm gate road\" beyond 25 characters");
  // Step 3 still shows the description whole; the cut appears on step 4.
  EXPECT_EQ(Row(*wizard.msgImport, 1),
            (QStringList{"Air valve chamber near old farm gate road", "500", "-12.55", "200"}));
  EXPECT_EQ(Row(*wizard.msgImport, 2), (QStringList{"End", "1200", "90", "150"}));
  EXPECT_EQ(Row(*wizard.msgImport, 3), (QStringList{"", "", "", ""}));

  wizard.sscNext->click();
  ASSERT_EQ(wizard.VisibleStep(), 4);
  EXPECT_EQ(Row(*wizard.msgFImport, 1),
            (QStringList{"Air valve chamber near ol", "500", "-12.55", "200"}));
  EXPECT_TRUE(testing::ShowsWhole(*wizard.msgFImport, 1, 0));
  wizard.sscNext->click();  // Finish
  EXPECT_EQ(state_.PointCount, 3);
  EXPECT_EQ(state_.PointDescription[2], "Air valve chamber near ol");
  EXPECT_EQ(state_.InvertLevel[2], -12.55f);
  EXPECT_EQ(state_.ControlPointKind[3], 6);
}

// The grid shows each imported number by a text that reads back to it, so the next Save keeps
// every digit pasted.
TEST_F(ImportWizardTest, FinishKeepsEveryDigitOfThePastedNumbers) {
  ToStep3("Start\t0\t1234.5678\t200\r\nEnd\t12345.678\t23999.999\t123456789\r\n");
  Wizard().sscNext->click();
  Wizard().sscNext->click();  // Finish
  ASSERT_EQ(state_.PointCount, 2);

  // A copy of what Finish stored, needed because ReadProfileGrid() writes the grid's texts back
  // into state_.
  const ProjectState imported = state_;
  window_.Profile().ReadProfileGrid();
  EXPECT_EQ(state_.InvertLevel[1], imported.InvertLevel[1]);
  EXPECT_EQ(state_.AccumulatedLength[2], 12345.678f);
  EXPECT_EQ(state_.InvertLevel[2], 23999.999f);
  // The state holds floats, and the float nearest to 123456789 is 123456792. The grid's text has
  // to lead back to that same float, so the comparison uses a float literal.
  EXPECT_EQ(state_.PipeDiameter[2], 123456789.0f);
  EXPECT_EQ(text::Trim(window_.Profile().Snapshot().rows[1][2]), "12345.678");
}

// A number is read whole, and one way only, as a paste into a number box reads it: a cell the
// program's form, the desktop's or a comma typed as the point read differently is refused with
// both readings, every such cell in one notice; one only a form reads is read so; the last step
// shows the table as the file will hold it.
TEST_F(ImportWizardTest, NumbersAreReadWholeAndOneWayOnEitherDesktop) {
  // Holds the default locale in force at the start, so it can be put back after the wizard is
  // done.
  const QLocale before;
  struct Case {
    QLocale desktop;
    std::string refusal;
  };
  // "1.750" is refused only on the German desktop, where the point may separate thousands; the
  // American one reads it as 1.75 alone. "1,208" has two readings on both. "350,25" appears in
  // neither refusal, since two digits after a comma make no thousands group.
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates),
       "The cell in row 4, column 2 (\"1,208\") reads as 1208 with a decimal point and a comma "
       "between thousands, and as 1.208 with its comma as the decimal point (Accumulated "
       "length). Write it without a separator between thousands."},
      {QLocale(QLocale::German, QLocale::Germany),
       "The cell in row 3, column 2 (\"1.750\") reads as 1.75 with a decimal point and a comma "
       "between thousands, and as 1750 in the desktop's number format (Accumulated length).\n"
       "The cell in row 4, column 2 (\"1,208\") reads as 1208 with a decimal point and a comma "
       "between thousands, and as 1.208 in the desktop's number format (Accumulated length).\n"
       "Write the numbers that read two ways without a separator between thousands."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop.name().toStdString());
    QLocale::setDefault(c.desktop);
    // Drops the wizard of the previous pass, so the next one is built under the new default locale
    // and starts at step 1.
    wizard_.reset();
    ToStep3("Start\t" + std::string(30, ' ') +
            "0\t100\t200\r\n"
            "\u0393\u03AD\u03C6\u03C5\u03C1\u03B1 Greek\t000000000000000000000000000000123\t"
            "350,25\t200\r\n"
            "End\t1.750\t90\t150\r\n"
            "Far\t1,208\t80\t100\r\n");
    scripted_.ExpectMessage(c.refusal);
    Wizard().sscNext->click();
    EXPECT_EQ(Wizard().VisibleStep(), 3);
  }
  // The user writes the length plainly on the decimal-comma desktop.
  wizard_.reset();
  // The loop ended with the German case, so its locale still applies here. "1750" without a
  // separator has one reading and passes.
  ToStep3(
      "Start\t0\t100\t200\r\n"
      "\u0393\u03AD\u03C6\u03C5\u03C1\u03B1 Greek\t000000000000000000000000000000123\t"
      "350,25\t200\r\n"
      "End\t1750\t90\t150\r\n");
  scripted_.ExpectMessage(
      "A point description keeps only the characters a project file holds, no control "
      "character, and at most 25 of them. The import leaves out:\n"
      "Row 2: \"\u0393\", \"\u03AD\", \"\u03C6\", \"\u03C5\", \"\u03C1\", \"\u03B1\"");
  Wizard().sscNext->click();
  ASSERT_EQ(Wizard().VisibleStep(), 4);
  // The Greek letters and the blank after them are gone, the leading zeros are dropped, and the
  // comma has become a point.
  EXPECT_EQ(Row(*Wizard().msgFImport, 1), (QStringList{"Greek", "123", "350.25", "200"}));
  Wizard().sscNext->click();  // Finish
  QLocale::setDefault(before);
  ASSERT_EQ(state_.PointCount, 3);
  EXPECT_EQ(state_.PointDescription[2], "Greek" + std::string(20, ' '));
  EXPECT_EQ(state_.AccumulatedLength[2], 123.0f);
  EXPECT_EQ(state_.InvertLevel[2], 350.25f);
  EXPECT_EQ(state_.AccumulatedLength[3], 1750.0f);
}

TEST_F(ImportWizardTest, CancelOnAnyStepKeepsTheProfileAndShowsTheGeneralWindow) {
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    wizard_.reset();
    // Cancelling in the previous pass showed the general window, so it is hidden again before this
    // pass checks for it.
    window_.HideProjectForms();
    if (step >= 3) {
      ToStep3(kThreeRows);
    } else if (step == 2) {
      Wizard().sscNext->click();
    }
    // ToStep3() has already run for step 4, and one more Next gets there.
    if (step == 4) Wizard().sscNext->click();
    ASSERT_EQ(Wizard().VisibleStep(), step);
    Wizard().sscCancel->click();
    EXPECT_EQ(Wizard().result(), QDialog::Rejected);
    EXPECT_TRUE(Shown(ProjectWindow::General));
    ExpectProfileKept();
  }
}

TEST_F(ImportWizardTest, HelpOpensTheImportTopic) {
  Wizard().sscHelp->click();
  EXPECT_EQ(scripted_.help_topics(), (std::vector<int>{3030}));
}

}  // namespace
}  // namespace qkiro
