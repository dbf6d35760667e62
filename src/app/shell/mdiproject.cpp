#include "app/shell/mdiproject.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/twips.h"
#include "app/shell/toolbar_glyphs.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr char kProgramTitle[] = "QUELLAIR KIRO PROGRAM";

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

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                      TwipsToPixels(height));
}

}  // namespace

MDIProject::MDIProject(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  setObjectName(QStringLiteral("MDIProject"));
  setWindowTitle(QStringLiteral("  QUELLAIR KIRO PROGRAM"));

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  sspProject = new QWidget(client);
  sspProject->setObjectName(QStringLiteral("sspProject"));
  sspProject->setFixedHeight(TwipsToPixels(555));
  mdiArea_ = new QMdiArea(client);
  layout->addWidget(sspProject);
  layout->addWidget(mdiArea_, 1);
  setCentralWidget(client);

  CreateMenus();
  CreateToolbar();
  CreateStatusBar();
  resize(1000, 720);

  connect(&clockTimer_, &QTimer::timeout, this, &MDIProject::UpdateStatusClock);
  clockTimer_.start(1000);
  MDIForm_Load();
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

  connect(mnuExit, &QAction::triggered, this, &MDIProject::mnuExit_Click);
  connect(mnuContents, &QAction::triggered, this, &MDIProject::mnuContents_Click);
  connect(mnuHelpOn, &QAction::triggered, this, &MDIProject::mnuHelpOn_Click);
  connect(mnuFAQ, &QAction::triggered, this, &MDIProject::mnuFAQ_Click);
  connect(mnuMethod, &QAction::triggered, this, &MDIProject::mnuMethod_Click);
}

void MDIProject::CreateToolbar() {
  struct Button {
    QToolButton** member;
    const char* name;
    ToolbarGlyph glyph;
    const char* tip;
    int left;
  };
  const Button buttons[] = {
      {&sscNew, "sscNew", ToolbarGlyph::NewPage, "Start a new project", 60},
      {&sscOpen, "sscOpen", ToolbarGlyph::OpenFolder, "Open an existing project", 480},
      {&sscSave, "sscSave", ToolbarGlyph::Disk, "Save the project", 900},
      {&sscPrint, "sscPrint", ToolbarGlyph::Printer, "Print the project", 1320},
      {&sscHelp, "sscHelp", ToolbarGlyph::Question, "Help", 1740},
  };
  QWidget* previous = nullptr;
  for (const Button& b : buttons) {
    auto* button = new QToolButton(sspProject);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setIcon(ToolbarIcon(b.glyph));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setFocusPolicy(Qt::StrongFocus);
    PlaceInTwips(button, b.left, 60, 375, 375);
    if (previous != nullptr) setTabOrder(previous, button);
    previous = button;
    *b.member = button;
  }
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
  logoPanel_->setPixmap(ProductMark(16));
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

void MDIProject::SetHint(const QString& text) { hintPanel_->setText(text); }

QString MDIProject::Hint() const { return hintPanel_->text(); }

void MDIProject::MDIForm_Load() {
  SetHint(QStringLiteral("Open a project or start a new project"));
  DefaultPrinterName = platform_.printers.CurrentName();
  mnuGeneral->setEnabled(true);
  mnuEconomic->setEnabled(true);
  mnuProfile->setEnabled(true);
}

void MDIProject::mnuExit_Click() {
  if (platform_.messages.Ask(kProgramTitle, "Are you sure you want to quit ?")) close();
}

void MDIProject::mnuContents_Click() { ShowHelp(help_topic::kContents); }
void MDIProject::mnuHelpOn_Click() { ShowHelp(help_topic::kContents); }
void MDIProject::mnuFAQ_Click() { ShowHelp(help_topic::kFaq); }
void MDIProject::mnuMethod_Click() { ShowHelp(help_topic::kMethod); }
void MDIProject::sscHelp_Click() { ShowHelp(help_topic::kContents); }

void MDIProject::ShowHelp(int topic) { platform_.help.ShowTopic(topic); }

}  // namespace qkiro
