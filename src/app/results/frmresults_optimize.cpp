// The optimisation panel of the results window: Optimize, the panel's progress over the plot,
// and Continue to the optimized pipeline.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/common/covering_panel.h"
#include "app/common/twips.h"
#include "app/results/frmresults.h"
#include "app/results/optimize_call.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"
#include "core/results/result_panels.h"

namespace qkiro {
namespace {

// The optimisation panel covers the plot, which ends above the frames of the tab.
constexpr int kOptimizePanelHeight = 5190;

}  // namespace

void frmResults::CreateOptimizePanel(QWidget* page) {
  // Hidden until Optimize, which places it.
  sspOp = ThinPanel(page, "sspOp", 0, 0, 0, 0);
  sspOp->hide();
  sspOptimize = Control(new QFrame(sspOp), "sspOptimize", QString(), 3240, 600, 6255, 3975);
  sspOptimize->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  proOptimize =
      Control(new QProgressBar(sspOptimize), "proOptimize", QString(), 1200, 240, 3735, 495);
  proOptimize->setRange(0, 100);
  proOptimize->setValue(0);
  proOptimize->setTextVisible(false);
  const char* steps[] = {
      "1. Identify air valves which are in close proximity which can be combined.",
      "2. Discarding of air valves where buoancy of air bubble and/or flow velocity is "
      "sufficient to transport to next air valve position.",
      "3. Identify air valves where no significant negative pressure will be generated during "
      "vacuum conditions.",
      "4. Identify air valves which have insignificant intake requirements during a burst.",
  };
  const int tops[] = {960, 1560, 2160, 2760};
  for (std::size_t i = 0; i < lblOptimize.size(); ++i) {
    lblOptimize[i] = Named(Label(sspOptimize, steps[i], 240, tops[i], 5775, 495),
                           QStringLiteral("lblOptimize(%1)").arg(i));
    lblOptimize[i]->setWordWrap(true);
  }
  sscContinueOptimize = Button(sspOptimize, "sscContinueOptimize", "&Continue",
                               "Click to view the optimized system", 2520, 3360, 1515, 345);
  sscContinueOptimize->setEnabled(false);
  connect(sscContinueOptimize, &QPushButton::clicked, this, &frmResults::sscContinueOptimize_Click);
  // The panel holds the keys until Continue: Enter and Esc never reach Optimize below it.
  HoldKeysWhileShown(*sspOp, *sscContinueOptimize);
}

void frmResults::sscOptimize_Click() {
  // Over the plot, leaving the frames below it in view.
  PlaceInTwips(sspOp, 60, 60, 13000, kOptimizePanelHeight);
  // Every run waits for its own bar: Continue left usable by the run before would take an
  // Enter before the bar is full.
  sscContinueOptimize->setEnabled(false);
  sspOp->show();
  sspOp->raise();
  OptimizeElapsed = 0;
  tmrOptimize.start();
  if (!OptimizeAirValvePositions()) {
    tmrOptimize.stop();
    sspOp->hide();
  }
}

bool frmResults::OptimizeAirValvePositions() {
  const OptimizationResult result = RunOptimisation(host_);
  for (const Notice& notice : result.notices) host_.ShowNotice(notice);
  if (!result.ok()) {
    // Nothing was changed; the panel goes away again.
    host_.ShowNotice(OptimizationFailedNotice());
    return false;
  }
  FillOptimizedResultsGrid();
  ShowComments(lstCommentsOptimize, rtbCommentsOptimize, session_.optimizedComments);
  return true;
}

void frmResults::tmrOptimize_Timer() {
  const OptimizeTick tick = TickOptimizeProgress(OptimizeElapsed);
  proOptimize->setValue(tick.barValue);
  if (proOptimize->value() == 100) {
    tmrOptimize.stop();
    sscContinueOptimize->setEnabled(true);
    // The panel held the focus itself while Continue waited.
    if (sspOp->hasFocus()) sscContinueOptimize->setFocus(Qt::OtherFocusReason);
  }
}

void frmResults::sscContinueOptimize_Click() {
  optOptimized->setEnabled(true);
  sstCalculatedResults->setTabEnabled(1, true);
  sstComments->setTabEnabled(1, true);
  sspOp->hide();
  // The choice step runs even when the optimized pipeline is already the one selected, so the
  // lists and the plot always show the table just optimized.
  if (optOptimized->isChecked()) {
    optOptimized_Click();
  } else {
    optOptimized->setChecked(true);
  }
}

}  // namespace qkiro
