// The results window: its tabs and navigation, its load, what an analysis run does to it, and the
// pointer presses on its pictures. The tabs are built and filled in frmresults_*.cpp.
#include "app/results/frmresults.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/common/command_button.h"
#include "app/common/fonts.h"
#include "app/common/hints.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"
#include "core/results/results_window_state.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// Used twice: passed to the base class by the constructor and applied again by Form_Load.
constexpr int kWidthTwips = 13335;
constexpr int kHeightTwips = 8265;

void SetEnabled(QTabWidget* tabs, int tab, TabChange change) {
  // Keep is a third answer beside on and off: the tab stays as an earlier step, such as
  // PrepareForRun, left it.
  if (change == TabChange::Keep) return;
  tabs->setTabEnabled(tab, change == TabChange::Enable);
}

}  // namespace

// The order of the body matters. The four tabs create the controls that CreateNavigation connects
// and Form_Load resets, so both must come after them.
frmResults::frmResults(ResultsHost& host)
    : ProjectForm(host.mdiArea(), QStringLiteral("frmResults"), QStringLiteral("  RESULTS"),
                  kWidthTwips, kHeightTwips),
      host_(host),
      session_(host.analysis()),
      drawings_(host.CreateResultsDrawings()) {
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8));
  // The tabs end above the navigation buttons, so that no control hides under them.
  sstResults = Tabs(this, "sstResults", 0, 40, 13155, 7130);
  // The order of these calls fixes the tab numbers: Economics is page 3, the number PrepareForRun
  // and ShowRun use.
  CreatePlotTab(AddPage(sstResults, "Profile Plot"));
  CreateResultsTab(AddPage(sstResults, "Calculated Results"));
  CreateCommentsTab(AddPage(sstResults, "Comments"));
  CreateEconomicsTab(AddPage(sstResults, "Economics"));
  CreateNavigation();
  // Only the interval and the handler are set here; the timer is not started.
  tmrOptimize.setInterval(OptimizeTimerInterval);
  connect(&tmrOptimize, &QTimer::timeout, this, &frmResults::tmrOptimize_Timer);
  Form_Load();
}

frmResults::~frmResults() = default;

void frmResults::CreateNavigation() {
  // The top of 7200 lies just under the tabs, which end at 40 + 7130 = 7170. The right edge, 8160
  // + 4995 = 13155, meets that of the tabs.
  Frame2 = Frame(this, "Frame2", "", 8160, 7200, 4995, 615);
  Frame2->setFlat(true);
  // The selector names this one box, so the border goes from the frame alone and the buttons
  // inside keep theirs.
  Frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { border: 0px; }"));
  sscProject = Button(Frame2, "sscProject", "&General Data", "Go to General Data Screen", 60, 150,
                      1455, 375);
  sscProfile = Button(Frame2, "sscProfile", "&Profile Data", "Go to Profile Data Screen", 1575, 150,
                      1455, 375);
  sscEconomics = Button(Frame2, "sscEconomics", "&Economic Data", "Go to Economic Data Screen",
                        3090, 150, 1455, 375);
  sscHelp = Control(new QToolButton(Frame2), "sscHelp", QString(), 4560, 150, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);
  sscHelp->setIconSize(QSize(16, 16));
  Frame2->raise();
  connect(sscProject, &QPushButton::clicked, this, &frmResults::sscProject_Click);
  connect(sscProfile, &QPushButton::clicked, this, &frmResults::sscProfile_Click);
  connect(sscEconomics, &QPushButton::clicked, this, &frmResults::sscEconomics_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmResults::sscHelp_Click);
  // Each control is dereferenced in the loop, so all of them, those of the tabs included, must
  // exist by now. The list type is spelled out because the pointers have different classes.
  for (QWidget* control : std::initializer_list<QWidget*>{
           this, fraPlot, fraNew, Frame1, Frame7, sscContinueOptimize, sscPrintView, sscView,
           sspDetails, sspOptimize, sstResults, picMoveGraph}) {
    DefaultPointerOnMove(*control, host_.platform().pointer);
  }
  // The graphs show the cross pointer; the close-up plot does not.
  for (GraphWidget* graph : {picGraph, picSystemCurve, picCost}) {
    connect(graph, &GraphWidget::pointerMoved, this,
            [this] { host_.platform().pointer.Set(PointerShape::Cross); });
  }
  // This is a second connection to the same signal. Qt calls them in the order they were made, so
  // a move over this graph first sets the cross pointer and then updates the readout.
  connect(picSystemCurve, &GraphWidget::pointerMoved, this,
          [this](double x, double y) { picSystemCurve_MouseMove(x, y); });
}

// ---- Load and the run

void frmResults::Form_Load() {
  SetWidthTwips(kWidthTwips);
  SetHeightTwips(kHeightTwips);
  frame()->move(0, 0);
  sspDetails->hide();
  for (QRadioButton* option : {optDown, optUP}) {
    // Qt does not let the checked button of an exclusive group be unchecked on its own.
    // Exclusivity is therefore lifted while the button is cleared and put back afterwards, which
    // leaves both sides off.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->setEnabled(false);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           sscCombine, sscMove, sscDelete, hscMoveDistance, lblMove, lblMoveDistance}) {
    control->setEnabled(false);
  }
  sspCombine->hide();
  // The session outlives this window, which is built anew for a run, so the selected points and
  // graph coordinates of an earlier window have to be reset here.
  session_.SelectedPoint = 1;
  session_.SelectedPointOptimized = 1;
  session_.GraphPointX->fill(0);
  session_.GraphPointY->fill(0);
}

// Must run before ShowRun. That method mostly switches things on, so whatever the run did not
// produce stays disabled because it was disabled here.
void frmResults::PrepareForRun(bool sewage) {
  for (QTabWidget* tabs : {sstCalculatedResults, sstComments}) {
    tabs->setTabEnabled(0, false);
    tabs->setTabEnabled(1, false);
  }
  sstResults->setTabEnabled(3, false);
  optOptimized->setEnabled(false);
  optNew->setEnabled(false);
  lstCommentsNew->clear();
  lstCommentsOptimize->clear();
  SetResultsPictures(sewage);
}

// ResultsWindowStatesAfterRun decides what may be shown and this method carries it out. The
// theoretic part and the economic part are tested separately, so one can be filled without the
// other.
void frmResults::ShowRun(const AnalysisRunResult& run) {
  const ResultsWindowStates states = ResultsWindowStatesAfterRun(run);
  if (states.theoreticTabs) {
    for (QTabWidget* tabs : {sstCalculatedResults, sstComments}) {
      // Only page 0, the theoretic pipeline, is enabled. Page 1 stays as PrepareForRun left it,
      // and going to page 0 keeps the user off a disabled page.
      tabs->setTabEnabled(0, true);
      tabs->setCurrentIndex(0);
    }
    optNew->setEnabled(states.optNewEnabled);
  }
  if (states.fillTheoretic) {
    FillResultsGrid();
    FillDistanceLists();
    DrawNewGraph();
    const bool sewage = states.sewageLegend;
    // The legend shows the plot's own valve symbols, made smaller where they do not fit.
    const auto legend = [](QLabel* holder, draw::PictureId id) {
      const QPixmap picture = QPixmap::fromImage(GraphPicture(id));
      // Both sides must fit, and a picture that fits is never enlarged. A 30 by 15 picture in a 20
      // by 20 holder is too wide, so it is scaled by 20/30 to 20 by 10.
      const bool fits = picture.width() <= holder->width() && picture.height() <= holder->height();
      holder->setPixmap(
          fits ? picture
               : picture.scaled(holder->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    legend(imgAirvalve, sewage ? draw::PictureId::ValveSewage : draw::PictureId::ValveWater);
    legend(imgAirValveSmallOrifice, sewage ? draw::PictureId::ValveSewageSmallOrifice
                                           : draw::PictureId::ValveWaterSmallOrifice);
    lblAnalysesNew->setText(QString::fromStdString(states.lblAnalysesNew));
    ShowComments(lstCommentsNew, rtbCommentsNew, session_.NewCommentsShown());
  }
  // Empty when the run has no economic outcome; the Economics tab then stays disabled from
  // PrepareForRun.
  if (run.economic) {
    // The grid and captions are filled whenever there is an assessment, even if showEconomic is
    // false and the graphs are left undrawn.
    ShowEconomicResults(run.economic->assessment);
    sstResults->setTabEnabled(3, states.economicsTab);
    if (states.showEconomic) {
      drawings_->DrawEconomicComparison(host_.state(), *picCost);
      ShowEscalationRates();
      ShowEconomicParameters();
      // The system curve and the duty point grid go together: either both are renewed or neither
      // is.
      if (states.showDutyPoints) {
        drawings_->DrawSystemCurveGraph(host_.state(), *picSystemCurve);
        ShowDutyPoints();
      }
      // Unlike the outer tab, which takes a plain yes or no, these inner pages can also be left as
      // they are.
      SetEnabled(sstEconomics, 0, states.economicsPage);
      SetEnabled(sstEconomics, 1, states.pumpCurvePage);
    }
  }
}

void frmResults::sscProject_Click() {
  // The other window comes up first and this one hides after it; the next two handlers keep the
  // same order.
  host_.ShowAtTopLeft(ProjectWindow::General);
  HideForm();
}

void frmResults::sscProfile_Click() {
  host_.ShowAtTopLeft(ProjectWindow::Profile);
  HideForm();
}

void frmResults::sscEconomics_Click() {
  host_.ShowAtTopLeft(ProjectWindow::Economic);
  HideForm();
}

void frmResults::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kResults); }

// Turns presses on the pictures into calls of their handlers. It sees only widgets that had the
// filter installed, as CreateEconomicsTab does for picCost and picSystemCurve.
bool frmResults::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (watched == picGraph) picGraph_MouseDown(button);
    if (watched == picMoveGraph) picMoveGraph_MouseDown(button);
    if (watched == picSystemCurve) picSystemCurve_MouseDown(button);
    if (watched == picCost) picCost_MouseDown(button);
  }
  // The press is passed on after its handler has run, so the base class decides whether the
  // picture itself still receives it.
  return ProjectForm::eventFilter(watched, event);
}

}  // namespace qkiro
