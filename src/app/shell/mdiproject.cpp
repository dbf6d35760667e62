#include "app/shell/mdiproject.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <type_traits>
#include <utility>

#include "app/common/access_keys.h"
#include "app/common/hints.h"
#include "app/common/twips.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmimport.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/pictures/picture_catalogue.h"
#include "app/reports/frmprint.h"
#include "app/results/frmanalyse.h"
#include "app/shell/frmabout.h"
#include "app/shell/frmdisclaimer.h"
#include "app/shell/frminfo.h"
#include "app/shell/frmpref.h"
#include "app/shell/frmtype.h"
#include "app/shell/main_entry_host.h"
#include "app/shell/main_print_host.h"
#include "app/shell/main_results_host.h"
#include "app/shell/printer_selection.h"
#include "app/shell/project_procedures.h"
#include "app/utilities/frmcalculator.h"
#include "app/utilities/frmconverter.h"
#include "core/model/form_fill.h"
#include "core/model/general_form.h"
#include "core/model/message_titles.h"
#include "core/model/project_state.h"
#include "core/reports/deep_well_report.h"
#include "core/shell/printer_choice.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr char kOpenFirst[] = "First open an existing project or start a new project";

QAction* AddEntry(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

QMenu* AddSubmenu(QMenu* parent, const char* name, const char* caption) {
  QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// A pumping or gravitation project, as against a deep well.
bool IsPipelineSystem(const ProjectState& state) {
  return Is(state.SystemType, SystemKind::Pumping) || Is(state.SystemType, SystemKind::Gravitation);
}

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
      printing_(platform, session.state) {
  setObjectName(QStringLiteral("MDIProject"));
  setWindowTitle(QString());

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  sspProject = new QWidget(client);
  sspProject->setObjectName(QStringLiteral("sspProject"));
  sspProject->setFixedHeight(TwipsToPixels(555));
  mdiArea_ = new QMdiArea(client);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  // A window larger than the area (the results window) is reached by scrolling.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(sspProject);
  layout->addWidget(mdiArea_, 1);
  setCentralWidget(client);

  CreateMenus();
  CreateToolbar();
  CreateStatusBar();
  WireHints();
  mdiArea_->viewport()->installEventFilter(this);
  qApp->installEventFilter(new ProjectWindowAccessKeys(this));
  // The window opens with the focus in its client area, so that the start hint stays until the
  // user moves to a control.
  mdiArea_->setFocusPolicy(Qt::StrongFocus);
  mdiArea_->setFocus();
  // Never larger than the screen's free area, so that the status bar stays in view on a small
  // screen.
  QSize size(1000, 720);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  resize(size);
  procedures_ = std::make_unique<ProjectProcedures>(*this);
  entryHost_ = std::make_unique<MainEntryHost>(*this);
  resultsHost_ = std::make_unique<MainResultsHost>(*this);
  printHost_ = std::make_unique<MainPrintHost>(*this);

  connect(&clockTimer_, &QTimer::timeout, this, &MDIProject::UpdateStatusClock);
  clockTimer_.start(1000);
  tmrWelcome.setInterval(WelcomeTickMilliseconds);
  connect(&tmrWelcome, &QTimer::timeout, this, &MDIProject::tmrWelcome_Timer);
  MDIForm_Load();
  tmrWelcome.start();
}

// The project windows go first: the data windows use the state and the link to this window.
MDIProject::~MDIProject() {
  for (QPointer<ProjectForm>& form : forms_) delete form.data();
}

void MDIProject::CreateMenus() {
  QMenuBar* bar = menuBar();

  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
  mnuNew = AddEntry(mnuFile, "mnuNew", "&New Project");
  mnuOpen = AddEntry(mnuFile, "mnuOpen", "&Open Project");
  mnuSave = AddEntry(mnuFile, "mnuSave", "&Save Project");
  mnuSaveAs = AddEntry(mnuFile, "mnuSaveAs", "Save Project &As...");
  mnuDelete = AddEntry(mnuFile, "mnuDelete", "&Delete Project");
  mnuImport = AddEntry(mnuFile, "mnuImport", "&Import Profile");
  mnusep1 = AddSeparator(mnuFile, "mnusep1");
  mnuView = AddSubmenu(mnuFile, "mnuView", "Vie&w");
  mnuGeneral = AddEntry(mnuView, "mnuGeneral", "&General Data");
  mnuProfile = AddEntry(mnuView, "mnuProfile", "&Profile Data");
  mnuEconomic = AddEntry(mnuView, "mnuEconomic", "&Economic Data");
  mnuResults = AddEntry(mnuView, "mnuResults", "&Results");
  mnuPrint = AddEntry(mnuFile, "mnuPrint", "&Print Project");
  mnusep2 = AddSeparator(mnuFile, "mnusep2");
  mnuExit = AddEntry(mnuFile, "mnuExit", "E&xit");

  mnuAnalyse = bar->addAction(QStringLiteral("&Analyse"));
  mnuAnalyse->setObjectName(QStringLiteral("mnuAnalyse"));
  mnuPreferences = bar->addAction(QStringLiteral("User &Preferences"));
  mnuPreferences->setObjectName(QStringLiteral("mnuPreferences"));
  mnuInfo = bar->addAction(QStringLiteral("&Quellair"));
  mnuInfo->setObjectName(QStringLiteral("mnuInfo"));

  mnuHelp = bar->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelp->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
  mnuContents = AddEntry(mnuHelp, "mnuContents", "&Contents");
  mnuContents->setShortcut(QKeySequence(Qt::Key_F1));
  mnuHelpOn = AddEntry(mnuHelp, "mnuHelpOn", "&Search For Help On...");
  mnuFAQ = AddEntry(mnuHelp, "mnuFAQ", "&Frequently Asked Questions (FAQ)");
  Sep3 = AddSeparator(mnuHelp, "Sep3");
  mnuCalculator = AddEntry(mnuHelp, "mnuCalculator", "C&alculator");
  mnuConverter = AddEntry(mnuHelp, "mnuConverter", "Co&nverter");
  mnuMethod = AddEntry(mnuHelp, "mnuMethod", "&Methodology");
  mnuDisclaimer = AddEntry(mnuHelp, "mnuDisclaimer", "&Disclaimer");
  Sep4 = AddSeparator(mnuHelp, "Sep4");
  mnuAbout = AddEntry(mnuHelp, "mnuAbout", "&About QUELLAIR KIRO");

  mnuFGridRows = new QMenu(this);
  mnuFGridRows->setObjectName(QStringLiteral("mnuFGridRows"));
  mnuFGridAddRow = AddEntry(mnuFGridRows, "mnuFGridAddRow", "Add a row at the end of the profile");
  mnuFGridInsRow = AddEntry(mnuFGridRows, "mnuFGridInsRow", "Insert a row before the current row");
  mnuFGridDelRow = AddEntry(mnuFGridRows, "mnuFGridDelRow", "Delete the last row of the profile");
  mnuFGridExtrRow = AddEntry(mnuFGridRows, "mnuFGridExtrRow", "Delete the current row");

  const std::pair<QAction*, void (MDIProject::*)()> commands[] = {
      {mnuNew, &MDIProject::mnuNew_Click},
      {mnuOpen, &MDIProject::mnuOpen_Click},
      {mnuSave, &MDIProject::mnuSave_Click},
      {mnuSaveAs, &MDIProject::mnuSaveAs_Click},
      {mnuDelete, &MDIProject::mnuDelete_Click},
      {mnuImport, &MDIProject::mnuImport_Click},
      {mnuGeneral, &MDIProject::mnuGeneral_Click},
      {mnuProfile, &MDIProject::mnuProfile_Click},
      {mnuEconomic, &MDIProject::mnuEconomic_Click},
      {mnuResults, &MDIProject::mnuResults_Click},
      {mnuPrint, &MDIProject::mnuPrint_Click},
      {mnuExit, &MDIProject::mnuExit_Click},
      {mnuAnalyse, &MDIProject::mnuAnalyse_Click},
      {mnuPreferences, &MDIProject::mnuPreferences_Click},
      {mnuInfo, &MDIProject::mnuInfo_Click},
      {mnuContents, &MDIProject::mnuContents_Click},
      {mnuHelpOn, &MDIProject::mnuHelpOn_Click},
      {mnuFAQ, &MDIProject::mnuFAQ_Click},
      {mnuCalculator, &MDIProject::mnuCalculator_Click},
      {mnuConverter, &MDIProject::mnuConverter_Click},
      {mnuMethod, &MDIProject::mnuMethod_Click},
      {mnuDisclaimer, &MDIProject::mnuDisclaimer_Click},
      {mnuAbout, &MDIProject::mnuAbout_Click},
      {mnuFGridAddRow, &MDIProject::mnuFGridAddRow_Click},
      {mnuFGridInsRow, &MDIProject::mnuFGridInsRow_Click},
      {mnuFGridDelRow, &MDIProject::mnuFGridDelRow_Click},
      {mnuFGridExtrRow, &MDIProject::mnuFGridExtrRow_Click},
  };
  for (const auto& [action, handler] : commands) {
    connect(action, &QAction::triggered, this, handler);
  }
}
void MDIProject::CreateToolbar() {
  struct Button {
    QToolButton** member;
    const char* name;
    WindowPicture glyph;
    const char* tip;
    int left;
  };
  const Button buttons[] = {
      {&sscNew, "sscNew", WindowPicture::NewPageGlyph, "Start a new project", 60},
      {&sscOpen, "sscOpen", WindowPicture::OpenFolderGlyph, "Open an existing project", 480},
      {&sscSave, "sscSave", WindowPicture::DiskGlyph, "Save the project", 900},
      {&sscPrint, "sscPrint", WindowPicture::PrinterGlyph, "Print the project", 1320},
      {&sscHelp, "sscHelp", WindowPicture::QuestionGlyph, "Help", 1740},
  };
  QWidget* previous = nullptr;
  for (const Button& b : buttons) {
    auto* button = new QToolButton(sspProject);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setIcon(PictureIcon(b.glyph));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setFocusPolicy(Qt::StrongFocus);
    PlaceInTwips(button, b.left, 60, 375, 375);
    if (previous != nullptr) setTabOrder(previous, button);
    previous = button;
    *b.member = button;
  }
  connect(sscNew, &QToolButton::clicked, this, &MDIProject::sscNew_Click);
  connect(sscOpen, &QToolButton::clicked, this, &MDIProject::sscOpen_Click);
  connect(sscSave, &QToolButton::clicked, this, &MDIProject::sscSave_Click);
  connect(sscPrint, &QToolButton::clicked, this, &MDIProject::sscPrint_Click);
  connect(sscHelp, &QToolButton::clicked, this, &MDIProject::sscHelp_Click);

  lblSystem = new QLabel(sspProject);
  lblSystem->setObjectName(QStringLiteral("lblSystem"));
  lblSystem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont banner = lblSystem->font();
  banner.setBold(true);
  lblSystem->setFont(banner);
  lblSystem->setStyleSheet(QStringLiteral("color: #00007f;"));
  PlaceInTwips(lblSystem, 2760, 120, 2415, 315);

  lblProgessBar = new QLabel(QStringLiteral("Opening project"), sspProject);
  lblProgessBar->setObjectName(QStringLiteral("lblProgessBar"));
  QFont small = lblProgessBar->font();
  small.setPixelSize(10);
  lblProgessBar->setFont(small);
  PlaceInTwips(lblProgessBar, 5520, 0, 2115, 180);
  lblProgessBar->hide();

  proProgressBar = new QProgressBar(sspProject);
  proProgressBar->setObjectName(QStringLiteral("proProgressBar"));
  proProgressBar->setRange(0, 100);
  proProgressBar->setValue(0);
  proProgressBar->setTextVisible(false);
  PlaceInTwips(proProgressBar, 5520, 180, 2115, 315);
  proProgressBar->hide();

  lblWelcome = new QLabel(QString::fromUtf8(WelcomeText.data(), WelcomeText.size()), sspProject);
  lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
  lblWelcome->hide();
}
void MDIProject::CreateStatusBar() {
  StatusBar = statusBar();
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setToolTip(QStringLiteral("Statusbar"));
  timePanel_ = new QLabel(StatusBar);
  timePanel_->setAlignment(Qt::AlignCenter);
  datePanel_ = new QLabel(StatusBar);
  datePanel_->setAlignment(Qt::AlignCenter);
  hintPanel_ = new QLabel(StatusBar);
  hintPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  logoPanel_ = new QLabel(StatusBar);
  logoPanel_->setAlignment(Qt::AlignCenter);
  logoPanel_->setPixmap(Picture(WindowPicture::ProductMark));
  logoPanel_->setFixedWidth(36);
  for (QLabel* panel : {timePanel_, datePanel_, hintPanel_, logoPanel_}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  // Permanent widgets, so that no passing status message ever hides a panel.
  StatusBar->addPermanentWidget(timePanel_);
  StatusBar->addPermanentWidget(datePanel_);
  StatusBar->addPermanentWidget(hintPanel_, 1);
  StatusBar->addPermanentWidget(logoPanel_);
  UpdateStatusClock();
}

void MDIProject::UpdateStatusClock() {
  const QLocale locale;
  const QString margin = QStringLiteral("  ");
  timePanel_->setText(margin + locale.toString(QTime::currentTime(), QLocale::ShortFormat) +
                      margin);
  datePanel_->setText(margin + locale.toString(QDate::currentDate(), QLocale::ShortFormat) +
                      margin);
}

void MDIProject::WireHints() {
  for (QToolButton* button : {sscNew, sscOpen, sscSave, sscPrint, sscHelp}) {
    HintOnFocus(*button, *this);
  }
  for (QWidget* control :
       {static_cast<QWidget*>(sspProject), static_cast<QWidget*>(lblProgessBar),
        static_cast<QWidget*>(lblSystem), static_cast<QWidget*>(proProgressBar),
        static_cast<QWidget*>(StatusBar), static_cast<QWidget*>(sscNew),
        static_cast<QWidget*>(sscOpen), static_cast<QWidget*>(sscSave),
        static_cast<QWidget*>(sscPrint), static_cast<QWidget*>(sscHelp), mdiArea_->viewport()}) {
    DefaultPointerOnMove(*control, platform_.pointer);
  }
}

EntryHost& MDIProject::entryHost() const { return *entryHost_; }
ResultsHost& MDIProject::resultsHost() const { return *resultsHost_; }

void MDIProject::SetHint(const QString& text) { hintPanel_->setText(text); }

QString MDIProject::Hint() const { return hintPanel_->text(); }

// ---- Project windows

template <typename Form>
Form& MDIProject::Load(ProjectWindow window) {
  auto& slot = forms_[static_cast<std::size_t>(window)];
  if (slot == nullptr) {
    if constexpr (std::is_constructible_v<Form, QMdiArea&, EntryHost&>) {
      slot = new Form(*mdiArea_, *entryHost_);
    } else if constexpr (std::is_constructible_v<Form, QMdiArea&, Platform&, ProjectState&>) {
      slot = new Form(*mdiArea_, platform_, state_);
    } else {
      slot = new Form(*mdiArea_);
    }
    connect(slot.data(), &ProjectForm::InputEdited, this, &MDIProject::InvalidateResults);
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

void MDIProject::InvalidateResults() {
  qkiro::InvalidateResults(state_, [this] { UnloadForm(ProjectWindow::Results); });
  // The valve edits went with the results they were made on.
  session_.analysis.table->ValvesEdited = false;
}

void MDIProject::ShowProgressLabel(const QString& caption) {
  lblProgessBar->setText(caption);
  lblProgessBar->show();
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

// ---- Load, title animation, pop-up, end

void MDIProject::MDIForm_Load() {
  SetHint(QStringLiteral("Open a project or start a new project"));
  Welcome = TitleAnimation{};
  DefaultPrinterName = platform_.printers.CurrentName();
  mnuGeneral->setEnabled(true);
  mnuEconomic->setEnabled(true);
  mnuProfile->setEnabled(true);
}

void MDIProject::tmrWelcome_Timer() {
  const TitleTick tick = TickTitle(Welcome, lblWelcome->text().toStdString());
  setWindowTitle(QString::fromStdString(tick.caption));
  if (tick.stopped) tmrWelcome.stop();
}

void MDIProject::StopWelcome() {
  tmrWelcome.stop();
  StopTitle(Welcome);
  setWindowTitle(QString::fromUtf8(ProgramCaption.data(), ProgramCaption.size()));
}

void MDIProject::MDIForm_MouseDown(Qt::MouseButton button, const QPoint& globalPosition) {
  if (button == Qt::RightButton) platform_.modal.PopUp(*mnuFile, globalPosition);
}

bool MDIProject::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    MDIForm_MouseDown(press->button(), press->globalPosition().toPoint());
    return press->button() == Qt::RightButton;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MDIProject::RestoreStartPrinter() {
  if (printerRestored_) return;
  printerRestored_ = true;
  // Only the program's own current printer goes back: the system's default printer is never
  // changed by the program, so there is nothing of the system's to put back.
  if (PrinterRestoreDue(DefaultPrinterName, platform_.printers.CurrentName())) {
    (void)SelectPrinter(platform_.printers, DefaultPrinterName);
  }
}

void MDIProject::MDIForm_Unload() {
  RestoreStartPrinter();
  QCoreApplication::quit();
}

void MDIProject::closeEvent(QCloseEvent* event) {
  if (!quitAgreed_ && !QuitAgreed(false)) {
    event->ignore();
    return;
  }
  MDIForm_Unload();
  QMainWindow::closeEvent(event);
}

// ---- Commands

bool MDIProject::ProjectOpen() const {
  return state_.PipelineProjectOpen == 1 || state_.DeepWellProjectOpen == 1;
}

void MDIProject::SetViewEntries() {
  const bool enabled = state_.DeepWellProjectOpen != 1;
  mnuGeneral->setEnabled(enabled);
  mnuEconomic->setEnabled(enabled);
  mnuProfile->setEnabled(enabled);
}

void MDIProject::mnuNew_Click() {
  StopWelcome();
  if (ProjectOpen()) {
    if (platform_.messages.Ask(ProgramTitle, "Do you want to save the project ?")) {
      mnuSave_Click();
    }
    HideProjectForms();
  }
  state_.DeepWellProjectOpen = 0;
  state_.PipelineProjectOpen = 0;
  // The former project is closed: none of its results may stay on show.
  InvalidateResults();
  frmType type(*this);
  platform_.modal.Exec(type);
  SetViewEntries();
}

void MDIProject::mnuOpen_Click() {
  const bool projectOpen = ProjectOpen();
  const QString projectCaption = windowTitle();
  StopWelcome();
  if (projectOpen && platform_.messages.Ask(ProgramTitle, "Do you want to save the project ?")) {
    mnuSave_Click();
  }
  HideProjectForms();
  ShowProgressLabel(QStringLiteral("Opening project"));
  // The dialog closes the project that is open, and gives it back, with its results, unless a
  // file opens.
  const bool opened = procedures_->OpenProjectDialog();
  if (!opened && projectOpen) setWindowTitle(projectCaption);
  SetViewEntries();
}

void MDIProject::mnuSave_Click() { (void)SaveOpenProject(); }

std::optional<SaveStatus> MDIProject::SaveOpenProject() {
  HideProjectForms();
  if (!ProjectOpen()) {
    platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::Warning});
    return std::nullopt;
  }
  ShowProgressLabel(QStringLiteral("Saving project"));
  std::optional<SaveStatus> status;
  if (!IsPipelineSystem(state_)) {
    // A deep-well project that has no file yet is saved through the save dialog.
    status = state_.DeepWellFileLabel != NewProjectFileLabel ? procedures_->SaveDeepWell()
                                                             : procedures_->SaveDeepWellAs();
  } else {
    status = state_.GeneralFileLabel != NewProjectFileLabel ? procedures_->SaveProject()
                                                            : procedures_->SaveProjectAs();
  }
  ShowAgainUnlessSaved(status);
  return status;
}

void MDIProject::ShowAgainUnlessSaved(std::optional<SaveStatus> status) {
  // A refusal has shown the window of its box; a failure or a cancel brings back the window
  // the user was working in, as it was typed.
  if (status != SaveStatus::Written && status != SaveStatus::Refused) RestoreProjectForm();
}

void MDIProject::mnuSaveAs_Click() {
  HideProjectForms();
  if (!ProjectOpen()) {
    platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::None});
    return;
  }
  ShowProgressLabel(QStringLiteral("Saving project"));
  if (!IsPipelineSystem(state_)) {
    ShowAgainUnlessSaved(procedures_->SaveDeepWellAs());
  } else {
    ShowAgainUnlessSaved(procedures_->SaveProjectAs());
  }
}

void MDIProject::mnuDelete_Click() {
  HideProjectForms();
  procedures_->DeleteProject();
  lblSystem->clear();
}

void MDIProject::mnuImport_Click() {
  HideProjectForms();
  if (state_.PipelineProjectOpen == 1) {
    // Finish and Cancel both end with the general-data window shown.
    frmImport wizard(*this, *entryHost_);
    platform_.modal.Exec(wizard);
  } else {
    platform_.messages.Show(
        Message{ProjectTitle,
                "First open an existing project or start a new project and then import the "
                "profile",
                MessageIcon::Warning});
  }
}

void MDIProject::ShowViewWindow(ProjectWindow window) {
  const bool results = window == ProjectWindow::Results;
  if (!(results ? state_.ResultsAvailable == 1 : state_.PipelineProjectOpen == 1)) {
    platform_.messages.Show(Message{
        ProgramTitle, results ? "Project has not been analysed." : "No project has been opened.",
        MessageIcon::Warning});
    return;
  }
  HideProjectForms();
  switch (window) {
    case ProjectWindow::General:
      General().ShowAtTopLeft();
      break;
    case ProjectWindow::Profile:
      Profile().ShowAtTopLeft();
      break;
    case ProjectWindow::Economic:
      PG().ShowAtTopLeft();
      break;
    default:
      if (ProjectForm* form = FormIfLoaded(window)) form->ShowAtTopLeft();
      break;
  }
}

void MDIProject::mnuGeneral_Click() { ShowViewWindow(ProjectWindow::General); }
void MDIProject::mnuProfile_Click() { ShowViewWindow(ProjectWindow::Profile); }
void MDIProject::mnuEconomic_Click() { ShowViewWindow(ProjectWindow::Economic); }
void MDIProject::mnuResults_Click() { ShowViewWindow(ProjectWindow::Results); }

// The profile grid's row menu.
void MDIProject::mnuFGridAddRow_Click() { Profile().AddProfileRow(); }
void MDIProject::mnuFGridInsRow_Click() { Profile().InsertProfileRow(); }
void MDIProject::mnuFGridDelRow_Click() { Profile().DeleteLastProfileRow(); }
void MDIProject::mnuFGridExtrRow_Click() { Profile().DeleteProfileRow(); }

void MDIProject::mnuPrint_Click() {
  if (!ProjectOpen()) {
    platform_.messages.Show(
        Message{ProjectTitle,
                "First open an existing project or start a new project and then print the data.",
                MessageIcon::Warning});
    return;
  }
  if (!IsPipelineSystem(state_)) {
    PrintDeepWellReport();
    return;
  }
  HideProjectForms();
  frmPrint print(this, *printHost_);
  platform_.modal.Exec(print);
}

// A cancel says nothing: the user chose not to print.
void MDIProject::PrintDeepWellReport() {
  const reports::DeepWellReport report = DeepWell().ReportSnapshot();
  const reports::PageFoot foot = printing_.Foot();
  const text::Date today = text::Today();
  printing_.PrintSinglePage({"Could not print the deep well report !", false},
                            [&](reports::PageWriter& writer, int pageNumber) {
                              reports::PrintDeepWellReport(writer, report, foot, pageNumber, today);
                            });
}

void MDIProject::mnuAnalyse_Click() {
  if (IsPipelineSystem(state_)) {
    HideProjectForms();
    if (state_.PipelineProjectOpen == 1) {
      ShowAnalysisWindow();
    } else {
      platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::None});
    }
  }
  if (Is(state_.SystemType, SystemKind::DeepWell)) {
    if (state_.DeepWellProjectOpen == 1) {
      DeepWell().AnalyseDeepWell();  // shown on its own window, hiding nothing
    } else {
      platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::None});
    }
  }
}

void MDIProject::mnuPreferences_Click() {
  HideProjectForms();
  frmPref preferences(*this);
  platform_.modal.Exec(preferences);
}

void MDIProject::mnuInfo_Click() {
  HideProjectForms();
  frmInfo info(*this);
  platform_.modal.Exec(info);
}

void MDIProject::mnuCalculator_Click() {
  HideProjectForms();
  frmCalculator calculator(this, platform_, [this] { RestoreProjectForm(); });
  platform_.modal.Exec(calculator);
}

void MDIProject::mnuConverter_Click() {
  HideProjectForms();
  frmConverter converter(this, platform_, [this] { RestoreProjectForm(); });
  platform_.modal.Exec(converter);
}

void MDIProject::mnuDisclaimer_Click() {
  HideProjectForms();
  frmDisclaimer disclaimer(*this);
  platform_.modal.Exec(disclaimer);
}

void MDIProject::mnuAbout_Click() {
  HideProjectForms();
  frmAbout about(*this);
  platform_.modal.Exec(about);
}

bool MDIProject::QuitAgreed(bool askWithoutProject) {
  if (!ProjectOpen()) {
    return !askWithoutProject ||
           platform_.messages.Ask(ProgramTitle, "Are you sure you want to quit ?");
  }
  switch (platform_.messages.AskOrCancel(ProgramTitle, "Do you want to save the project ?")) {
    case MessageAnswer::Yes:
      return SaveOpenProject() == SaveStatus::Written;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void MDIProject::mnuExit_Click() {
  if (!QuitAgreed(true)) return;
  quitAgreed_ = true;
  hide();
  RestoreStartPrinter();
  QCoreApplication::quit();
}

void MDIProject::mnuContents_Click() { ShowHelp(help_topic::kContents); }
void MDIProject::mnuHelpOn_Click() { ShowHelp(help_topic::kContents); }
void MDIProject::mnuFAQ_Click() { ShowHelp(help_topic::kFaq); }
void MDIProject::mnuMethod_Click() { ShowHelp(help_topic::kMethod); }

void MDIProject::sscNew_Click() { mnuNew_Click(); }
void MDIProject::sscOpen_Click() { mnuOpen_Click(); }
void MDIProject::sscSave_Click() { mnuSave_Click(); }
void MDIProject::sscPrint_Click() { mnuPrint_Click(); }
void MDIProject::sscHelp_Click() { ShowHelp(help_topic::kContents); }

void MDIProject::ShowHelp(int topic) { platform_.help.ShowTopic(topic); }

}  // namespace qkiro
