/*
 * Checks the results window against the session behind it by driving the whole application: a
 * project is opened and analysed, Continue brings the window up, and its grids, lists, tabs and
 * graphs are compared with what the run left in AnalysisSession. The order is fixed, because
 * Results() has a window to give once AnalyseAndContinue has run, and tests that read economic
 * data must pass true for its three arguments. Message answers, expected messages and file names
 * are handed to scripted_ before the click or menu entry that calls for them. Later tests go on
 * from that state to redraw the plot, optimise twice and more, move to other windows, and discard
 * the results by an edit or an open.
 */
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "app/common/twips.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/pictures/picture_catalogue.h"
#include "app/results/text_grid_view.h"
#include "core/results/result_panels.h"
#include "core/results/results_grid.h"
#include "core/text/format.h"
#include "results_fixture.h"
#include "support/app/form_typing.h"
#include "support/app/print_view_cases.h"

namespace qkiro::testing {
namespace {

// Copies the texts in list order, so a whole combo box can be compared with a core list in one
// expectation that checks count, order and wording together. An empty box gives an empty vector.
std::vector<std::string> Items(const QComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
  return items;
}

// Whether the graph holds no drawing.
bool Blank(const GraphWidget* graph) { return graph->displayList().items.empty(); }

// The baseline for the other tests: a run with the default arguments, without the economic stage.
// It fixes the state in which the window first appears, before an option, list or button has been
// touched.
TEST_F(ResultsTest, ARunFillsTheTheoreticPipelineAndContinueShowsTheWindowAtTheTopLeft) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->IsShown());
  // The frame is a subwindow of the MDI area, so its position is relative to that area and (0, 0)
  // is the area's top left corner, not the screen's.
  EXPECT_EQ(results->frame()->pos(), QPoint(0, 0));
  // As laid out in twips, widened where a list or label needs more for its texts.
  EXPECT_GE(results->frame()->width(), TwipsToPixels(13335));
  EXPECT_EQ(results->frame()->height(), TwipsToPixels(8265));
  EXPECT_EQ(results->windowTitle(), QStringLiteral("  RESULTS"));

  // The grid is the core's text grid of the analysis table.
  const AnalysisSession& session = window_.analysis();
  // The expected grid is built from the session's own table and unit factors. The test therefore
  // checks that the window shows the core's text unchanged, and it holds whatever figures the
  // sample project gives.
  const TextGrid expected =
      ResultsGridText(*session.table, session.si->DistanceFactor, session.si->LevelFactor);
  EXPECT_EQ(results->msgResultsNew->Grid(), expected);
  // The grid's first row holds the column headings, which the model serves as its horizontal
  // header. A grid of 21 rows would thus give 20 model rows, and model row 0, the first point,
  // carries the label 1.
  EXPECT_EQ(results->msgResultsNew->model().rowCount(), expected.rowCount() - 1);
  EXPECT_EQ(results->msgResultsNew->model().headerData(0, Qt::Horizontal, Qt::DisplayRole),
            QStringLiteral("Point description"));
  EXPECT_EQ(results->msgResultsNew->model().headerData(0, Qt::Vertical, Qt::DisplayRole),
            QStringLiteral("1"));
  EXPECT_EQ(results->msgResultsNew->horizontalHeader()->height(), TwipsToPixels(500));
  EXPECT_EQ(results->msgResultsNew->horizontalHeader()->sectionSize(3), TwipsToPixels(3900));
  EXPECT_EQ(results->msgResultsNew->verticalHeader()->width(), TwipsToPixels(450));
  EXPECT_EQ(results->msgResultsNew->toolTip(),
            QStringLiteral("Calculated pipeline results (new pipeline)"));
  // Model row 0 is the first point and column 1 its distance, which is zero at the start of the
  // line. Text and alignment are read through the model's roles, as the view reads them.
  const QModelIndex length = results->msgResultsNew->model().index(0, 1);
  EXPECT_EQ(length.data().toString(), QStringLiteral("0.000"));
  EXPECT_EQ(length.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);

  // The optimized grid keeps its design state.
  EXPECT_EQ(results->msgResultsOptimize->Grid(), ResultsGridDesignState());

  // Lists of the theoretic table, the whole line selected.
  EXPECT_EQ(Items(results->comBegin), DistanceListItems(*session.table, 1).items);
  EXPECT_EQ(results->comBegin->currentIndex(), 0);
  EXPECT_EQ(results->comEnd->currentIndex(), results->comEnd->count() - 1);
  // 0 stands for a plot of the whole line. It turns to 1 when a redraw takes its stretch from the
  // two lists, and choosing another pipeline sets it back to 0.
  EXPECT_EQ(session.GraphFromLists, 0);

  // Tabs, options, captions, comments, pictures.
  EXPECT_TRUE(results->sstCalculatedResults->isTabEnabled(0));
  // The second tab here, the second comments tab and the optimized option stay closed after a run.
  // They open together when Continue is pressed on the optimisation panel.
  EXPECT_FALSE(results->sstCalculatedResults->isTabEnabled(1));
  EXPECT_TRUE(results->sstComments->isTabEnabled(0));
  EXPECT_FALSE(results->sstComments->isTabEnabled(1));
  EXPECT_EQ(results->sstCalculatedResults->currentIndex(), 0);
  // The fourth tab holds the economics and needs the economic stage, which this run leaves out.
  EXPECT_FALSE(results->sstResults->isTabEnabled(3));
  EXPECT_TRUE(results->optNew->isEnabled());
  EXPECT_TRUE(results->optNew->isChecked());
  EXPECT_FALSE(results->optOptimized->isEnabled());
  EXPECT_EQ(results->lblAnalysesNew->text(),
            QStringLiteral("Analyses performed : Burst and Drain"));
  EXPECT_GT(results->lstCommentsNew->count(), 20);
  // One line of text stands for one list entry. Splitting "a\nb" gives two parts but "a\nb\n"
  // gives three, so the equality also rules out a line break after the last comment.
  EXPECT_EQ(results->rtbCommentsNew->toPlainText().split(u'\n').size(),
            results->lstCommentsNew->count());
  EXPECT_TRUE(results->rtbCommentsNew->isReadOnly());
  EXPECT_EQ(results->rtbCommentsNew->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(results->rtbCommentsNew->font().family(), QStringLiteral("Liberation Mono"));
  EXPECT_FALSE(results->imgAirvalve->pixmap().isNull());
  // The plot alone is drawn.
  EXPECT_FALSE(Blank(results->picGraph));
  for (const GraphWidget* graph :
       {results->picMoveGraph, results->picCost, results->picSystemCurve})
    EXPECT_TRUE(Blank(graph)) << graph->objectName().toStdString();
  EXPECT_TRUE(std::filesystem::exists(Path("TempV1.rtf")));

  // Load state.
  EXPECT_FALSE(results->sspDetails->isVisibleTo(results));
  EXPECT_FALSE(results->sspOp->isVisibleTo(results));
  // Points are counted from 1, as in the GraphPointX and GraphPointY arrays, so 1 selects the
  // first point of the line.
  EXPECT_EQ(session.SelectedPoint, 1);
  EXPECT_EQ((*session.GraphPointX)[1000], 0);
}

// Follows the economic stage's figures into the window: the grids are rebuilt from
// session.economic and compared whole, while the criteria captions are compared as literal texts
// with their units and decimals.
TEST_F(ResultsTest, AnEconomicRunShowsTheEconomicsDutyPointsAndCriteria) {
  Open();
  AnalyseAndContinue(true, true, true);
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  const AnalysisSession& session = window_.analysis();
  // Has to stop the test on failure, because the lines below dereference session.economic.
  ASSERT_TRUE(session.economic.has_value());
  EXPECT_TRUE(results->sstResults->isTabEnabled(3));
  EXPECT_TRUE(results->sstEconomics->isTabEnabled(0));
  EXPECT_TRUE(results->sstEconomics->isTabEnabled(1));
  EXPECT_EQ(results->msgEconomic->Grid(), EconomicGridText(session.economic->assessment.grid));
  EXPECT_EQ(results->msgDutyPoint->Grid(),
            DutyPointGridText(session.economic->assessment.duty, session.si->PumpHeadFactor,
                              session.si->PumpFlowFactor, 0, 0));
  EXPECT_EQ(results->msgDutyPoint->Grid().cell(2, 0), "Flow rate (m³/h)");
  EXPECT_EQ(results->lblPeriod->text(), QStringLiteral("20 Years"));
  EXPECT_EQ(results->lblEscalation->text(), QStringLiteral("6.0 %"));
  EXPECT_EQ(results->lblDiscountRate->text(), QStringLiteral("8.0 %"));
  EXPECT_EQ(results->lblSaving->text().toStdString(), session.economic->assessment.savingCaption);
  EXPECT_EQ(results->fraEnergySaving->title(), QStringLiteral("Estimated saving"));
  EXPECT_EQ(results->lblABCD[0]->text(), QStringLiteral("(A) Cost without effective de-aeration"));
  // The escalation captions the graph writes sit under entries A, B, C, D as 0, 2, 1, 3.
  const std::size_t underEntry[] = {0, 2, 1, 3};
  // Checks the layout by height alone: a rate caption must lie below its own entry and above the
  // next one. For entry 1, B, that is caption 2 between B and C. D has no entry after it, so only
  // the first half applies.
  for (std::size_t entry = 0; entry < 4; ++entry) {
    const QLabel* rate = results->lblEscalationRates[underEntry[entry]];
    EXPECT_GT(rate->y(), results->lblABCD[entry]->y()) << entry;
    if (entry < 3) {
      EXPECT_LT(rate->y(), results->lblABCD[entry + 1]->y()) << entry;
    }
  }
  for (const GraphWidget* graph : {results->picGraph, results->picCost, results->picSystemCurve})
    EXPECT_FALSE(Blank(graph)) << graph->objectName().toStdString();
  // The comments hold the economic stage's lines as well.
  EXPECT_TRUE(results->rtbCommentsNew->toPlainText().contains(
      QStringLiteral("ECONOMIC ANALYSIS CALCULATIONS")));

  // The comment's text comes from the core, so the wording is kept in one place. The expectation
  // must stand before the click, which raises the message at once.
  scripted_.ExpectMessage(DutyPointComment().text);
  results->sscComment->click();
  EXPECT_EQ(scripted_.messages().back().title, "Quellair: Comment");
}

// Compares the full text of each primitive, not a part of it: "Economic" would not find "Economic
// comparison". A list without items gives false.
bool Shows(const draw::DisplayList& list, const std::string& text) {
  return std::any_of(list.items.begin(), list.items.end(),
                     [&](const draw::Primitive& p) { return p.text == text; });
}

// Covers the drawing side of an economic run: both curve graphs carry their titles, the cost graph
// is also held in the session, and the pointer readout turns a position on the curves into flow
// and head.
TEST_F(ResultsTest, AnEconomicRunDrawsBothCurveGraphsAndKeepsTheCostGraphForPrinting) {
  Open();
  AnalyseAndContinue(true, true, true);
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  const AnalysisSession& session = window_.analysis();
  EXPECT_TRUE(Shows(results->picCost->displayList(), "Economic comparison"));
  EXPECT_TRUE(Shows(results->picSystemCurve->displayList(), "Pump and system curves"));
  EXPECT_EQ(session.picCost, results->picCost->displayList());
  // Read through the order 0, 2, 1, 3 of the entries, these captions give A and B the 6.0 % rate
  // and C and D the 8.0 % rate. The alternation by index is therefore right, although it looks out
  // of step with the letters.
  EXPECT_EQ(results->lblEscalationRates[0]->text(), QStringLiteral("(6.0 % escalation)"));
  EXPECT_EQ(results->lblEscalationRates[1]->text(), QStringLiteral("(8.0 % escalation)"));
  EXPECT_EQ(results->lblEscalationRates[2]->text(), QStringLiteral("(6.0 % escalation)"));
  EXPECT_EQ(results->lblEscalationRates[3]->text(), QStringLiteral("(8.0 % escalation)"));
  EXPECT_EQ(results->lblEscalationRates[0]->x(), TwipsToPixels(1140));

  // The readout over the drawn curves: inside, then twice above and below the data area.
  const std::optional<CurveFrame> frame = results->drawings().SystemCurveFrame();
  // The frame exists only once the curves are drawn, and it is dereferenced from here on.
  ASSERT_TRUE(frame);
  // The data area lies FrameInset inside the frame. Its lower left corner is the origin of both
  // axes, so the readout there must equal CurveOriginFlow and CurveOriginHead exactly, without any
  // scaling in the expected value.
  const double left = frame->SystemCurveLeft + FrameInset;
  const double bottom = frame->SystemCurveBottom - FrameInset;
  emit results->picSystemCurve->pointerMoved(left, bottom, Qt::NoButton);
  EXPECT_EQ(results->lblQ->text().toStdString(),
            text::Format(frame->CurveOriginFlow, "#0.000") + " m³/h");
  EXPECT_EQ(results->lblH->text().toStdString(),
            text::Format(frame->CurveOriginHead, "#0.000") + " m");
  // Heights grow downwards, so bottom + 1 is one unit under the data area, and the other value
  // lies above the frame's top edge. The x stays 100 units inside the left edge, which leaves the
  // height as the sole reason for the refusal.
  for (const double y : {frame->SystemCurveTop - FrameInset - 1.0, bottom + 1}) {
    emit results->picSystemCurve->pointerMoved(left + 100, y, Qt::NoButton);
    EXPECT_EQ(results->lblQ->text(), QStringLiteral("Out of range"));
    EXPECT_EQ(results->lblH->text(), QStringLiteral("Out of range"));
  }
}

// A gravitation project has income where a pumping one has cost, but it uses the same widget and
// the same session copy. No pump takes part, so the system curve graph stays empty.
TEST_F(ResultsTest, AGravitationRunDrawsOnlyItsIncomeGraph) {
  Open("gravitation.qla");
  scripted_.QueueAnswer(MessageAnswer::Ok);  // the gradeline's comment
  AnalyseAndContinue(true, true, true);
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  const draw::DisplayList& cost = results->picCost->displayList();
  EXPECT_TRUE(Shows(cost, "Economic comparison"));
  // The title is the same as for a pumping project and cannot tell the two graphs apart. The
  // caption picture of the income graph can.
  EXPECT_TRUE(std::any_of(cost.items.begin(), cost.items.end(), [](const draw::Primitive& p) {
    return p.kind == draw::PrimitiveKind::Picture &&
           p.picture == draw::PictureId::CaptionIncomeRand;
  }));
  EXPECT_TRUE(results->picSystemCurve->displayList().items.empty());
  EXPECT_EQ(window_.analysis().picCost, cost);
}

// Replaces the run's economic stage by one whose assessment has no present values, to show that
// the window then leaves out criteria, duty points and curve graphs while the profile plot is
// still drawn.
TEST_F(ResultsTest, AnAssessmentWithoutPresentValuesLeavesTheEconomicsTabDisabled) {
  Open();
  // As for curves that do not meet, or a duty point of zero flow or efficiency.
  window_.analysis().runOptions.economicStage = [](const ProjectState& state, const SIValues& si,
                                                   AnalysisTable& table) {
    // The real stage runs first, so the fields left alone keep genuine values. Those that follow
    // are then set together, since the computed flag, the tab, the page changes and the drawing
    // request must agree with one another.
    EconomicStageResult stage = RunEconomicStage(state, si, table);
    stage.assessment.computed = false;
    stage.resultsShown = false;
    stage.progress.clear();
    stage.economicsTabEnabled = false;
    stage.economicsPage = TabChange::Keep;
    stage.pumpCurvePage = TabChange::Keep;
    stage.drawSystemCurves = false;
    return stage;
  };
  // The stage is taken from runOptions during the run, so the replacement has to be in place
  // before this call.
  AnalyseAndContinue(true, true, true);
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  EXPECT_FALSE(results->sstResults->isTabEnabled(3));
  EXPECT_EQ(results->lblPeriod->text(), QString()) << "no criteria shown";
  EXPECT_EQ(results->msgDutyPoint->Grid().cell(1, 1), "");
  EXPECT_FALSE(Blank(results->picGraph));
  EXPECT_TRUE(Blank(results->picCost));
  EXPECT_TRUE(Blank(results->picSystemCurve));
}

// Separates the two conditions on the economics pages: the tab itself opens for either kind of
// project, but its pump curves page needs a pumping one.
TEST_F(ResultsTest, AGravitationRunShowsEconomicsWithoutThePumpCurvesPage) {
  Open("gravitation.qla");
  scripted_.QueueAnswer(MessageAnswer::Ok);  // the gradeline's comment
  AnalyseAndContinue(true, true, true);
  frmResults* results = Results();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->sstResults->isTabEnabled(3));
  EXPECT_TRUE(results->sstEconomics->isTabEnabled(0));
  EXPECT_FALSE(results->sstEconomics->isTabEnabled(1));
  EXPECT_FALSE(Blank(results->picGraph));
  EXPECT_FALSE(Blank(results->picCost));
  EXPECT_TRUE(Blank(results->picSystemCurve));
  EXPECT_EQ(results->msgDutyPoint->Grid().cell(0, 0), "") << "no duty points for gravitation";
  EXPECT_EQ(results->comBegin->itemText(1), QStringLiteral("0.600")) << "in km";
}

// Compares pixels, not just the presence of a picture. QImage equality takes the pixel format into
// account, and a label's pixmap may hold another format than the catalogue, so the expected valve
// image is converted first.
TEST_F(ResultsTest, TheLegendPicturesComeFromTheCatalogueByFluid) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  // The valve symbols of the plot.
  EXPECT_EQ(results->imgAirvalve->pixmap().toImage(),
            GraphPicture(draw::PictureId::ValveWater)
                .convertToFormat(results->imgAirvalve->pixmap().toImage().format()));
  EXPECT_EQ(results->imgAirValveSmallOrifice->pixmap().toImage().size(), QSize(15, 22));
  // The legend is smaller than the pictures: each keeps its proportions.
  auto legend = [results](int k, bool sewage) {
    // Repeats the scaling of the window with the same mode and the same target size, because the
    // pixels must match. Keeping the aspect ratio fits the picture inside the label: 200 by 100 in
    // a label of 50 by 50 becomes 50 by 25.
    const QLabel* holder = results->imgCP[static_cast<std::size_t>(k)];
    return Picture(WindowPicture::ControlPointLegend, k, sewage)
        .scaled(holder->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .toImage();
  };
  for (int k = 1; k <= 7; ++k) {
    // Two null images compare equal, so a picture missing on both sides would pass the next check.
    // This one rules that out.
    EXPECT_FALSE(results->imgCP[static_cast<std::size_t>(k)]->pixmap().isNull()) << k;
    EXPECT_EQ(results->imgCP[static_cast<std::size_t>(k)]->pixmap().toImage(), legend(k, false))
        << k;
  }
  results->SetResultsPictures(true);
  EXPECT_EQ(results->imgCP[6]->pixmap().toImage(), legend(6, true));
  // Shows that the check before it can fail: if both fluids shared the picture of point 6, the
  // switch to sewage would prove nothing.
  EXPECT_NE(legend(6, true), legend(6, false));
}

// Switches to the optimized pipeline and back, and follows what hangs on the choice: the items of
// both lists, the whole-line flag, the plot and the print image that belongs to the pipeline.
TEST_F(ResultsTest, ThePipelineChoiceRefillsTheListsOfTheChosenTable) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  AnalysisSession& session = window_.analysis();
  // Make the tables differ, as an edit of the theoretic pipeline would.
  session.optimized->AnalysisPointCount = 3;
  // Set away from 0 so that the reset made by the choice can be seen.
  session.GraphFromLists = 1;
  // Counts from here on, so the drawing made by the run itself is left out.
  const DrawingCounter plots(*results->picGraph);
  // No optimisation has been run, so the option is still disabled, and Qt ignores click() on a
  // disabled button.
  results->optOptimized->setEnabled(true);
  results->optOptimized->click();
  // Three points in the shortened table give three items, and the end list stands on the last of
  // them, index 2.
  EXPECT_EQ(results->comBegin->count(), 3);
  EXPECT_EQ(results->comEnd->currentIndex(), 2);
  EXPECT_EQ(session.GraphFromLists, 0);
  // The whole optimized line is drawn, and kept as its print image.
  EXPECT_EQ(plots.count(), 1);
  EXPECT_FALSE(Blank(results->picGraph));
  EXPECT_EQ(results->picGraph->displayList(), session.picPrintOptimized);
  results->optNew->click();
  EXPECT_EQ(results->comBegin->count(), session.table->AnalysisPointCount);
  EXPECT_EQ(plots.count(), 2);
  EXPECT_EQ(results->picGraph->displayList(), session.picPrintNew);
}

// Leaving the window for a data window hides it without unloading it, so the same object comes
// back from the menu or from a data window's Results button.
TEST_F(ResultsTest, NavigationHidesTheWindowWithItsResultsAndWritesHints) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  struct Case {
    QPushButton* button;
    ProjectWindow shown;
    const char* hint;
  };
  for (const Case c :
       {Case{results->sscProject, ProjectWindow::General, "Go to General Data Screen"},
        Case{results->sscProfile, ProjectWindow::Profile, "Go to Profile Data Screen"},
        Case{results->sscEconomics, ProjectWindow::Economic, "Go to Economic Data Screen"}}) {
    // The case before ended with the window hidden. It is brought back here so that each button
    // starts from the window on show.
    results->show();
    MenuEntry(window_, "mnuResults").trigger();
    ASSERT_TRUE(results->IsShown());
    // The hint is written when a button gains focus. Sending the event directly makes the test
    // independent of which window the platform has activated.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(c.button, &in);
    EXPECT_EQ(window_.Hint(), QString::fromUtf8(c.hint));
    EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
    c.button->click();
    EXPECT_TRUE(Shown(c.shown)) << c.hint;
    EXPECT_EQ(window_.FormIfLoaded(c.shown)->frame()->pos(), QPoint(0, 0));
    EXPECT_FALSE(results->IsShown());
    // The same pointer as before: the window was hidden, not destroyed and built again.
    EXPECT_EQ(Results(), results) << "still loaded";
  }
  MenuEntry(window_, "mnuResults").trigger();
  EXPECT_TRUE(results->IsShown());
  EXPECT_EQ(results->frame()->pos(), QPoint(0, 0));

  // The data windows' Results buttons bring it back while the results stand.
  for (QPushButton* button :
       {window_.General().sscResults, window_.Profile().sscResults, window_.PG().sscResults}) {
    // Hidden first, so that its return can only come from the button pressed next.
    results->HideForm();
    button->click();
    EXPECT_TRUE(results->IsShown());
    EXPECT_FALSE(Shown(ProjectWindow::General));
  }

  results->sscHelp->click();
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{6000});
}

// Discarding differs from leaving: the window is unloaded, Results() turns null and the
// availability flag falls to 0. The menu entry then answers with a message instead of a window.
TEST_F(ResultsTest, AnInputEditDiscardsTheResultsWindow) {
  Open();
  AnalyseAndContinue();
  const QPointer<frmResults> results(Results());
  EXPECT_TRUE(window_.DiscardResults());
  EXPECT_EQ(Results(), nullptr);
  EXPECT_EQ(state_.ResultsAvailable, 0);
  scripted_.ExpectMessage("Project has not been analysed.");
  MenuEntry(window_, "mnuResults").trigger();
}

TEST_F(ResultsTest, TheRunDrawsTheWholeTheoreticPlotAtTheGraphsLaidOutSize) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  const draw::DisplayList& plot = results->picGraph->displayList();
  ASSERT_FALSE(plot.items.empty());
  // Drawn while the window was hidden, at the size of its twips layout.
  EXPECT_EQ(plot.width, 12945);
  EXPECT_EQ(plot.height, 5130);
  const AnalysisSession& session = window_.analysis();
  // The first point of the whole line lies at the data area's left edge.
  EXPECT_EQ((*session.GraphPointX)[1], 1020);
  // Points run from 1 to AnalysisPointCount, so this is the last one. A height other than 0 shows
  // that the drawing reached the end of the line.
  EXPECT_NE((*session.GraphPointY)[session.table->AnalysisPointCount], 0);
  // The whole line is the theoretic pipeline's print image; the optimized one has none yet.
  EXPECT_EQ(session.picPrintNew, plot);
  EXPECT_TRUE(session.picPrintOptimized.items.empty());
  // No gradeline ticked: no captions.
  EXPECT_TRUE(results->lblKValue->text().isEmpty());
  EXPECT_TRUE(results->lblFlow->text().isEmpty());
}

// Follows redraws made from the begin and end lists. They change the plot on show but leave the
// whole-line print image alone, so printing does not depend on the stretch last viewed.
TEST_F(ResultsTest, TheRedrawRequestsDrawTheListsStretchWithTheTickedGradelines) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  // A copy, not a reference, so that the session's image can be compared later with what it was
  // before the redraws.
  const draw::DisplayList wholeLine = window_.analysis().picPrintNew;
  const DrawingCounter plots(*results->picGraph);
  results->chkHydraulic->click();
  EXPECT_EQ(window_.analysis().GraphFromLists, 1);
  // A stretch of the lists keeps the whole-line print image.
  EXPECT_NE(results->picGraph->displayList(), wholeLine);
  EXPECT_EQ(window_.analysis().picPrintNew, wholeLine);
  EXPECT_TRUE(results->lblKValue->text().startsWith(QStringLiteral("Absolute roughness: ")));
  EXPECT_TRUE(results->lblFlow->text().startsWith(QStringLiteral("Flow rate: ")));
  // List indexes start at 0 and points at 1: index 2 is point 3. That is why GraphPointX[3] is
  // expected at 1020, the left edge of the data area, once the stretch is drawn.
  results->comBegin->setCurrentIndex(2);
  results->comEnd->setCurrentIndex(5);
  results->sscView->click();
  EXPECT_EQ((*window_.analysis().GraphPointX)[3], 1020);
  const draw::DisplayList withoutStatic = results->picGraph->displayList();
  results->chkStatic->click();
  EXPECT_NE(results->picGraph->displayList(), withoutStatic);
  // Each request drew the plot once.
  EXPECT_EQ(plots.count(), 3);
  // A reversed stretch is refused and the plot on show stays.
  const draw::DisplayList shown = results->picGraph->displayList();
  // Begin at index 5 and end at index 2 make the stretch run backwards. The refusal comes when
  // View is pressed, not while the lists are being set.
  results->comBegin->setCurrentIndex(5);
  results->comEnd->setCurrentIndex(2);
  scripted_.ExpectMessage("The begin distance should be less than the end distance !");
  results->sscView->click();
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR ERROR !");
  EXPECT_EQ(results->picGraph->displayList(), shown);
}

// One page of the plot on show per copy, numbered 1; the counter is 0 again afterwards.
TEST_F(ResultsTest, PrintViewPrintsThePlotOncePerCopy) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  // The click is passed as a callable, so the shared cases can press the button themselves once
  // they have scripted what it will meet.
  CheckPrintViewCases(
      scripted_, window_.printing().PageNumber(), [results] { results->sscPrintView->click(); },
      "Could not print the Profile Plot !");
}

TEST_F(ResultsTest, TheGraphsShowTheCrossPointer) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  for (GraphWidget* graph : {results->picGraph, results->picSystemCurve, results->picCost}) {
    emit graph->pointerMoved(300, 300, Qt::NoButton);
    // back() on an empty vector is undefined, so an empty record has to end the test here.
    ASSERT_FALSE(scripted_.pointer_changes().empty());
    EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Cross)
        << graph->objectName().toStdString();
  }
}

TEST_F(ResultsTest, TheCurveReadoutIsOutOfRangeWhileNoCurvesAreDrawn) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  // Cleared first, so the texts found below must have been written by the pointer move. This run
  // has no economic stage and therefore no curves to read from.
  results->lblQ->clear();
  results->lblH->clear();
  emit results->picSystemCurve->pointerMoved(2000, 2000, Qt::NoButton);
  EXPECT_EQ(results->lblQ->text(), QStringLiteral("Out of range"));
  EXPECT_EQ(results->lblH->text(), QStringLiteral("Out of range"));
}

TEST_F(ResultsTest, ARightClickCopiesAGraphAndSaysWhichOnly) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  // Pairs each graph's mouse handler with its message. The handlers are called directly with the
  // button, which needs no visible page and no real pointer.
  const std::vector<std::pair<std::function<void(Qt::MouseButton)>, const char*>> graphs = {
      {[results](Qt::MouseButton b) { results->picGraph_MouseDown(b); },
       "The profile plot was copied to the clipboard"},
      {[results](Qt::MouseButton b) { results->picMoveGraph_MouseDown(b); },
       "The plot was copied to the clipboard"},
      {[results](Qt::MouseButton b) { results->picSystemCurve_MouseDown(b); },
       "The system and pump curve graph was copied to the clipboard"},
      {[results](Qt::MouseButton b) { results->picCost_MouseDown(b); },
       "The economic comparison graph was copied to the clipboard"},
  };
  for (const auto& [press, message] : graphs) {
    // The left button comes before the message is expected. If it copied anything, the totals
    // after the loop would exceed one message and one picture for each graph.
    press(Qt::LeftButton);
    scripted_.ExpectMessage(message);
    press(Qt::RightButton);
    EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Information) << message;
    EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
  }
  EXPECT_EQ(scripted_.messages().size(), graphs.size());
  // The first picture is the profile plot: 12945 by 5130 twips at 15 to the pixel is 863 by 342
  // pixels.
  ASSERT_EQ(scripted_.clipboard_pictures().size(), graphs.size());
  // The plot at 15 twips a pixel.
  EXPECT_EQ(scripted_.clipboard_pictures().front().size(), QSize(863, 342));
  EXPECT_EQ(scripted_.clipboard_clears(), 4);
}

// Takes the optimisation through its stages: the press computes the table and fills grid and
// comments at once, the panel's bar then runs to its end, and Continue alone opens the optimized
// tabs and draws the plot.
TEST_F(ResultsTest, TwoOptimisationsWithTheirPanelTimerAndContinue) {
  Open();
  AnalyseAndContinue();
  frmResults* results = Results();
  const AnalysisSession& session = window_.analysis();

  results->sscOptimize->click();
  EXPECT_TRUE(results->sspOp->isVisibleTo(results));
  EXPECT_EQ(results->sspOp->geometry(),
            QRect(TwipsToPixels(60), TwipsToPixels(60), TwipsToPixels(13000), TwipsToPixels(5190)));
  EXPECT_TRUE(results->tmrOptimize.isActive());
  EXPECT_EQ(results->OptimizeElapsed, 0);
  EXPECT_EQ(state_.OptimizedResultsAvailable, 1);
  EXPECT_EQ(
      results->msgResultsOptimize->Grid(),
      ResultsGridText(*session.optimized, session.si->DistanceFactor, session.si->LevelFactor));
  EXPECT_NE(results->msgResultsOptimize->Grid(), results->msgResultsNew->Grid())
      << "valves were discarded";
  const QString comments = results->rtbCommentsOptimize->toPlainText();
  EXPECT_TRUE(comments.startsWith(QStringLiteral("OPTIMIZATION ANALYSIS")));
  // The comments quote the data windows' texts.
  EXPECT_TRUE(comments.contains(
      QStringLiteral("The specified maximum allowable differential pressure is 30 kPa.")));
  EXPECT_TRUE(comments.contains(QStringLiteral("The user specified filling rate is 0.3 m/s.")));
  EXPECT_EQ(results->lstCommentsOptimize->count(), comments.split(u'\n').size());
  EXPECT_TRUE(std::filesystem::exists(Path("TempO1.rtf")));
  // The optimized tabs wait for Continue.
  EXPECT_FALSE(results->sstCalculatedResults->isTabEnabled(1));
  EXPECT_FALSE(results->optOptimized->isEnabled());

  // Twenty ticks of 5 fill the bar to 100. Continue is checked before each tick, so it must still
  // be disabled at 95 and be enabled by the twentieth. The handler is called directly, so the test
  // does not wait for the timer.
  for (int tick = 1; tick <= 20; ++tick) {
    EXPECT_FALSE(results->sscContinueOptimize->isEnabled()) << tick;
    results->tmrOptimize_Timer();
    EXPECT_EQ(results->proOptimize->value(), 5 * tick);
  }
  EXPECT_TRUE(results->sscContinueOptimize->isEnabled());
  EXPECT_FALSE(results->tmrOptimize.isActive());

  // Created after the press and the ticks, so the count of 1 belongs to Continue alone.
  const DrawingCounter plots(*results->picGraph);
  results->sscContinueOptimize->click();
  EXPECT_EQ(plots.count(), 1);
  EXPECT_EQ(results->picGraph->displayList(), session.picPrintOptimized);
  EXPECT_FALSE(results->sspOp->isVisibleTo(results));
  EXPECT_TRUE(results->optOptimized->isEnabled());
  EXPECT_TRUE(results->optOptimized->isChecked());
  EXPECT_TRUE(results->sstCalculatedResults->isTabEnabled(1));
  EXPECT_TRUE(results->sstComments->isTabEnabled(1));
  EXPECT_EQ(Items(results->comBegin), DistanceListItems(*session.optimized, 1).items);

  // Each further press starts from the table before and waits for its own bar as the first did;
  // Continue shows the optimized pipeline again although it is already the one selected.
  for (int run = 2; run <= 3; ++run) {
    results->sscOptimize->click();
    // The press does not reset the bar: it still shows 100 from the run before, and the first tick
    // takes it to 5. Continue has to be disabled all the same, although the bar looks full.
    EXPECT_EQ(results->proOptimize->value(), 100) << "until the first tick";
    for (int tick = 1; tick <= 20; ++tick) {
      EXPECT_FALSE(results->sscContinueOptimize->isEnabled()) << "run " << run << ", tick " << tick;
      results->tmrOptimize_Timer();
      EXPECT_EQ(results->proOptimize->value(), 5 * tick);
    }
    EXPECT_TRUE(results->sscContinueOptimize->isEnabled()) << "run " << run;
    EXPECT_TRUE(results->rtbCommentsOptimize->toPlainText().startsWith(
        QStringLiteral("OPTIMIZATION ANALYSIS")))
        << "the lines do not accumulate";
    results->sscContinueOptimize->click();
    // The optimized plot drawn again, from the table just optimized.
    EXPECT_EQ(plots.count(), run);
    EXPECT_FALSE(Blank(results->picGraph));
    EXPECT_EQ(results->picGraph->displayList(), session.picPrintOptimized);
  }

  // The optimized grid now exports.
  scripted_.QueueSaveFile(Path("optimized.csv").string());
  scripted_.ExpectMessage("The calculated optimized pipeline results were successfully exported.");
  results->sscExportOptimizeToFile->click();
  EXPECT_TRUE(std::filesystem::exists(Path("optimized.csv")));
}

// Runs the two example projects in turn with the economic stage and accepts messages only if they
// are informative, so an error or a question on the way fails the test.
TEST_F(ResultsTest, BothExamplesOpenAndAnalyseWithoutARefusal) {
  struct Case {
    const char* file;
    bool pumping;
  };
  for (const Case c : {Case{"Pumping example.qla", true}, Case{"Gravitation example.qla", false}}) {
    Open(Example(c.file).string());
    // The scripted messages pile up over both passes. The mark is taken after the open, so the
    // loop below looks only at what this project's run and Continue have raised.
    const std::size_t before = scripted_.messages().size();
    if (!c.pumping) {
      // The gradeline's comment on the flow the line can carry.
      scripted_.QueueAnswer(MessageAnswer::Ok);
    }
    AnalyseAndContinue(true, true, true);
    frmResults* results = Results();
    ASSERT_NE(results, nullptr) << c.file;
    EXPECT_TRUE(results->IsShown()) << c.file;
    for (std::size_t i = before; i < scripted_.messages().size(); ++i) {
      EXPECT_EQ(scripted_.messages()[i].icon, MessageIcon::Information) << c.file;
    }
    EXPECT_TRUE(results->sstResults->isTabEnabled(3)) << c.file << ": the curves meet";
    EXPECT_EQ(results->sstEconomics->isTabEnabled(1), c.pumping) << c.file;
    EXPECT_GT(results->msgResultsNew->Grid().rowCount(), 20) << c.file;
    // The second project is then opened with no results marked as available from the first.
    state_.ResultsAvailable = 0;
  }
}

// An open that opens nothing gives the project back with its results on show; a file that
// opens discards them.
TEST_F(ResultsTest, AnOpenThatOpensNothingKeepsTheResultsOnShow) {
  // Two opens meet the same set of results. The first must leave the window loaded, on show and
  // the flag at 1, so that the discard seen after the second is the work of that open alone.
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  ASSERT_TRUE(Results()->IsShown());

  // The run stored the project: Open has nothing to ask about.
  scripted_.QueueOpenFile("");
  MenuEntry(window_, "mnuOpen").trigger();
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->IsShown());
  EXPECT_EQ(state_.ResultsAvailable, 1);

  scripted_.QueueOpenFile(Path("project.qla").string());
  MenuEntry(window_, "mnuOpen").trigger();
  // Null means unloaded: the old results are gone with their window, and the general data of the
  // opened project take its place.
  EXPECT_EQ(Results(), nullptr);
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_TRUE(Shown(ProjectWindow::General));
}

TEST_F(ResultsTest, TheRunsOwnSaveLeavesNoChangesToAskAbout) {
  Open();
  TypeInto(window_.General(), ProjectWindow::General, "txtDesigner", "Typed before the run");
  // Proves that the typing counted as a change. Without it the last expectation would also hold if
  // the text had never reached the project.
  ASSERT_TRUE(HoldsUnsavedChanges(state_));
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  EXPECT_FALSE(HoldsUnsavedChanges(state_)) << "the run stored what was typed";
}

}  // namespace
}  // namespace qkiro::testing
