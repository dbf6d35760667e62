// The summary of the analysis window after a complete run: a row for each analysis, ticked one
// at a time by the timer, then Continue to the results window.
#include <QLabel>
#include <QPushButton>

#include "app/common/covering_panel.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/project_form.h"
#include "app/results/frmanalyse.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "core/model/project_state.h"

namespace qkiro {
namespace {

// The summary's captions: dark blue and bold, marks shown to the user, not choices: they take
// no clicks and no focus.
template <typename Box>
Box* SummaryLook(Box* box) {
  CaptionColoured(Bold(box), draw::DarkBlue);
  // The box stays enabled, so it is not drawn greyed as a disabled one would be; presses fall
  // through to the panel beneath, and only code changes its mark.
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace

// The third state serves as the mark of an analysis that was not run, so it looks different from
// the full tick of a plain row.
NotRunBox::NotRunBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  setTristate(true);
}

// Partially checked is the mark and unchecked means the timer has not reached the row yet; the
// full tick is not used by this method.
void NotRunBox::SetMarked(bool marked) {
  setCheckState(marked ? Qt::PartiallyChecked : Qt::Unchecked);
}

// Builds the panel once and leaves it hidden. Both boxes of every row are created here at the same
// place, and ShowSummary later picks the one of each pair that is seen.
void frmAnalyse::CreateSummary() {
  sspAnalyses = ThinPanel(this, "sspAnalyses", 60, 60, 3735, 4515);

  Label1 = Coloured(Named(Label(sspAnalyses, "The project was successfully analysed for:", 413,
                                120, 3015, 795),
                          "Label1"),
                    draw::Red);
  Label1->setFont(DesignFont(QStringLiteral("Bookman Old Style"), 12));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Line1 = Background(Control(new QFrame(sspAnalyses), "Line1", QString(), 60, 960, 3600, 15),
                     draw::Red);

  // The first two fields point at the window's own members, so the loop can store each new box in
  // the right one.
  struct Row {
    QCheckBox** plain;
    NotRunBox** notRun;
    const char* plainName;
    const char* notRunName;
    const char* caption;
    int top;
    int notRunTop;
  };
  // The order has to match PlainRow and NotRunRow, which number the same analyses from 1. A row
  // has two tops because its boxes may sit at different heights: for filling they are 2760 and
  // 2796.
  const Row rows[] = {
      {&chkNPB, &sscNPB, "chkNPB", "sscNPB", "New pipeline burst", 1020, 1020},
      {&chkNPD, &sscNPD, "chkNPD", "sscNPD", "New pipeline drain", 1464, 1464},
      {&chkEPB, &sscEPB, "chkEPB", "sscEPB", "Existing pipeline burst", 1908, 1908},
      {&chkEPD, &sscEPD, "chkEPD", "sscEPD", "Existing pipeline drain", 2352, 2352},
      {&chkEPF, &sscEPF, "chkEPF", "sscEPF", "Existing pipeline filling", 2760, 2796},
      {&chkE, &sscE, "chkE", "sscE", "Economic assessment", 3240, 3240},
  };
  for (const Row& row : rows) {
    const QString caption = QString::fromUtf8(row.caption);
    QCheckBox* plain = SummaryLook(CheckBox(sspAnalyses, row.plainName, QStringLiteral(" ") + caption,
                                            QString(), 240, row.top, 3135, 375));
    plain->hide();
    *row.plain = plain;
    NotRunBox* notRun =
        SummaryLook(Control(new NotRunBox(QStringLiteral("  ") + caption, sspAnalyses),
                            row.notRunName, QString(), 240, row.notRunTop, 3135, 315));
    notRun->hide();
    *row.notRun = notRun;
  }

  sscContinue = Coloured(Bold(Button(sspAnalyses, "sscContinue", "&Continue", "Continue", 1080,
                                     3720, 1755, 435)),
                         draw::Red);
  // Stays disabled until the tick that reports the end of the marking.
  sscContinue->setEnabled(false);
  connect(sscContinue, &QPushButton::clicked, this, &frmAnalyse::sscContinue_Click);
  sspAnalyses->hide();
  KeepCoveredFromKeys(*sspAnalyses);
}

// Rows count from 1: k = 1 gives chkNPB and k = 6 gives chkE. Any other number gives null, but the
// callers here use the result untested, so they must pass a valid row.
QCheckBox* frmAnalyse::PlainRow(int k) const {
  const std::array<QCheckBox*, AnalysisKindCount> rows{chkNPB, chkNPD, chkEPB,
                                                       chkEPD, chkEPF, chkE};
  return k >= 1 && k <= AnalysisKindCount ? rows[static_cast<std::size_t>(k - 1)] : nullptr;
}

NotRunBox* frmAnalyse::NotRunRow(int k) const {
  const std::array<NotRunBox*, AnalysisKindCount> rows{sscNPB, sscNPD, sscEPB,
                                                       sscEPD, sscEPF, sscE};
  return k >= 1 && k <= AnalysisKindCount ? rows[static_cast<std::size_t>(k - 1)] : nullptr;
}

// Keeps a copy of the ticks, because the timer needs them long after this call returns. A true
// entry shows the plain box of its row, a false one the not-run box.
void frmAnalyse::ShowSummary(const AnalysisTicks& rows) {
  summaryRows_ = rows;
  for (int k = 1; k <= AnalysisKindCount; ++k) {
    const bool plain = rows[static_cast<std::size_t>(k - 1)];
    PlainRow(k)->setVisible(plain);
    NotRunRow(k)->setVisible(!plain);
  }
  sspAnalyses->show();
  sspAnalyses->raise();
  // Counter and stage are set before the timer starts, so the first tick already finds the summary
  // at step 1.
  StepCounter = 1;
  stage_ = Stage::Summary;
  tmrAnalyses.start();
}

void frmAnalyse::tmrAnalyses_Timer() {
  const SummaryTick tick = TickAnalysisSummary(StepCounter, summaryRows_);
  // Row 0 means that this tick marks nothing; without the test, PlainRow or NotRunRow would return
  // null and be used.
  if (tick.row != 0) {
    if (tick.plainRow) {
      PlainRow(tick.row)->setChecked(true);
    } else {
      NotRunRow(tick.row)->SetMarked(true);
    }
  }
  if (tick.continueReady) {
    tmrAnalyses.stop();
    // Enabling has to come before setFocus, since Qt gives no focus to a disabled button.
    sscContinue->setEnabled(true);
    sscContinue->setFocus();
    stage_ = Stage::Ready;
  }
}

void frmAnalyse::sscContinue_Click() {
  // Ready is set only by the last tick, so an earlier call cannot mark results as available.
  if (stage_ != Stage::Ready) return;
  host_.state().ResultsAvailable = 1;
  sspAnalyses->hide();
  hide();
  // The results window may not be loaded; then nothing is shown, yet this window still closes as
  // accepted.
  if (ProjectForm* results = host_.ResultsWindowIfLoaded()) results->ShowForm();
  Unload(QDialog::Accepted);
}

}  // namespace qkiro
