#include "app/shell/mdiproject.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QVBoxLayout>
#include <optional>
#include <type_traits>

#include "app/common/access_keys.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/results/frmanalyse.h"
#include "app/shell/main_entry_host.h"
#include "app/shell/main_print_host.h"
#include "app/shell/main_results_host.h"
#include "app/shell/project_procedures.h"
#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "platform/platform.h"
#include "platform/user_place.h"

namespace qkiro {
namespace {

// Where a project window is kept; the main window itself has no slot.
std::optional<std::size_t> SlotOf(ProjectWindow window) {
  const auto index = static_cast<int>(window);
  if (index < 0 || index >= ProjectWindowCount) return std::nullopt;
  return static_cast<std::size_t>(index);
}

}  // namespace

MDIProject::MDIProject(Platform& platform, Session& session, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      session_(session),
      state_(session.state),
      refusedKeys_(platform.bell, session.state.SoundOff, *this),
      pastes_(platform),
      printing_(platform, session.state) {
  setObjectName(QStringLiteral("MDIProject"));
  setWindowTitle(QString());

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  sspProject = Named(new QWidget(client), "sspProject");
  sspProject->setFixedHeight(TwipsToPixels(555));
  mdiArea_ = Named(new QMdiArea(client), "mdiArea");
  // A window larger than the area (the results window) is reached by scrolling.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(sspProject);
  layout->addWidget(mdiArea_, 1);
  setCentralWidget(client);

  CreateMenus();
  CreateToolbar();
  CreateStatusBar();
  // The user's place in every window, and the keyboard's one road back to it.
  FollowUserPlace();
  WireHints();
  mdiArea_->viewport()->installEventFilter(this);
  qApp->installEventFilter(new ProjectWindowAccessKeys(this));
  // The window opens with the focus in its client area, so that the start hint stays until the
  // user moves to a control.
  mdiArea_->setFocusPolicy(Qt::StrongFocus);
  mdiArea_->setFocus();
  FitToScreen();
  // A key a question refuses sounds as one a box refuses, while the sound preference is on.
  platform_.messages.SignalRefusedKeys([this] {
    if (state_.SoundOff == 0) platform_.bell.Ring();
  });
  procedures_ = std::make_unique<ProjectProcedures>(*this);
  entryHost_ = std::make_unique<MainEntryHost>(*this);
  resultsHost_ = std::make_unique<MainResultsHost>(*this);
  printHost_ = std::make_unique<MainPrintHost>(*this);

  connect(&clockTimer_, &QTimer::timeout, this, &MDIProject::UpdateStatusClock);
  clockTimer_.start(1000);
  tmrWelcome.setObjectName(QStringLiteral("tmrWelcome"));
  tmrWelcome.setInterval(WelcomeTickMilliseconds);
  connect(&tmrWelcome, &QTimer::timeout, this, &MDIProject::tmrWelcome_Timer);
  MDIForm_Load();
  tmrWelcome.start();
}

// The project windows go first: the data windows use the state and the link to this window.
MDIProject::~MDIProject() {
  platform_.messages.SignalRefusedKeys({});
  for (QPointer<ProjectForm>& form : forms_) delete form.data();
  // A window unloaded but not yet deleted goes too, while the hosts its handlers reach live;
  // the area goes without this window's filter on it.
  mdiArea_->viewport()->removeEventFilter(this);
  delete mdiArea_;
  mdiArea_ = nullptr;
}

EntryHost& MDIProject::entryHost() const { return *entryHost_; }
ResultsHost& MDIProject::resultsHost() const { return *resultsHost_; }

void MDIProject::SetHint(const QString& text) {
  // A text wider than the panel (a refusal's reason) is read whole on the lines it needs, the bar
  // growing while it shows; the hints that fit keep the bar at one line, so following the
  // keyboard never moves the work area or closes a menu on it.
  const QRect room = hintPanel_->contentsRect();
  const QFontMetrics metrics = hintPanel_->fontMetrics();
  const bool wraps = metrics.horizontalAdvance(text) > room.width();
  hintPanel_->setWordWrap(wraps);
  if (wraps) {
    const int lines =
        metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text)
            .height();
    hintPanel_->setFixedHeight(lines + hintPanel_->height() - room.height());
  } else {
    hintPanel_->setMinimumHeight(0);
    hintPanel_->setMaximumHeight(QWIDGETSIZE_MAX);
  }
  hintPanel_->setText(text);
}

QString MDIProject::Hint() const { return hintPanel_->text(); }

// ---- Project windows

template <typename Form>
Form& MDIProject::Load(ProjectWindow window) {
  auto& slot = forms_[static_cast<std::size_t>(window)];
  if (slot == nullptr) {
    if constexpr (std::is_constructible_v<Form, QMdiArea&, EntryHost&>) {
      slot = new Form(*mdiArea_, *entryHost_);
    } else if constexpr (std::is_constructible_v<Form, QMdiArea&, Platform&, ProjectState&,
                                                 RefusedKeySignal&>) {
      slot = new Form(*mdiArea_, platform_, state_, refusedKeys_);
    } else {
      slot = new Form(*mdiArea_);
    }
    const ProjectKind kind =
        window == ProjectWindow::DeepWell ? ProjectKind::DeepWell : ProjectKind::Pipeline;
    connect(slot.data(), &ProjectForm::InputEdited, this, [this, kind] { DataEdited(kind); });
  }
  return static_cast<Form&>(*slot);
}

frmGeneral& MDIProject::General() { return Load<frmGeneral>(ProjectWindow::General); }
frmProfile& MDIProject::Profile() { return Load<frmProfile>(ProjectWindow::Profile); }
frmPG& MDIProject::PG() { return Load<frmPG>(ProjectWindow::Economic); }
frmDeepWell& MDIProject::DeepWell() { return Load<frmDeepWell>(ProjectWindow::DeepWell); }

ProjectForm* MDIProject::DataForm(ProjectWindow window) {
  switch (window) {
    case ProjectWindow::General:
      return &General();
    case ProjectWindow::Profile:
      return &Profile();
    case ProjectWindow::Economic:
      return &PG();
    default:
      return nullptr;
  }
}

ProjectForm* MDIProject::FormIfLoaded(ProjectWindow window) const {
  const std::optional<std::size_t> slot = SlotOf(window);
  return slot ? forms_[*slot].data() : nullptr;
}

void MDIProject::SetForm(ProjectWindow window, ProjectForm* form) {
  if (const std::optional<std::size_t> slot = SlotOf(window)) forms_[*slot] = form;
}

void MDIProject::UnloadForm(ProjectWindow window) {
  const std::optional<std::size_t> index = SlotOf(window);
  if (!index || forms_[*index] == nullptr) return;
  auto& slot = forms_[*index];
  ProjectForm* form = slot.data();
  slot = nullptr;
  form->Unload();
}

void MDIProject::HideProjectForms() {
  auto shown = [this](ProjectWindow window) {
    const ProjectForm* form = FormIfLoaded(window);
    return form != nullptr && form->IsShown();
  };
  const ProjectWindowsShown visible{
      shown(ProjectWindow::General),     shown(ProjectWindow::Profile),
      shown(ProjectWindow::Economic),    shown(ProjectWindow::Results),
      shown(ProjectWindow::ProfileView), shown(ProjectWindow::PumpView),
      shown(ProjectWindow::DeepWell)};
  const HidePlan plan = qkiro::HideProjectForms(state_, visible, VisibleProjectForm);
  VisibleProjectForm = plan.VisibleProjectForm;
  auto hide = [this](bool due, ProjectWindow window) {
    if (!due) return;
    if (ProjectForm* form = FormIfLoaded(window)) form->HideForm();
  };
  hide(plan.hideGeneral, ProjectWindow::General);
  hide(plan.hideProfile, ProjectWindow::Profile);
  hide(plan.hideEconomic, ProjectWindow::Economic);
  if (plan.unloadProfileView) UnloadForm(ProjectWindow::ProfileView);
  if (plan.unloadPumpView) UnloadForm(ProjectWindow::PumpView);
  hide(plan.hideResults, ProjectWindow::Results);
  hide(plan.hideDeepWell, ProjectWindow::DeepWell);
}

void MDIProject::RestoreProjectForm() {
  const std::optional<ProjectWindow> window = qkiro::RestoreProjectForm(state_, VisibleProjectForm);
  if (!window) return;
  switch (*window) {
    case ProjectWindow::General:
      General().ShowForm();
      break;
    case ProjectWindow::Profile:
      Profile().ShowForm();
      break;
    case ProjectWindow::Economic:
      PG().ShowForm();
      break;
    default:
      if (ProjectForm* form = FormIfLoaded(*window)) form->ShowForm();
      break;
  }
}

void MDIProject::ReturnToRecordedForm() {
  const std::int16_t record = VisibleProjectForm;
  HideProjectForms();
  VisibleProjectForm = record;
  RestoreProjectForm();
}

void MDIProject::CloseProjectNotes() {
  for (const QPointer<ProjectForm>& form : forms_) {
    if (form != nullptr) {
      form->StartAfresh();
      form->CloseNotes();
    }
  }
}

bool MDIProject::ResultsGate(const std::function<void()>& beforeQuestion,
                             const std::function<bool()>& change) {
  return qkiro::DiscardResults(
      state_, session_.analysis.table->ValvesEdited,
      [&](const Notice& question) {
        if (beforeQuestion) beforeQuestion();
        return platform_.messages.AskBeforeLoss(question.title, question.text);
      },
      [this] { UnloadForm(ProjectWindow::Results); }, change);
}

bool MDIProject::DiscardResults(const std::function<void()>& beforeQuestion) {
  return ResultsGate(beforeQuestion, {});
}

bool MDIProject::ChangeProject(const std::function<bool()>& change) {
  // The gate answers false for a No and for a change that did not go through: only the No
  // keeps the change from running.
  bool ran = false;
  (void)ResultsGate({}, [&] {
    ran = true;
    return change();
  });
  return ran;
}

void MDIProject::DataEdited(ProjectKind kind) {
  MarkEdited(state_, kind);
  // A deep well's inputs reset its own window's results. The change has passed the question
  // already: the results hold no valve edits here.
  if (kind == ProjectKind::Pipeline) (void)DiscardResults();
}

bool MDIProject::TakeOpenEntries(PanelAfterTake after) {
  // Only an open pipeline project's windows hold entries of its data.
  if (state_.PipelineProjectOpen != 1) return true;
  auto* profile = static_cast<frmProfile*>(FormIfLoaded(ProjectWindow::Profile));
  return profile == nullptr || profile->TakeControlPointEntry(after);
}

void MDIProject::ShowProgressLabel(const QString& caption) {
  lblProgessBar->setText(caption);
  lblProgessBar->show();
}

void MDIProject::HideProgressLabel() {
  lblProgessBar->hide();
  lblProgessBar->clear();
}

void MDIProject::SetProgress(int value) { proProgressBar->setValue(value); }

void MDIProject::PopUpFileMenu(const QPoint& screenPosition) {
  platform_.modal.PopUp(*mnuFile, screenPosition);
}

void MDIProject::PopUpGridRowsMenu(const QPoint& screenPosition) {
  platform_.modal.PopUp(*mnuFGridRows, screenPosition);
}

void MDIProject::ShowAnalysisWindow() {
  frmAnalyse analysis(*this, *resultsHost_);
  platform_.modal.Exec(analysis);
}

void MDIProject::ShowNotice(const Notice& notice) { platform_.messages.Show(notice); }

bool MDIProject::ApplyFillStep(const FillStep& step) {
  const QString text = QString::fromStdString(step.text);
  const auto is = [&step](const char* control, FillAction action) {
    return step.control == control && step.action == action;
  };
  if (is("", FillAction::Caption)) {
    setWindowTitle(text);
  } else if (is("lblSystem", FillAction::Caption)) {
    lblSystem->setText(text);
  } else if (is("lblProgessBar", FillAction::Caption)) {
    lblProgessBar->setText(text);
  } else if (is("lblProgessBar", FillAction::Visible)) {
    lblProgessBar->setVisible(step.value != 0);
  } else if (is("proProgressBar", FillAction::ProgressValue)) {
    proProgressBar->setValue(step.value);
  } else if (is("proProgressBar", FillAction::Visible)) {
    proProgressBar->setVisible(step.value != 0);
  } else {
    return false;
  }
  return true;
}
}  // namespace qkiro
