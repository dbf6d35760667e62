// The valve editing on the results window: the pointer over the plot, the details panel and
// its Delete, Move and combine commands, driven as a user would on a finished run.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/pictures/picture_catalogue.h"
#include "app/results/text_grid_view.h"
#include "core/editing/valve_edit.h"
#include "core/results/result_panels.h"
#include "core/results/results_grid.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"
#include "results_fixture.h"
#include "support/app/print_view_cases.h"

namespace qkiro::testing {
namespace {

class ValveEditingTest : public ResultsTest {
 protected:
  void SetUp() override {
    Open();
    AnalyseAndContinue();
    results_ = Results();
    ASSERT_NE(results_, nullptr);
  }

  AnalysisSession& session() { return window_.analysis(); }
  AnalysisTable& table() { return *session().table; }

  // The first point after the first whose moving side carries an editable valve.
  std::int16_t EditablePoint() {
    for (int p = 2; p < table().AnalysisPointCount; ++p)
      if (IsEditableValve(table().AnalysisValveCode[p][1])) return static_cast<std::int16_t>(p);
    ADD_FAILURE() << "no editable valve";
    return 1;
  }

  // The pointer over a plotted point of the plot on show, then a left click there.
  void Point(std::int16_t p) {
    results_->picGraph_MouseMove((*session().GraphPointX)[p], (*session().GraphPointY)[p]);
  }
  void Click(std::int16_t p) {
    Point(p);
    Release(p);
  }
  // A left release over a plotted point, with no move before it.
  void Release(std::int16_t p) {
    results_->picGraph_MouseUp((*session().GraphPointX)[p], (*session().GraphPointY)[p],
                               Qt::LeftButton);
  }

  // Whether a cell of the theoretic results grid reads the text.
  [[nodiscard]] bool GridHolds(const std::string& wanted) const {
    for (const std::string& cell : results_->msgResultsNew->Grid().cells)
      if (text::Trim(cell) == wanted) return true;
    return false;
  }

  // The close-up as it shows: how many of its pixels are not white.
  [[nodiscard]] int InkedPixels() const {
    const QImage image = results_->picMoveGraph->grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) ++inked;
    return inked;
  }

  // Whether the close-up paints the picture.
  [[nodiscard]] bool CloseupPaints(draw::PictureId picture) const {
    for (const draw::Primitive& item : results_->picMoveGraph->displayList().items)
      if (item.kind == draw::PrimitiveKind::Picture && item.picture == picture) return true;
    return false;
  }

  frmResults* results_ = nullptr;
};

TEST_F(ValveEditingTest, AClickAndTheSliderDrawTheCloseUpOnceEachAndNothingElseDoes) {
  const std::int16_t p = EditablePoint();
  EXPECT_TRUE(results_->picMoveGraph->displayList().items.empty());
  const DrawingCounter closeups(*results_->picMoveGraph);
  // Once, although the click turns a side on as well.
  Click(p);
  EXPECT_EQ(closeups.count(), 1);
  EXPECT_GT(InkedPixels(), 2000);
  // The selected valve highlighted, the detail picture of the fluid beside it.
  EXPECT_TRUE(CloseupPaints(draw::PictureId::ValveWaterSelected) ||
              CloseupPaints(draw::PictureId::ValveWaterSmallOrificeSelected));
  EXPECT_EQ(results_->imgDetails->pixmap().toImage(),
            Picture(WindowPicture::ValveDetail, 0, false).toImage());

  // Every slider step draws it again with the valve shifted.
  const draw::DisplayList atRest = results_->picMoveGraph->displayList();
  results_->hscMoveDistance->setValue(2150);
  EXPECT_EQ(closeups.count(), 2);
  EXPECT_NE(results_->picMoveGraph->displayList(), atRest);
  // The gradelines' boxes redraw the plot only.
  results_->chkHydraulic->click();
  results_->chkStatic->click();
  EXPECT_EQ(closeups.count(), 2);

  // The move closes the panel: its close-up waits for the next click.
  scripted_.QueueAnswer(MessageAnswer::Yes);
  results_->sscMove->click();
  EXPECT_TRUE(results_->sspDetails->isHidden());
  EXPECT_EQ(closeups.count(), 2);
  Click(p);
  EXPECT_EQ(closeups.count(), 3);
  EXPECT_GT(InkedPixels(), 2000);
}

TEST_F(ValveEditingTest, TheCloseUpLeavesThePlotsFrameToThePointerReadouts) {
  const std::int16_t p = EditablePoint();
  const double x = (*session().GraphPointX)[p] + 7;
  const double y = (*session().GraphPointY)[p];
  results_->picGraph_MouseMove(x, y);
  const QString distance = results_->lblX->text();
  const QString level = results_->lblY->text();
  Click(p);
  results_->hscMoveDistance->setValue(1900);
  results_->sscCancel->click();
  // A refused stretch keeps the frame of the plot drawn last, which the readouts then use.
  results_->comBegin->setCurrentIndex(5);
  results_->comEnd->setCurrentIndex(2);
  results_->picGraph_MouseMove(x, y);
  EXPECT_EQ(results_->lblX->text(), distance);
  EXPECT_EQ(results_->lblY->text(), level);
}

TEST_F(ValveEditingTest, TheOptimizedCloseUpIgnoresTheSliderAndCaptionsAsThePlot) {
  const std::int16_t p = EditablePoint();
  results_->optOptimized->setChecked(true);
  results_->chkHydraulic->click();
  const QString roughness = results_->lblKValue->text();
  const QString flow = results_->lblFlow->text();
  results_->lblKValue->clear();
  const DrawingCounter closeups(*results_->picMoveGraph);
  Click(p);
  EXPECT_EQ(closeups.count(), 1);
  EXPECT_GT(InkedPixels(), 2000);
  EXPECT_FALSE(roughness.isEmpty());
  EXPECT_EQ(results_->lblKValue->text(), roughness);
  EXPECT_EQ(results_->lblFlow->text(), flow);
  // The slider is not the optimized pipeline's: a change draws nothing.
  results_->hscMoveDistance->setValue(2100);
  EXPECT_EQ(closeups.count(), 1);
}

TEST_F(ValveEditingTest, ThePointerRingsTheNearestPointInsideTheLevelBandOnly) {
  const std::int16_t p = EditablePoint();
  Point(p);
  EXPECT_EQ(session().SelectedPoint, p);
  EXPECT_EQ(results_->lblSelected->text(), QStringLiteral("Nr: %1").arg(p));
  const draw::Primitive& ring = results_->picGraph->displayList().items.back();
  EXPECT_EQ(ring.kind, draw::PrimitiveKind::Circle);
  EXPECT_EQ(ring.x1, (*session().GraphPointX)[p]);
  EXPECT_EQ(ring.x2, 120);
  EXPECT_EQ(ring.pen.colour, 0x0000FFu);
  EXPECT_TRUE(results_->lblX->text().endsWith(QStringLiteral(" m")));
  EXPECT_TRUE(results_->lblY->text().endsWith(QStringLiteral(" m")));

  // Above the band: the selection is made, but no ring and no readout.
  results_->picGraph_MouseMove((*session().GraphPointX)[1], 10);
  EXPECT_EQ(session().SelectedPoint, 1);
  EXPECT_NE(results_->picGraph->displayList().items.back().kind, draw::PrimitiveKind::Circle);
  EXPECT_EQ(results_->lblY->text(), QStringLiteral("Out of range"));
  EXPECT_EQ(results_->lblX->text(), QStringLiteral("Out of range"));
  // Left of the data area: nothing is selected.
  results_->picGraph_MouseMove(100, (*session().GraphPointY)[p]);
  EXPECT_EQ(session().SelectedPoint, 1);
  EXPECT_EQ(results_->lblX->text(), QStringLiteral("Out of range"));
}

TEST_F(ValveEditingTest, AClickOpensNothingForASelectionLeftOutsideTheStretchOnShow) {
  const std::int16_t p = EditablePoint();
  ASSERT_LE(p + 3, table().AnalysisPointCount);
  Point(p);
  results_->comBegin->setCurrentIndex(p);
  results_->comEnd->setCurrentIndex(p + 2);
  results_->sscView->click();
  // The pointer comes in left of the data area: the selection stays on p, which is not on show.
  results_->picGraph_MouseMove(100, (*session().GraphPointY)[p + 2]);
  EXPECT_EQ(session().SelectedPoint, p);
  results_->picGraph_MouseUp(100, (*session().GraphPointY)[p + 2], Qt::LeftButton);
  EXPECT_TRUE(results_->sspDetails->isHidden());
  // A point of the stretch pointed at opens.
  Click(static_cast<std::int16_t>(p + 2));
  EXPECT_FALSE(results_->sspDetails->isHidden());
  EXPECT_EQ(results_->details().removeValvePoint, p + 2);
}

TEST_F(ValveEditingTest, AClickOpensTheDetailsForTheChosenSideWithoutARing) {
  const std::int16_t p = EditablePoint();
  Click(p);
  EXPECT_FALSE(results_->sspDetails->isHidden());
  EXPECT_EQ(results_->sspDetails->x(), 0);
  EXPECT_TRUE(results_->optUP->isChecked());
  EXPECT_TRUE(results_->optUP->isEnabled());
  EXPECT_EQ(results_->optDown->isEnabled(), table().AnalysisValveCode[p][2] > 0);
  const std::string description = text::Trim(table().ValveDescription[p][1]) + " (" +
                                  text::Trim(table().ValveSizeText[p][1]) + ")";
  EXPECT_EQ(results_->lblDetailDescription->text().toStdString(), description);
  EXPECT_TRUE(results_->lblDetailX->text().endsWith(QStringLiteral(" m")));
  // The moving side of an editable valve: every editing control but Combine.
  for (QWidget* control : std::initializer_list<QWidget*>{
           results_->sscDelete, results_->sscMove, results_->hscMoveDistance, results_->lblMove,
           results_->lblMoveDistance})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_FALSE(results_->sscCombine->isEnabled());
  EXPECT_EQ(results_->details().removeValvePoint, p);
  EXPECT_EQ(results_->hscMoveDistance->value(), 2000);
  EXPECT_EQ(results_->hscMoveDistance->minimum(), results_->details().slider.min);
  EXPECT_EQ(results_->hscMoveDistance->maximum(), results_->details().slider.max);
  EXPECT_EQ(results_->lblMoveDistance->text(), QStringLiteral("0.00 m"));
  EXPECT_NE(results_->picGraph->displayList().items.back().kind, draw::PrimitiveKind::Circle);
  // The slider names its shift; Next does nothing, Previous shows the point again.
  results_->hscMoveDistance->setValue(1850);
  EXPECT_EQ(results_->lblMoveDistance->text(), QStringLiteral("-1.50 m"));
  results_->sscNext->click();
  EXPECT_EQ(results_->hscMoveDistance->value(), 1850);
  results_->sscPrevious->click();
  EXPECT_EQ(results_->hscMoveDistance->value(), 2000);
  EXPECT_EQ(results_->lblMoveDistance->text(), QStringLiteral("0.00 m"));
  // While the panel is open the graph underneath takes no pointer.
  results_->picGraph_MouseMove((*session().GraphPointX)[1], (*session().GraphPointY)[1]);
  EXPECT_EQ(session().SelectedPoint, p);
}

TEST_F(ValveEditingTest, DeleteRemovesTheShownSideOnYesOnlyAndResetsThePanelEitherWay) {
  const std::int16_t p = EditablePoint();
  const int count = table().AnalysisPointCount;
  const std::string rating = table().StaticClassText[p][1];
  const std::string otherSide = table().ValveDescription[p][2];
  Click(p);
  const draw::DisplayList printBefore = session().picPrintNew;

  scripted_.QueueAnswer(MessageAnswer::No);
  results_->sscDelete->click();
  EXPECT_EQ(scripted_.messages().back().text,
            "Are you sure you want to delete this valve from the results? This change cannot be "
            "undone.");
  EXPECT_TRUE(IsEditableValve(table().AnalysisValveCode[p][1]));
  EXPECT_FALSE(results_->sspDetails->isHidden());
  EXPECT_FALSE(results_->optUP->isChecked() || results_->optUP->isEnabled());
  EXPECT_FALSE(results_->sscDelete->isEnabled() || results_->sscMove->isEnabled() ||
               results_->hscMoveDistance->isEnabled());

  results_->sscCancel->click();
  Click(p);
  scripted_.QueueAnswer(MessageAnswer::Yes);
  results_->sscDelete->click();
  EXPECT_TRUE(results_->sspDetails->isHidden());
  EXPECT_EQ(table().AnalysisValveCode[p][1], 6);
  EXPECT_EQ(text::Trim(table().ValveDescription[p][1]), "Calculated air valve removed");
  EXPECT_EQ(table().StaticClassText[p][1], rating);
  EXPECT_EQ(table().ValveDescription[p][2], otherSide);
  EXPECT_EQ(table().AnalysisPointCount, count);
  EXPECT_NE(session().picPrintNew, printBefore);
  EXPECT_TRUE(GridHolds("Calculated air valve removed"));
  // The optimized table keeps its valve.
  EXPECT_TRUE(IsEditableValve(session().optimized->AnalysisValveCode[p][1]));
  // A removed valve is shown, not edited.
  Click(p);
  EXPECT_FALSE(results_->sscDelete->isEnabled());
  EXPECT_FALSE(results_->sscMove->isEnabled());
}

TEST_F(ValveEditingTest, MoveOnYesAddsThePointAndRebuildsListsGridAndPrintImage) {
  const std::int16_t p = EditablePoint();
  const int count = table().AnalysisPointCount;
  Click(p);
  results_->hscMoveDistance->setValue(1900);

  scripted_.QueueAnswer(MessageAnswer::No);
  results_->sscMove->click();
  EXPECT_EQ(scripted_.messages().back().text,
            "Are you sure you want to move this valve to the selected position? The valve cannot "
            "be moved again or moved back.");
  EXPECT_EQ(table().AnalysisPointCount, count);
  EXPECT_FALSE(results_->sspDetails->isHidden());
  EXPECT_FALSE(results_->sscMove->isEnabled());

  results_->sscCancel->click();
  Click(p);
  results_->hscMoveDistance->setValue(1900);
  const draw::DisplayList printBefore = session().picPrintNew;
  scripted_.QueueAnswer(MessageAnswer::Yes);
  results_->sscMove->click();
  EXPECT_TRUE(results_->sspDetails->isHidden());
  EXPECT_EQ(table().AnalysisPointCount, count + 1);
  EXPECT_EQ(results_->comBegin->count(), count + 1);
  EXPECT_EQ(results_->comEnd->currentIndex(), count);
  EXPECT_NE(session().picPrintNew, printBefore);
  EXPECT_EQ(results_->picGraph->displayList(), session().picPrintNew);
  EXPECT_TRUE(GridHolds("Air valve moved -1.00 m to this position"));
  int moved = 0;
  for (int i = 1; i <= table().AnalysisPointCount; ++i)
    if (table().AnalysisValveCode[i][1] == 8) ++moved;
  EXPECT_EQ(moved, 1);
}

// The valve 366.667 m upstream of the scour and isolating valve of the pumping example: the
// slider's last step is 366.66 m, and the move at it keeps the valve upstream of the scour.
TEST_F(ResultsTest, TheSliderStopsShortOfTheNextControlPointAndTheMoveStaysBeforeIt) {
  Open(Example("Pumping example.qla").string());
  AnalyseAndContinue();
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  AnalysisSession& session = window_.analysis();
  const AnalysisTable& table = *session.table;
  std::int16_t p = 0;
  for (int i = 1; i <= table.AnalysisPointCount; ++i)
    if (std::fabs(table.AnalysisChainage[i][1] - 6933.333f) < 0.01f)
      p = static_cast<std::int16_t>(i);
  ASSERT_NE(p, 0);
  const double x = (*session.GraphPointX)[p];
  const double y = (*session.GraphPointY)[p];
  results->picGraph_MouseMove(x, y);
  results->picGraph_MouseUp(x, y, Qt::LeftButton);
  ASSERT_TRUE(results->sscMove->isEnabled());
  EXPECT_EQ(results->hscMoveDistance->maximum(), NoShiftValue + 36666);
  results->hscMoveDistance->setValue(results->hscMoveDistance->maximum());
  EXPECT_EQ(results->lblMoveDistance->text(), QStringLiteral("366.66 m"));
  scripted_.QueueAnswer(MessageAnswer::Yes);
  results->sscMove->click();
  int moved = 0;
  int scour = 0;
  for (int i = 1; i <= table.AnalysisPointCount; ++i) {
    if (table.AnalysisValveCode[i][1] > 20) moved = i;
    if (table.AnalysisControlKind[i] == static_cast<std::int16_t>(ControlKind::IsolatingDrainage))
      scour = scour == 0 ? i : scour;
  }
  ASSERT_NE(moved, 0);
  EXPECT_EQ(moved + 1, scour);
  EXPECT_LT(table.AnalysisChainage[moved][1], 7300.f);
  // On the pipe, 7 mm before the scour.
  EXPECT_NEAR(table.AnalysisLevel[moved][1], table.AnalysisLevel[scour][1], 0.01);
}

// Delete on a chosen stretch, then Print View into a PDF file read back as text: the page
// holds the stretch and every label of the graph on show.
TEST_F(ValveEditingTest, PrintViewAfterADeleteOnAStretchPrintsEveryLabelOfTheShownGraph) {
  if (PdfToText().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::int16_t p = EditablePoint();
  results_->comBegin->setCurrentIndex(p - 2);
  results_->comEnd->setCurrentIndex(p + 2);
  results_->sscView->click();
  Click(p);
  scripted_.QueueAnswer(MessageAnswer::Yes);
  results_->sscDelete->click();
  ASSERT_FALSE(IsEditableValve(table().AnalysisValveCode[p][1]));

  const std::filesystem::path pdf = Path("plot.pdf");
  scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
  results_->sscPrintView->click();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const QString text = PdfText(pdf);
  std::vector<QString> expected = {
      QStringLiteral("Begin distance:"),
      results_->comBegin->currentText().trimmed() + QStringLiteral(" m"),
      QStringLiteral("End distance:"),
      results_->comEnd->currentText().trimmed() + QStringLiteral(" m")};
  int labels = 0;
  for (const draw::Primitive& item : results_->picGraph->displayList().items) {
    if (item.kind != draw::PrimitiveKind::Text) continue;
    expected.push_back(QString::fromStdString(item.text).trimmed());
    ++labels;
  }
  EXPECT_GT(labels, 10);
  for (const QString& wanted : expected)
    EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString() << "\n" << text.toStdString();
}

TEST_F(ValveEditingTest, AFullTableRefusesTheMoveBeforeAsking) {
  const std::int16_t p = EditablePoint();
  Click(p);
  const std::int16_t count = table().AnalysisPointCount;
  table().AnalysisPointCount = MaxAnalysisPoints;
  scripted_.ExpectMessage(std::string(MoveTableFullText));
  results_->sscMove->click();
  EXPECT_EQ(table().AnalysisPointCount, MaxAnalysisPoints);
  EXPECT_FALSE(results_->sspDetails->isHidden());
  table().AnalysisPointCount = count;
}

TEST_F(ValveEditingTest, TheOptimizedPanelShowsTheChosenSideAndOffersNoEditing) {
  const std::int16_t p = EditablePoint();
  Click(p);
  // Switching the pipeline closes the panel as Cancel does.
  results_->optOptimized->setChecked(true);
  EXPECT_TRUE(results_->sspDetails->isHidden());
  EXPECT_FALSE(results_->optUP->isEnabled());

  Click(p);
  EXPECT_EQ(session().SelectedPointOptimized, p);
  EXPECT_FALSE(results_->sspDetails->isHidden());
  const AnalysisTable& optimized = *session().optimized;
  const std::string description = text::Trim(optimized.ValveDescription[p][1]) + " (" +
                                  text::Trim(optimized.ValveSizeText[p][1]) + ")";
  EXPECT_EQ(results_->lblDetailDescription->text().toStdString(), description);
  for (QWidget* control : std::initializer_list<QWidget*>{
           results_->sscDelete, results_->sscMove, results_->sscCombine, results_->hscMoveDistance,
           results_->lblMove, results_->lblMoveDistance})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  // Previous refills the texts and holds the slider at no shift.
  results_->lblDetailDescription->clear();
  results_->sscPrevious->click();
  EXPECT_EQ(results_->lblDetailDescription->text().toStdString(), description);
  EXPECT_EQ(results_->hscMoveDistance->minimum(), 2000);
  EXPECT_EQ(results_->hscMoveDistance->maximum(), 2000);
}

// The three edits of the theoretic table, each made from the panel opened on an editable valve
// over a chosen stretch of the plot.
enum class PlotValveEdit { Delete, Move, Combine };

class TableChangedTest : public ValveEditingTest,
                         public ::testing::WithParamInterface<PlotValveEdit> {
 protected:
  void MakeEdit(std::int16_t p) {
    switch (GetParam()) {
      case PlotValveEdit::Delete:
        scripted_.QueueAnswer(MessageAnswer::Yes);
        results_->sscDelete->click();
        break;
      case PlotValveEdit::Move:
        scripted_.QueueAnswer(MessageAnswer::Yes);
        results_->sscMove->click();
        break;
      case PlotValveEdit::Combine:
        // Close enough to the valve on the left to combine; the panel stays open.
        results_->sscCombine_Click();
        table().AnalysisChainage[p][2] = table().AnalysisChainage[p - 1][2] + 10;
        table().AnalysisLevel[p][2] = table().AnalysisLevel[p - 1][2];
        results_->sscCombineLeft->click();
        break;
    }
  }
};

std::vector<std::string> Items(const QComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
  return items;
}

TEST_P(TableChangedTest, TheWindowShowsTheEditedTableWithEachGraphDrawnOnce) {
  const std::int16_t p = EditablePoint();
  const int count = table().AnalysisPointCount;
  results_->comBegin->setCurrentIndex(p - 2);
  results_->comEnd->setCurrentIndex(p + 2);
  results_->sscView->click();
  Click(p);
  results_->hscMoveDistance->setValue(1900);
  const TextGrid before = results_->msgResultsNew->Grid();
  const DrawingCounter plots(*results_->picGraph);
  const DrawingCounter closeups(*results_->picMoveGraph);
  MakeEdit(p);
  ASSERT_NE(results_->msgResultsNew->Grid(), before) << "the edit took";

  const bool inPlace = GetParam() == PlotValveEdit::Delete;
  const bool panelOpen = GetParam() == PlotValveEdit::Combine;
  EXPECT_EQ(plots.count(), 1);
  // The close-up is drawn where it shows: a closed panel draws it when it opens again.
  EXPECT_EQ(closeups.count(), panelOpen ? 1 : 0);
  EXPECT_EQ(results_->sspDetails->isHidden(), !panelOpen);
  const SIValues& si = *session().si;
  EXPECT_EQ(results_->msgResultsNew->Grid(),
            ResultsGridText(table(), si.DistanceFactor, si.LevelFactor));
  EXPECT_EQ(Items(results_->comBegin), DistanceListItems(table(), si.DistanceFactor).items);
  // A valve changed in place keeps the stretch; a rebuilt line is shown whole.
  EXPECT_EQ(results_->comBegin->currentIndex(), inPlace ? p - 2 : 0);
  EXPECT_EQ(results_->comEnd->currentIndex(), inPlace ? p + 2 : table().AnalysisPointCount - 1);
  EXPECT_EQ(table().AnalysisPointCount, GetParam() == PlotValveEdit::Move ? count + 1 : count);

  // Each graph is what a fresh drawing of the edited table shows.
  const draw::DisplayList plot = results_->picGraph->displayList();
  const draw::DisplayList print = session().picPrintNew;
  if (panelOpen) {
    const draw::DisplayList closeup = results_->picMoveGraph->displayList();
    results_->hscMoveDistance_Change();
    EXPECT_EQ(results_->picMoveGraph->displayList(), closeup);
  }
  results_->sscView->click();
  EXPECT_EQ(results_->picGraph->displayList(), plot);
  results_->optNew_Click();
  EXPECT_EQ(session().picPrintNew, print);
  EXPECT_EQ(results_->picGraph->displayList(), print);
}

INSTANTIATE_TEST_SUITE_P(Edits, TableChangedTest,
                         ::testing::Values(PlotValveEdit::Delete, PlotValveEdit::Move,
                                           PlotValveEdit::Combine),
                         [](const ::testing::TestParamInfo<PlotValveEdit>& info) {
                           switch (info.param) {
                             case PlotValveEdit::Delete:
                               return "Delete";
                             case PlotValveEdit::Move:
                               return "Move";
                             case PlotValveEdit::Combine:
                               return "Combine";
                           }
                           return "";
                         });

// A left release opens what lies under it, whatever an earlier move or a closed panel kept.
enum class Before { Move, OpenAndCancel };
enum class ReleaseAt { Left, Right, Above, Below, OtherPoint };
struct ReleaseCase {
  const char* name;
  bool optimized;
  Before before;
  ReleaseAt at;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseTest : public ValveEditingTest, public ::testing::WithParamInterface<ReleaseCase> {
 protected:
  AnalysisTable& shown() {
    return GetParam().optimized ? *session().optimized : *session().table;
  }
  std::int16_t Selected() {
    return GetParam().optimized ? session().SelectedPointOptimized : session().SelectedPoint;
  }
  // The last of the points sharing a chainage from i on: the one the nearest-point rule picks.
  std::int16_t LastAtChainage(int i) {
    while (i < shown().AnalysisPointCount &&
           shown().AnalysisChainage[i + 1][1] == shown().AnalysisChainage[i][1])
      ++i;
    return static_cast<std::int16_t>(i);
  }
};

TEST_P(ReleaseTest, OpensThePointUnderThePointerAndNothingOffTheDataArea) {
  const ReleaseCase& c = GetParam();
  if (c.optimized) results_->optOptimized->setChecked(true);
  const int count = shown().AnalysisPointCount;
  const std::int16_t p = LastAtChainage(count / 3);
  const std::int16_t q = LastAtChainage(2 * count / 3);
  ASSERT_LT(p, q);
  const PointArray<float>& px = *session().GraphPointX;
  const PointArray<float>& py = *session().GraphPointY;
  Point(p);
  ASSERT_EQ(Selected(), p);
  if (c.before == Before::OpenAndCancel) {
    Release(p);
    ASSERT_FALSE(results_->sspDetails->isHidden());
    results_->sscCancel->click();
    ASSERT_TRUE(results_->sspDetails->isHidden());
  }
  double x = px[q];
  double y = py[q];
  switch (c.at) {
    case ReleaseAt::Left: x = 10; break;
    case ReleaseAt::Right: x = 1E6; break;
    case ReleaseAt::Above: y = 10; break;
    case ReleaseAt::Below: y = 1E6; break;
    case ReleaseAt::OtherPoint: break;
  }
  results_->picGraph_MouseUp(x, y, Qt::LeftButton);
  if (c.at != ReleaseAt::OtherPoint) {
    EXPECT_TRUE(results_->sspDetails->isHidden());
    EXPECT_EQ(Selected(), p);
    return;
  }
  ASSERT_FALSE(results_->sspDetails->isHidden());
  EXPECT_EQ(Selected(), q);
  EXPECT_EQ(results_->lblSelected->text(), QStringLiteral("Nr: %1").arg(q));
  const int side = results_->optDown->isChecked() ? 2 : 1;
  EXPECT_EQ(results_->lblDetailX->text().toStdString(),
            text::Format(shown().AnalysisChainage[q][side] / session().si->DistanceFactor,
                         "#0.000") +
                " m");
  if (!c.optimized) {
    EXPECT_EQ(results_->details().removeValvePoint, q);
  }
}

std::vector<ReleaseCase> ReleaseCases() {
  std::vector<ReleaseCase> cases;
  const std::pair<const char*, ReleaseAt> places[] = {{"Left", ReleaseAt::Left},
                                                      {"Right", ReleaseAt::Right},
                                                      {"Above", ReleaseAt::Above},
                                                      {"Below", ReleaseAt::Below},
                                                      {"OtherPoint", ReleaseAt::OtherPoint}};
  static std::vector<std::string> names;
  names.reserve(20);
  for (const bool optimized : {false, true})
    for (const Before before : {Before::Move, Before::OpenAndCancel})
      for (const auto& [place, at] : places) {
        names.push_back(std::string(optimized ? "Optimized" : "Theoretic") +
                        (before == Before::Move ? "AfterMove" : "AfterCancel") + place);
        cases.push_back({names.back().c_str(), optimized, before, at});
      }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseTest, ::testing::ValuesIn(ReleaseCases()),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ValveEditingTest, CombineStaysDisabledAndItsHandlersWorkTheCore) {
  const std::int16_t p = EditablePoint();
  Click(p);
  EXPECT_FALSE(results_->sscCombine->isEnabled());
  results_->sscCombine_Click();
  EXPECT_FALSE(results_->sspCombine->isHidden());
  EXPECT_TRUE(results_->sscCombineLeft->isEnabled());
  EXPECT_FALSE(results_->sscCombine->isEnabled());
  EXPECT_FALSE(results_->optUP->isEnabled());
  // Far apart points: the warning, nothing else.
  table().AnalysisChainage[p][2] = table().AnalysisChainage[p - 1][2] + 500;
  results_->sscCombineLeft->click();
  EXPECT_EQ(results_->lblCombine->text().toStdString(),
            "The distance is greater than 100 m it is not recommended to combine these two air "
            "valves.");
  table().AnalysisChainage[p][2] = table().AnalysisChainage[p - 1][2] + 10;
  table().AnalysisLevel[p][2] = table().AnalysisLevel[p - 1][2];
  results_->sscCombineLeft->click();
  EXPECT_TRUE(results_->lblCombine->text().startsWith(QStringLiteral("The valve at chainage ")));
  EXPECT_EQ(text::Trim(table().ValveDescription[p][1]),
            "Air valve combined with air valve on left");
  results_->sscOK->click();
  EXPECT_TRUE(results_->sspCombine->isHidden());
  EXPECT_TRUE(results_->sspDetails->isHidden());
}

// Section lists chosen but not viewed on the pumping example, while its whole line is on show:
// the pointer at 6220 m and a click there act on the line on show as if the lists were
// untouched, and the lists stay as chosen.
// The pumping example's results, on the pipeline the case names.
template <typename Case>
class PumpingResultsTest : public ResultsTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Open(Example("Pumping example.qla").string());
    AnalyseAndContinue();
    results_ = Results();
    ASSERT_NE(results_, nullptr);
    if (this->GetParam().optimized) results_->optOptimized->setChecked(true);
  }

  frmResults* results_ = nullptr;
};

struct UnviewedListsCase {
  const char* name;
  bool optimized;
  const char* begin;  // the lists' texts
  const char* end;
  friend void PrintTo(const UnviewedListsCase& c, std::ostream* os) { *os << c.name; }
};

class UnviewedListsTest : public PumpingResultsTest<UnviewedListsCase> {
 protected:

  AnalysisSession& session() { return window_.analysis(); }
  const AnalysisTable& table() {
    return GetParam().optimized ? *session().optimized : *session().table;
  }
  std::int16_t Selected() {
    return GetParam().optimized ? session().SelectedPointOptimized : session().SelectedPoint;
  }

  // The row at the chainage, metres.
  std::int16_t Row(float chainage) {
    for (int i = 1; i <= table().AnalysisPointCount; ++i)
      if (table().AnalysisChainage[i][1] == chainage) return static_cast<std::int16_t>(i);
    ADD_FAILURE() << "no point at " << chainage;
    return 1;
  }

  // What the user sees after the pointer move and after the click; the panel is closed again.
  struct Seen {
    std::int16_t selected = 0;
    QString number, distance, level;
    draw::DisplayList ringed;
    bool panelOpen = false;
    QString detailDistance, description;
    bool deleteEnabled = false, moveEnabled = false;
    draw::DisplayList underPanel;
  };
  Seen PointAndClick(double x, double y) {
    Seen seen;
    results_->picGraph_MouseMove(x, y);
    seen.selected = Selected();
    seen.number = results_->lblSelected->text();
    seen.distance = results_->lblX->text();
    seen.level = results_->lblY->text();
    seen.ringed = results_->picGraph->displayList();
    results_->picGraph_MouseUp(x, y, Qt::LeftButton);
    seen.panelOpen = !results_->sspDetails->isHidden();
    seen.detailDistance = results_->lblDetailX->text();
    seen.description = results_->lblDetailDescription->text();
    seen.deleteEnabled = results_->sscDelete->isEnabled();
    seen.moveEnabled = results_->sscMove->isEnabled();
    seen.underPanel = results_->picGraph->displayList();
    return seen;
  }
};

TEST_P(UnviewedListsTest, PointerRingAndClickActOnTheLineOnShow) {
  const UnviewedListsCase& c = GetParam();
  const std::int16_t near = Row(6100);  // the point nearest to 6220 m
  const std::int16_t next = Row(6500);
  const PointArray<float>& px = *session().GraphPointX;
  const double x = px[near] + (6220.0 - 6100.0) * (px[next] - px[near]) / (6500.0 - 6100.0);
  const double y = (*session().GraphPointY)[near];

  const Seen untouched = PointAndClick(x, y);
  results_->sscCancel->click();
  ASSERT_TRUE(untouched.panelOpen);
  EXPECT_EQ(untouched.selected, near);
  EXPECT_TRUE(untouched.distance.startsWith(QStringLiteral("62")))
      << untouched.distance.toStdString();
  ASSERT_EQ(untouched.ringed.items.back().kind, draw::PrimitiveKind::Circle);
  EXPECT_EQ(untouched.ringed.items.back().x1, px[near]);
  EXPECT_TRUE(untouched.detailDistance.startsWith(QStringLiteral("6100.000")))
      << untouched.detailDistance.toStdString();
  EXPECT_EQ(untouched.deleteEnabled, !c.optimized);

  const int begin = results_->comBegin->findText(QString::fromLatin1(c.begin));
  const int end = results_->comEnd->findText(QString::fromLatin1(c.end));
  ASSERT_GE(begin, 0);
  ASSERT_GE(end, 0);
  results_->comBegin->setCurrentIndex(begin);
  results_->comEnd->setCurrentIndex(end);
  const std::size_t messages = scripted_.messages().size();
  const Seen unviewed = PointAndClick(x, y);
  EXPECT_EQ(unviewed.selected, untouched.selected);
  EXPECT_EQ(unviewed.number, QStringLiteral("Nr: %1").arg(near));
  EXPECT_EQ(unviewed.distance, untouched.distance);
  EXPECT_EQ(unviewed.level, untouched.level);
  EXPECT_EQ(unviewed.ringed, untouched.ringed);
  EXPECT_TRUE(unviewed.panelOpen);
  EXPECT_EQ(unviewed.detailDistance, untouched.detailDistance);
  EXPECT_EQ(unviewed.description, untouched.description);
  EXPECT_EQ(unviewed.deleteEnabled, untouched.deleteEnabled);
  EXPECT_EQ(unviewed.moveEnabled, untouched.moveEnabled);
  EXPECT_EQ(unviewed.underPanel, untouched.underPanel);
  // Pointing and clicking neither speak nor change the lists.
  EXPECT_EQ(scripted_.messages().size(), messages);
  EXPECT_EQ(results_->comBegin->currentIndex(), begin);
  EXPECT_EQ(results_->comEnd->currentIndex(), end);

  if (c.optimized) return;
  // A removal redraws the line on show, the lists still waiting for View.
  scripted_.QueueAnswer(MessageAnswer::Yes);
  results_->sscDelete->click();
  EXPECT_EQ(table().AnalysisValveCode[near][1], 6);
  EXPECT_EQ(scripted_.messages().size(), messages + 1);
  EXPECT_EQ(results_->comBegin->currentIndex(), begin);
  EXPECT_EQ(results_->comEnd->currentIndex(), end);
  EXPECT_EQ(results_->picGraph->displayList(), session().picPrintNew);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UnviewedListsTest,
    ::testing::Values(UnviewedListsCase{"TheoreticReversed", false, "7300.000", "2300.000"},
                      UnviewedListsCase{"TheoreticNarrowedAway", false, "0.000", "2300.000"},
                      UnviewedListsCase{"TheoreticNarrowedAround", false, "2300.000", "7300.000"},
                      UnviewedListsCase{"OptimizedReversed", true, "7300.000", "2300.000"},
                      UnviewedListsCase{"OptimizedNarrowedAway", true, "0.000", "2300.000"},
                      UnviewedListsCase{"OptimizedNarrowedAround", true, "2300.000", "7300.000"}),
    [](const ::testing::TestParamInfo<UnviewedListsCase>& info) { return info.param.name; });

// A Begin beyond End is refused by the redraw requests (View, the HGL check box): the plot
// keeps its stretch and the lists name it again, so the next request and a click on the plot
// act on the stretch the lists show.
struct ReversedListsCase {
  const char* name;
  bool optimized;
  const char* shownBegin;  // the stretch viewed first; nullptr: the whole line as analysed
  const char* shownEnd;
  bool byCheckBox;
  friend void PrintTo(const ReversedListsCase& c, std::ostream* os) { *os << c.name; }
};

class ReversedListsTest : public PumpingResultsTest<ReversedListsCase> {
 protected:

  int Entry(const char* text) const {
    const int index = results_->comBegin->findText(QString::fromLatin1(text));
    EXPECT_GE(index, 0) << text;
    return index;
  }
};

TEST_P(ReversedListsTest, TheListsNameTheStretchTheRefusalLeavesOnThePlot) {
  const ReversedListsCase& c = GetParam();
  if (c.shownBegin != nullptr) {
    results_->comBegin->setCurrentIndex(Entry(c.shownBegin));
    results_->comEnd->setCurrentIndex(Entry(c.shownEnd));
    results_->sscView->click();
  }
  const int begin = results_->comBegin->currentIndex();
  const int end = results_->comEnd->currentIndex();
  const draw::DisplayList shown = results_->picGraph->displayList();

  results_->comBegin->setCurrentIndex(Entry("11400.000"));
  results_->comEnd->setCurrentIndex(Entry("2300.000"));
  const std::size_t messages = scripted_.messages().size();
  scripted_.ExpectMessage("The begin distance should be less than the end distance !");
  QAbstractButton* request =
      c.byCheckBox ? static_cast<QAbstractButton*>(results_->chkHydraulic) : results_->sscView;
  request->click();
  EXPECT_EQ(scripted_.messages().size(), messages + 1);
  EXPECT_EQ(results_->picGraph->displayList(), shown);
  EXPECT_EQ(results_->comBegin->currentIndex(), begin);
  EXPECT_EQ(results_->comEnd->currentIndex(), end);

  // The same request again draws what the lists name, the stretch on show, without a word.
  request->click();
  EXPECT_EQ(scripted_.messages().size(), messages + 1);
  EXPECT_EQ(results_->picGraph->displayList(), shown);
  // A click opens a point of that stretch: its first.
  AnalysisSession& session = window_.analysis();
  const auto first = static_cast<std::int16_t>(begin + 1);
  results_->picGraph_MouseMove((*session.GraphPointX)[first], (*session.GraphPointY)[first]);
  results_->picGraph_MouseUp((*session.GraphPointX)[first], (*session.GraphPointY)[first],
                             Qt::LeftButton);
  EXPECT_FALSE(results_->sspDetails->isHidden());
  EXPECT_EQ(results_->lblSelected->text(), QStringLiteral("Nr: %1").arg(first));
  EXPECT_TRUE(results_->lblDetailX->text().startsWith(results_->comBegin->currentText()))
      << results_->lblDetailX->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ReversedListsTest,
    ::testing::Values(
        ReversedListsCase{"TheoreticWholeLineByView", false, nullptr, nullptr, false},
        ReversedListsCase{"TheoreticStretchByView", false, "1600.000", "7300.000", false},
        ReversedListsCase{"TheoreticStretchByCheckBox", false, "1600.000", "7300.000", true},
        ReversedListsCase{"OptimizedWholeLineByCheckBox", true, nullptr, nullptr, true},
        ReversedListsCase{"OptimizedStretchByView", true, "1600.000", "7300.000", false}),
    [](const ::testing::TestParamInfo<ReversedListsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qkiro::testing
