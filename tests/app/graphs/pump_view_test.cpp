// The pump view inside the main window: opened by the pump data window's View, drawn from the
// entered pump points, read under the pointer, copied, and closed by OK, its close box or a
// main-window command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "app/common/graph_widget.h"
#include "app/entry/frmpg.h"
#include "app/graphs/frmpumpview.h"
#include "app/shell/shell_fixture.h"
#include "core/text/format.h"
#include "support/app/print_view_cases.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

// Fixture for the tests of the pump view. A test first calls OpenPumpData, which loads a project
// and shows the pump data window, then clicks that window's View button, and only then asks View
// for the opened form.
class PumpViewTest : public ShellTest {
 protected:
  // A valid pumping project opened, its pump data window on show.
  frmPG& OpenPumpData() {
    // The file name matters beyond this helper, because the PDF test looks for pumped.qla in the
    // printed page.
    OpenValidProject(folder_ / "pumped.qla");
    window_.PG().ShowForm();
    return window_.PG();
  }
  // Null means the view is not loaded, which is how the tests tell an unloaded view from a hidden
  // one. The cast is unchecked, so it relies on the PumpView id standing for a frmPumpView. Ask
  // again after a close rather than keep the old pointer.
  frmPumpView* View() {
    return static_cast<frmPumpView*>(window_.FormIfLoaded(ProjectWindow::PumpView));
  }
  const TempFolder folder_;
};

TEST_F(PumpViewTest, ViewDrawsTheEnteredPointsAtTheTopLeftInPlaceOfThePumpData) {
  OpenPumpData().sscView->click();
  frmPumpView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsShown());
  // The pump data window is looked up under the id Economic, so this checks that the view has
  // taken its place.
  EXPECT_FALSE(Shown(ProjectWindow::Economic));
  EXPECT_EQ(view->frame()->pos(), QPoint(0, 0));
  EXPECT_EQ(view->windowTitle(), QStringLiteral("  VIEW PUMP CURVE"));
  EXPECT_EQ(window_.VisibleProjectForm, static_cast<std::int16_t>(ProjectWindow::PumpView));
  // Asserted because the next line reads through it.
  ASSERT_TRUE(view->graphFrame());
  EXPECT_EQ(view->graphFrame()->frame.GraphLeft, 800);
  EXPECT_FALSE(view->picGraph->displayList().items.empty());
  EXPECT_TRUE(scripted_.messages().empty());

  // A second View draws the open window again with the new points.
  const int before = static_cast<int>(view->picGraph->displayList().items.size());
  window_.PG().txtH[0]->setText("500");
  // The first View hid the pump data window, so it is shown again before its button is clicked.
  window_.PG().ShowForm();
  window_.PG().sscView->click();
  EXPECT_EQ(View(), view);
  EXPECT_TRUE(view->IsShown());
  // The new head may change the number of drawn items, and a loss of up to four is accepted: with
  // 100 before, 96 still passes. The casts keep the arithmetic signed, so a small count cannot
  // wrap round.
  EXPECT_GE(static_cast<int>(view->picGraph->displayList().items.size()), before - 4);
  EXPECT_EQ(view->graphFrame()->frame.GraphBottom, view->picGraph->innerHeightTwips() - 470);
}

TEST_F(PumpViewTest, PointsThatCannotBeDrawnCloseTheViewAndShowThePumpDataAgain) {
  frmPG& pg = OpenPumpData();
  // Six equal flows of 40 leave the curve no width to be drawn over.
  for (int i = 0; i < 6; ++i) pg.txtQ[static_cast<std::size_t>(i)]->setText("40");
  // Announced before the click, since the message comes up while the click is being handled.
  scripted_.ExpectMessage("Could not show the pump curve.  Please check the pump data !");
  pg.sscView->click();
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);
  EXPECT_EQ(View(), nullptr);
  EXPECT_TRUE(Shown(ProjectWindow::Economic));
}

TEST_F(PumpViewTest, ReadoutCopyAndHelp) {
  OpenPumpData().sscView->click();
  frmPumpView& view = *View();
  EXPECT_EQ(view.lblQ->text(), QString());
  // A copy of the frame, so the expected values stay fixed while the pointer events below are
  // handled.
  const PumpViewFrame f = *view.graphFrame();
  // The curve's origin lies FrameInset inside the frame's bottom left corner; with a GraphLeft of
  // 800, left is 800 + FrameInset.
  const double left = f.frame.GraphLeft + FrameInset;
  const double bottom = f.frame.GraphBottom - FrameInset;
  // The corner itself still counts as inside, so the readouts give the values of the origin.
  view.picGraph_MouseMove(left, bottom);
  EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Cross);
  EXPECT_EQ(view.lblQ->text().toStdString(), text::Format(f.CurveOriginFlow, "#0.00") + " m³/h");
  EXPECT_EQ(view.lblH->text().toStdString(), text::Format(f.CurveOriginHead, "#0.00") + " m");
  EXPECT_EQ(view.lblDEff->text().toStdString(),
            text::Format(f.CurveOriginEfficiency, "#0.00") + " %");
  // One unit to the left takes the flow out of range, while the head, which depends on the height
  // alone, can still be read.
  view.picGraph_MouseMove(left - 1, bottom);
  EXPECT_EQ(view.lblQ->text(), QStringLiteral("Out of range"));
  EXPECT_NE(view.lblH->text(), QStringLiteral("Out of range"));
  view.picGraph_MouseMove(left, bottom + 1);
  EXPECT_EQ(view.lblDEff->text(), QStringLiteral("Out of range"));
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // Sent straight to the button and handled before the call returns, so the pointer's shape can be
  // checked on the next line.
  QApplication::sendEvent(view.sscOK, &move);
  EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Default);

  // The left button copies nothing; the right one below does.
  view.picGraph_MouseDown(Qt::LeftButton);
  EXPECT_TRUE(scripted_.clipboard_pictures().empty());
  scripted_.ExpectMessage("The pump curve was copied to the clipboard");
  view.picGraph_MouseDown(Qt::RightButton);
  ASSERT_EQ(scripted_.clipboard_pictures().size(), 1U);
  EXPECT_EQ(scripted_.clipboard_clears(), 1);
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Information);
  view.sscHelp->click();
  EXPECT_EQ(scripted_.help_topics().back(), 1000);
}

TEST_F(PumpViewTest, PrintCurvesPrintsThePumpCurveOncePerCopy) {
  OpenPumpData().sscView->click();
  frmPumpView& view = *View();
  // The click is passed as a function so that the shared cases can print as often as they need.
  CheckPrintViewCases(
      scripted_, window_.printing().PageNumber(), [&view] { view.sscPrintView->click(); },
      "Could not print the pump curve !");
  EXPECT_TRUE(view.IsShown());
}

// The program's own print job writes the page to a PDF file; its head names the project's own
// file, never another path left behind.
TEST_F(PumpViewTest, PrintCurvesToAPdfFileHoldsThePageOfThisProject) {
  // Without the tool the page's text cannot be read back, so the test is skipped rather than
  // failed.
  if (PdfToText().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  OpenPumpData().sscView->click();
  const std::filesystem::path pdf = folder_ / "curve.pdf";
  // A misleading path, planted once the view is open. If the page's head took its name from here,
  // the last check would find earlier.qla.
  state_.ProjectFileName = "/elsewhere/earlier.qla";
  scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
  View()->sscPrintView->click();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(window_.printing().PageNumber(), 0);
  const QString text = PdfText(pdf);
  for (const QString& expected : {QStringLiteral("Page 1"), QStringLiteral("pumped.qla")}) {
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  }
  EXPECT_FALSE(text.contains(QStringLiteral("earlier.qla")));
}

TEST_F(PumpViewTest, OKAndTheCloseBoxShowThePumpDataAgain) {
  OpenPumpData().sscView->click();
  View()->sscOK->click();
  EXPECT_EQ(View(), nullptr);
  EXPECT_TRUE(Shown(ProjectWindow::Economic));

  // The view was unloaded by OK, so this click has to load it again before its close box can be
  // tried.
  window_.PG().sscView->click();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(window_.VisibleProjectForm, static_cast<std::int16_t>(ProjectWindow::PumpView));
  View()->frame()->close();
  EXPECT_EQ(View(), nullptr);
  EXPECT_TRUE(Shown(ProjectWindow::Economic));
}

TEST_F(PumpViewTest, AMainWindowCommandUnloadsTheViewAndRestoresTheGeneralData) {
  OpenPumpData().sscView->click();
  window_.HideProjectForms();
  EXPECT_EQ(View(), nullptr);
  // After a main-window command it is the general data that returns, not the pump data as after OK
  // or the close box.
  window_.RestoreProjectForm();
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_FALSE(Shown(ProjectWindow::Economic));
}

}  // namespace
}  // namespace qkiro::testing
