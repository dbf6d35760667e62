// The analysis window: the choice of the analyses, the run from Analyse, Cancel and the close
// box. The summary after a run is in frmanalyse_summary.cpp.
#include "app/results/frmanalyse.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "app/common/command_button.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "app/results/analysis_procedure.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr int kTickMilliseconds = 100;

}  // namespace

frmAnalyse::frmAnalyse(QWidget& parent, ResultsHost& host) : QDialog(&parent), host_(host) {
  setObjectName(QStringLiteral("frmAnalyse"));
  setWindowTitle(QStringLiteral("  ANALYSES"));
  setModal(true);
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8));
  setFixedSize(TwipsToPixels(3840), TwipsToPixels(4620));
  CreateChoice();
  CreateSummary();
  tmrAnalyses.setInterval(kTickMilliseconds);
  connect(&tmrAnalyses, &QTimer::timeout, this, &frmAnalyse::tmrAnalyses_Timer);
  Form_Load();
}

frmAnalyse::~frmAnalyse() = default;

void frmAnalyse::CreateChoice() {
  Frame1 = Frame(this, "Frame1", "Select analyses to be performed", 240, 240, 3015, 3735);

  Frame4 = Hint(Frame(Frame1, "Frame4", "New pipeline", 300, 360, 2415, 1035),
                "Analyse a new pipeline");
  chkNBurst = CheckBox(Frame4, "chkNBurst", "Burst Analysis", "Select to include burst analysis",
                       240, 300, 2055, 315);
  chkNDrain = CheckBox(Frame4, "chkNDrain", "Draining Analysis",
                       "Select to include drain analysis", 240, 660, 2055, 315);

  Frame2 = Hint(Frame(Frame1, "Frame2", "Existing pipeline", 300, 1560, 2415, 1515),
                "Analyse an existing pipeline");
  chkEBurst =
      CheckBox(Frame2, "chkEBurst", "Burst Analysis",
               "Select to include burst analysis on an existing pipeline", 240, 360, 2055, 315);
  chkEDrain =
      CheckBox(Frame2, "chkEDrain", "Draining Analysis",
               "Select to include drain analysis on an existing pipeline", 240, 720, 2055, 315);
  chkEFill =
      CheckBox(Frame2, "chkEFill", "Filling Analysis",
               "Select to include filling analysis on an existing pipeline", 240, 1080, 2055, 315);
  // Nothing enables the existing-pipeline analyses.
  Frame2->setEnabled(false);

  chkEconomic = CheckBox(Frame1, "chkEconomic", "Economic assessment",
                         "Economic assesment analysis", 360, 3240, 2235, 255);
  choices_ = {chkNBurst, chkNDrain, chkEBurst, chkEDrain, chkEFill, chkEconomic};
  // The outer frame's caption is blue; what it holds keeps the window's colours.
  CaptionColoured(Frame1, draw::Blue);
  for (QWidget* inner : std::initializer_list<QWidget*>{Frame4, Frame2, chkEconomic}) {
    WindowCaption(inner);
  }
  chkNBurst->setChecked(true);
  chkNDrain->setChecked(true);

  sscHelp = Control(new QToolButton(this), "sscHelp", "Help", 3360, 180, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);
  sscHelp->setIconSize(QSize(16, 16));
  connect(sscHelp, &QToolButton::clicked, this, &frmAnalyse::sscHelp_Click);

  proBar = Control(new QProgressBar(this), "proBar", QString(), 3420, 1200, 315, 2655);
  proBar->setOrientation(Qt::Vertical);
  proBar->setRange(0, 100);
  proBar->setValue(0);
  proBar->setTextVisible(false);
  proBar->hide();
  // The captions are centred over the bar, so that "100 %" neither runs past the window's edge
  // nor shows beside the summary panel that covers the window later.
  lbl100 = Named(Label(this, "100 %", 3285, 1005, 510, 195), "lbl100");
  lbl100->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  lbl100->hide();
  lbl0 = Named(Label(this, "0 %", 3285, 3855, 510, 195), "lbl0");
  lbl0->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbl0->hide();

  sscCancel = Button(this, "sscCancel", "&Cancel", "Cancel", 300, 4080, 1395, 375);
  sscAnalyse = Button(this, "sscAnalyse", "&Analyse", "Analyse", 1740, 4080, 1395, 375);
  connect(sscCancel, &QPushButton::clicked, this, &frmAnalyse::sscCancel_Click);
  connect(sscAnalyse, &QPushButton::clicked, this, &frmAnalyse::sscAnalyse_Click);
}

AnalysisTicks frmAnalyse::Ticks() const {
  AnalysisTicks ticks{};
  for (std::size_t k = 0; k < choices_.size(); ++k) ticks[k] = choices_[k]->isChecked();
  return ticks;
}

void frmAnalyse::Form_Load() {
  // The window opens on no results: the Analyse command has dropped them, and valve edits on
  // them only on the user's word.
  const ProjectState& state = host_.state();
  chkEconomic->setChecked(false);
  chkEconomic->setEnabled(state.EconomicDataActive != 0);
}

void frmAnalyse::sscAnalyse_Click() {
  if (stage_ != Stage::Choosing) return;
  const AnalysisChoiceOutcome outcome = ChooseAnalyses(Ticks());
  AnalysisSession& session = host_.analysis();
  session.flags = outcome.flags;
  for (int k = 1; k <= AnalysisKindCount; ++k) {
    const bool plain = outcome.plainRow[static_cast<std::size_t>(k - 1)];
    PlainRow(k)->setVisible(plain);
    NotRunRow(k)->setVisible(!plain);
  }
  if (outcome.refusal) {
    host_.ShowNotice(*outcome.refusal);
    return;
  }
  session.NewAnalysesText = outcome.NewAnalysesText;
  proBar->show();
  lbl100->show();
  lbl0->show();
  stage_ = Stage::Running;
  {
    const PointerGuard wait(host_.platform().pointer, PointerShape::Wait);
    RunAnalyses(host_, *this, outcome.choice);
  }
  // A run that could not complete has closed the window; one that did shows its summary.
  if (stage_ == Stage::Running) stage_ = Stage::Summary;
}

void frmAnalyse::ShowProgress(int value) {
  proBar->setValue(value);
  // Painted now: the run goes on inside this click without returning to the event loop.
  proBar->repaint();
}

void frmAnalyse::sscCancel_Click() {
  const ProjectState& state = host_.state();
  Unload();
  if (state.PipelineProjectOpen == 1) host_.ShowAtTopLeft(ProjectWindow::General);
}

void frmAnalyse::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kAnalysis); }

void frmAnalyse::Unload(int result) {
  stage_ = Stage::Closed;
  tmrAnalyses.stop();
  done(result);
}

void frmAnalyse::reject() {
  if (stage_ == Stage::Choosing) sscCancel_Click();
}

void frmAnalyse::closeEvent(QCloseEvent* event) {
  if (stage_ == Stage::Choosing) {
    sscCancel_Click();
    event->accept();
    return;
  }
  if (stage_ == Stage::Closed) {
    event->accept();
    return;
  }
  event->ignore();
}

}  // namespace qkiro
