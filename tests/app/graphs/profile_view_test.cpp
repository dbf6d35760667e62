// The profile view inside the main window: opened by the profile window's View, set up on its
// timer's first tick in tables of its own, redrawn by its check boxes and View, read under the
// pointer, copied, and closed by OK, its close box or a main-window command.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/common/graph_widget.h"
#include "app/entry/frmprofile.h"
#include "app/graphs/frmview.h"
#include "app/shell/shell_fixture.h"
#include "core/text/format.h"
#include "support/app/print_view_cases.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

// The node number and the 2.105m belong to the profile that OpenValidProject() sets up. The text
// is compared as a whole, so changing that profile or the gradeline calculation means changing it
// here.
constexpr char kHeadAdjusted[] =
    "A local high point in the pipeline profile (node 2), resulted in the adjustment of the "
    "pumping head by 2.105m. In other words there will be additional head available after this "
    "point.  Reduced diameter sizes (after this point) or reduced operating flow rate might be an "
    "option to consider.";

// Opens the view the way a user does and stands in for its timer by calling the handler directly,
// so each test decides when the set-up happens. The view is looked up in the main window and not
// owned here.
class ProfileViewTest : public ShellTest {
 protected:
  // A valid pumping project saved, opened and viewed from the profile window; the view's
  // timer has not ticked yet.
  frmView& OpenView() {
    // The file name matters beyond this line: the PDF test looks for "viewed.qla" in the head of
    // the printed page.
    OpenValidProject(folder_ / "viewed.qla");
    window_.mnuProfile_Click();
    QTest::mouseClick(window_.Profile().sscView, Qt::LeftButton);
    return View();
  }
  // The first tick, with the gradeline's message about the pumping head this profile needs.
  void Tick(frmView& view) {
    // Queued first, because the handler raises the message before it returns.
    scripted_.ExpectMessage(kHeadAdjusted);
    view.tmrView_Timer();
  }
  // Looks the view up afresh, so it also finds the new one after an earlier view was closed. The
  // cast is unchecked and relies on ProfileView being loaded as a frmView.
  frmView& View() {
    auto* view = static_cast<frmView*>(window_.FormIfLoaded(ProjectWindow::ProfileView));
    EXPECT_NE(view, nullptr);
    return *view;
  }
  const TempFolder folder_;
};

TEST_F(ProfileViewTest, TheFirstTickListsThePointsAndDrawsTheWholeProfileInItsOwnTables) {
  frmView& view = OpenView();
  EXPECT_TRUE(view.IsShown());
  // The flags run opposite to the boxes: 0 means the line is drawn and its box is checked.
  EXPECT_EQ(view.HideHGL, 0);
  EXPECT_EQ(view.HideStatic, 0);
  EXPECT_TRUE(view.chkHydraulic->isChecked());
  EXPECT_TRUE(view.chkStatic->isChecked());
  EXPECT_TRUE(view.tmrView.isActive());
  // Until the tick the distance lists are empty and the timer is still running; the tick fills the
  // lists and stops it.
  EXPECT_EQ(view.comBegin->count(), 0);
  EXPECT_EQ(view.lblX->text(), QStringLiteral("Out of range"));

  Tick(view);
  EXPECT_EQ(scripted_.messages().back().title, "Quellair KIRO: comment");
  EXPECT_FALSE(view.tmrView.isActive());
  ASSERT_EQ(view.comBegin->count(), state_.PointCount);
  EXPECT_EQ(view.comEnd->count(), state_.PointCount);
  EXPECT_EQ(view.comBegin->currentIndex(), 0);
  EXPECT_EQ(view.comEnd->currentIndex(), state_.PointCount - 1);
  EXPECT_EQ(view.comEnd->currentText().toStdString(),
            text::Format(state_.AccumulatedLength[static_cast<std::size_t>(state_.PointCount)],
                         "#0.000"));
  EXPECT_FALSE(view.picGraph->displayList().items.empty());
  EXPECT_TRUE(view.graphFrame().has_value());
  EXPECT_TRUE(view.tables().gradelines);
  EXPECT_TRUE(view.lblKValue->text().startsWith(QStringLiteral("Absolute roughness: ")));
  EXPECT_TRUE(view.lblFlow->text().startsWith(QStringLiteral("Flow rate: ")));
  // The analysis keeps its own tables untouched.
  EXPECT_EQ(session_.analysis.table->AnalysisPointCount, 0);
  EXPECT_EQ(session_.analysis.table->HGLDisplay[1], 0);
}

TEST_F(ProfileViewTest, AGradelineThatCannotBeComputedIsLeftOutWithAWarning) {
  frmView& view = OpenView();
  // Changed after the view opened and before its tick, because the gradelines are computed in the
  // tick.
  state_.Roughness = 0;
  scripted_.ExpectMessage("The gradelines of this profile could not be computed.");
  // Called directly and not through Tick(), which would expect the pumping head message that this
  // failure replaces.
  view.tmrView_Timer();
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
  EXPECT_FALSE(view.tables().gradelines);
  // The profile itself is still drawn; only the gradelines and the roughness text are missing.
  EXPECT_FALSE(view.picGraph->displayList().items.empty());
  EXPECT_TRUE(view.lblKValue->text().isEmpty());
}

TEST_F(ProfileViewTest, TheCheckBoxesToggleTheirFlagsAndRedrawEvenWhenRefused) {
  frmView& view = OpenView();
  Tick(view);
  // A copy of the drawing with both lines shown, which the steps below compare against.
  const draw::DisplayList both = view.picGraph->displayList();
  view.chkHydraulic->click();
  EXPECT_EQ(view.HideHGL, 1);
  EXPECT_FALSE(view.chkHydraulic->isChecked());
  EXPECT_NE(view.picGraph->displayList(), both);
  EXPECT_TRUE(view.lblKValue->text().isEmpty());
  EXPECT_FALSE(view.lblFlow->text().isEmpty());  // kept
  view.chkHydraulic->click();
  EXPECT_EQ(view.HideHGL, 0);
  // Hiding the line and showing it again gives an identical list, so a redraw starts afresh and
  // does not add to the old drawing.
  EXPECT_EQ(view.picGraph->displayList(), both);

  // A reversed stretch is refused; the flag is toggled all the same and the graph stays.
  view.comBegin->setCurrentIndex(1);
  view.comEnd->setCurrentIndex(0);
  // Each refused redraw raises the message again, so it is queued once for the check box and once
  // more for View.
  scripted_.ExpectMessage("The begin distance should be less than the end distance !");
  view.chkStatic->click();
  EXPECT_EQ(view.HideStatic, 1);
  // The graph still equals the copy with both lines although HideStatic is now 1: the refusal came
  // before any redrawing.
  EXPECT_EQ(view.picGraph->displayList(), both);
  scripted_.ExpectMessage("The begin distance should be less than the end distance !");
  view.sscView->click();
  EXPECT_EQ(view.picGraph->displayList(), both);
}

TEST_F(ProfileViewTest, ThePointerReadsItsOwnFrameInclusiveOfTheEdges) {
  frmView& view = OpenView();
  // No drawing yet.
  view.picGraph_MouseMove(2000, 2000);
  EXPECT_EQ(view.lblX->text(), QStringLiteral("Out of range"));
  EXPECT_EQ(view.lblY->text(), QStringLiteral("Out of range"));
  EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Cross);

  Tick(view);
  const GraphFrame f = *view.graphFrame();
  // The readable area starts FrameInset to the right of GraphLeft and ends FrameInset above
  // GraphBottom. Vertical positions grow downwards, so this lower left corner is where the graph's
  // origin lies.
  const double left = f.GraphLeft + FrameInset;
  const double bottom = f.GraphBottom - FrameInset;
  view.picGraph_MouseMove(left, bottom);
  EXPECT_EQ(view.lblX->text().toStdString(), text::Format(f.GraphOriginX, "#0.000") + " m");
  EXPECT_EQ(view.lblY->text().toStdString(), text::Format(f.GraphOriginY, "#0.000") + " m");
  // One unit left of the edge only the horizontal position is outside, yet both labels give up
  // their reading.
  view.picGraph_MouseMove(left - 1, bottom);
  EXPECT_EQ(view.lblX->text(), QStringLiteral("Out of range"));
  EXPECT_EQ(view.lblY->text(), QStringLiteral("Out of range"));
  // The same from the other direction: the horizontal position is on the edge and valid, but the
  // vertical one is a unit above the top limit.
  view.picGraph_MouseMove(left, f.GraphTop - FrameInset - 1);
  EXPECT_EQ(view.lblX->text(), QStringLiteral("Out of range"));
  EXPECT_EQ(view.lblY->text(), QStringLiteral("Out of range"));
  // Over the controls around the graph the pointer takes its default shape.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view.sscView, &move);
  EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Default);
}

TEST_F(ProfileViewTest, ARightClickCopiesTheGraphAndHelp) {
  frmView& view = OpenView();
  Tick(view);
  // The left button must leave the clipboard alone; the count of one picture below therefore
  // belongs to the right click.
  view.picGraph_MouseDown(Qt::LeftButton);
  EXPECT_TRUE(scripted_.clipboard_pictures().empty());
  scripted_.ExpectMessage("The pipeline profile was copied to the clipboard");
  view.picGraph_MouseDown(Qt::RightButton);
  ASSERT_EQ(scripted_.clipboard_pictures().size(), 1U);
  EXPECT_EQ(scripted_.clipboard_clears(), 1);
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
  view.sscHelp->click();
  EXPECT_EQ(scripted_.help_topics().back(), 1000);
}

TEST_F(ProfileViewTest, PrintViewPrintsTheViewOncePerCopy) {
  frmView& view = OpenView();
  Tick(view);
  // The shared cases receive the click as a callable and trigger the printing themselves. The view
  // has ticked by now, so there is a drawing to print.
  CheckPrintViewCases(
      scripted_, window_.printing().PageNumber(), [&view] { view.sscPrintView->click(); },
      "Could not print the Profile View !");
}

TEST_F(ProfileViewTest, PrintViewIntoAPdfFileThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
  frmView& view = OpenView();
  Tick(view);
  CheckFailedPdfFileCases(
      scripted_, window_.printing().PageNumber(), [&view] { view.sscPrintView->click(); },
      "Could not print the Profile View !");
}

// The program's own print job writes the page to a PDF file, read back as text.
TEST_F(ProfileViewTest, PrintViewToAPdfFileHoldsThePage) {
  // Checked before anything is opened, so a machine without the tool skips the test and does not
  // fail it.
  if (PdfToText().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  frmView& view = OpenView();
  Tick(view);
  const std::filesystem::path pdf = folder_ / "view.pdf";
  // The head names the file the general-data window names, never another path left behind.
  state_.ProjectFileName = "/elsewhere/earlier.qla";
  // The outcome of the print dialog has to be queued before the click that asks for it.
  scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
  view.sscPrintView->click();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(window_.printing().PageNumber(), 0);

  const QString text = PdfText(pdf);
  // The page writes the end distance in general format, not with the three fixed decimals used in
  // the view's list.
  const std::string end =
      text::GeneralText(state_.AccumulatedLength[static_cast<std::size_t>(state_.PointCount)]);
  for (const QString& expected :
       {QStringLiteral("PROFILE PLOT:"), QStringLiteral("Begin distance:"), QStringLiteral("0 m"),
        QStringLiteral("End distance:"), QString::fromStdString(end + " m"),
        QStringLiteral("LEGEND:"), QStringLiteral("- Hydraulic gradeline"),
        QStringLiteral("- Drainage & Isolating"), QStringLiteral("Page 1"),
        QStringLiteral("viewed.qla")}) {
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  }
  // Containing the heading is not enough: a page printed twice into the file would show it twice.
  EXPECT_EQ(text.count(QStringLiteral("PROFILE PLOT:")), 1);
  EXPECT_FALSE(text.contains(QStringLiteral("earlier.qla")));
}

TEST_F(ProfileViewTest, OKShowsTheProfileWindowTheCloseBoxNothing) {
  OpenView().sscOK->click();
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::ProfileView), nullptr);
  EXPECT_TRUE(Shown(ProjectWindow::Profile));

  // OK has just shown the profile window. Hiding it lets the check after the close box tell
  // whether closing brought it back.
  window_.Profile().HideForm();
  QTest::mouseClick(window_.Profile().sscView, Qt::LeftButton);
  frmView& again = View();
  // This is a newly loaded view, so its flags start at 0 again. It is closed without ever having
  // ticked.
  EXPECT_EQ(again.HideHGL, 0);
  again.frame()->close();
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::ProfileView), nullptr);
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(Shown(ProjectWindow::General));
}

TEST_F(ProfileViewTest, AMainWindowCommandUnloadsTheViewAndRestoresTheGeneralData) {
  Tick(OpenView());
  window_.HideProjectForms();
  // The view is unloaded here, not just hidden like a window that can be restored, which is why
  // RestoreProjectForm() brings up the general data instead.
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::ProfileView), nullptr);
  window_.RestoreProjectForm();
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_FALSE(Shown(ProjectWindow::ProfileView));
}

}  // namespace
}  // namespace qkiro::testing
