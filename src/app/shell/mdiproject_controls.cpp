// The main window's menu bar, toolbar strip and status bar: built once, named and wired to the
// handlers.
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
#include <utility>

#include "app/common/command_button.h"
#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// An entry of a menu or of the menu bar itself.
template <typename Parent>
QAction* AddEntry(Parent* menu, const char* name, const char* caption) {
  // Parent is QMenu or QMenuBar: both create the action and own it, so the returned pointer must
  // not be deleted. An "&" in the caption marks the access key.
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

// A menu of the menu bar or a submenu; its action takes its name too.
template <typename Parent>
QMenu* AddSubmenu(Parent* parent, const char* name, const char* caption) {
  QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  // The menu and its action are two separate objects, so a lookup by name finds either one,
  // depending on the type asked for.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

// Builds the menu tree first and connects it last, because the command table copies the action
// pointers. MDIForm_Load enables three of these actions, so this must have run before it.
void MDIProject::CreateMenus() {
  QMenuBar* bar = menuBar();

  mnuFile = AddSubmenu(bar, "mnuFile", "&File");
  mnuNew = AddEntry(mnuFile, "mnuNew", "&New Project");
  mnuOpen = AddEntry(mnuFile, "mnuOpen", "&Open Project");
  mnuSave = AddEntry(mnuFile, "mnuSave", "&Save Project");
  mnuSaveAs = AddEntry(mnuFile, "mnuSaveAs", "Save Project &As...");
  mnuDelete = AddEntry(mnuFile, "mnuDelete", "&Delete Project");
  mnuImport = AddEntry(mnuFile, "mnuImport", "&Import Profile");
  mnusep1 = AddSeparator(mnuFile, "mnusep1");
  // A submenu inside File, filled before Print is added: entries appear in the order of these
  // calls.
  mnuView = AddSubmenu(mnuFile, "mnuView", "Vie&w");
  mnuGeneral = AddEntry(mnuView, "mnuGeneral", "&General Data");
  mnuProfile = AddEntry(mnuView, "mnuProfile", "&Profile Data");
  mnuEconomic = AddEntry(mnuView, "mnuEconomic", "&Economic Data");
  mnuResults = AddEntry(mnuView, "mnuResults", "&Results");
  mnuPrint = AddEntry(mnuFile, "mnuPrint", "&Print Project");
  mnusep2 = AddSeparator(mnuFile, "mnusep2");
  mnuExit = AddEntry(mnuFile, "mnuExit", "E&xit");

  // Added straight to the bar, these three open no menu: a click triggers the action at once, so
  // they have rows in the command table like ordinary entries.
  mnuAnalyse = AddEntry(bar, "mnuAnalyse", "&Analyse");
  mnuPreferences = AddEntry(bar, "mnuPreferences", "User &Preferences");
  mnuInfo = AddEntry(bar, "mnuInfo", "&Quellair");

  mnuHelp = AddSubmenu(bar, "mnuHelp", "&Help");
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

  // A menu that hangs on no bar or parent menu, so it stays out of sight until it is popped up.
  // The window is its parent and deletes it.
  mnuFGridRows = new QMenu(this);
  mnuFGridRows->setObjectName(QStringLiteral("mnuFGridRows"));
  mnuFGridAddRow = AddEntry(mnuFGridRows, "mnuFGridAddRow", "Add a row at the end of the profile");
  mnuFGridInsRow = AddEntry(mnuFGridRows, "mnuFGridInsRow", "Insert a row before the current row");
  mnuFGridDelRow = AddEntry(mnuFGridRows, "mnuFGridDelRow", "Delete the last row of the profile");
  mnuFGridExtrRow = AddEntry(mnuFGridRows, "mnuFGridExtrRow", "Delete the current row");

  // One row for each entry that runs a command; submenus and separators have none. The pointers
  // are read here, so an action must be assigned above before it is listed, and a new entry
  // without a row does nothing when chosen.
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
    // triggered carries a checked flag; the handlers take no argument, so Qt drops it.
    connect(action, &QAction::triggered, this, handler);
  }
}
// Everything here is a child of sspProject, which must exist first. The title timer reads
// lblWelcome, so this must also run before that timer starts.
void MDIProject::CreateToolbar() {
  // One button's description. It holds the address of the window's field, so the loop can store
  // the new button there.
  struct Button {
    QToolButton** member;
    const char* name;
    WindowPicture glyph;
    const char* tip;
    int left;
  };
  // The row order is also the Tab order. The lefts step by 420, which leaves 45 between buttons
  // 375 wide: 60 + 375 = 435, and the next starts at 480.
  const Button buttons[] = {
      {&sscNew, "sscNew", WindowPicture::NewPageGlyph, "Start a new project", 60},
      {&sscOpen, "sscOpen", WindowPicture::OpenFolderGlyph, "Open an existing project", 480},
      {&sscSave, "sscSave", WindowPicture::DiskGlyph, "Save the project", 900},
      {&sscPrint, "sscPrint", WindowPicture::PrinterGlyph, "Print the project", 1320},
      {&sscHelp, "sscHelp", WindowPicture::QuestionGlyph, "Help", 1740},
  };
  QWidget* previous = nullptr;
  for (const Button& b : buttons) {
    auto* button = Control(new QToolButton(sspProject), b.name, QString::fromUtf8(b.tip), b.left,
                           60, 375, 375);
    button->setIcon(PictureIcon(b.glyph));
    button->setIconSize(QSize(16, 16));
    // Tab reaches the buttons; a click leaves the keyboard with the control the user is in.
    button->setFocusPolicy(Qt::TabFocus);
    PressOnEnter(*button);
    // Links each button to the one before it; the first has none, so five buttons make four links.
    if (previous != nullptr) setTabOrder(previous, button);
    previous = button;
    *b.member = button;
  }
  // Connected after the loop, since the fields are filled only there.
  connect(sscNew, &QToolButton::clicked, this, &MDIProject::sscNew_Click);
  connect(sscOpen, &QToolButton::clicked, this, &MDIProject::sscOpen_Click);
  connect(sscSave, &QToolButton::clicked, this, &MDIProject::sscSave_Click);
  connect(sscPrint, &QToolButton::clicked, this, &MDIProject::sscPrint_Click);
  connect(sscHelp, &QToolButton::clicked, this, &MDIProject::sscHelp_Click);

  lblSystem = Bold(Control(new QLabel(sspProject), "lblSystem", QString(), 2760, 120, 2415, 315));
  lblSystem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblSystem->setStyleSheet(QStringLiteral("color: #00007f;"));

  // Caption of the progress bar, with the same left and width: it covers 0 to 180 and the bar
  // starts at 180. The explicit hide keeps it hidden when the window shows, until something shows
  // it.
  lblProgessBar = Control(new QLabel(QStringLiteral("Opening project"), sspProject),
                          "lblProgessBar", QString(), 5520, 0, 2115, 180);
  // A copy of the label's present font, so that only the size changes.
  QFont small = lblProgessBar->font();
  small.setPixelSize(10);
  lblProgessBar->setFont(small);
  lblProgessBar->hide();

  proProgressBar =
      Control(new QProgressBar(sspProject), "proProgressBar", QString(), 5520, 180, 2115, 315);
  // QProgressBar ignores a value outside this range. Setting 0 replaces its initial "no progress
  // yet" state.
  proProgressBar->setRange(0, 100);
  proProgressBar->setValue(0);
  proProgressBar->setTextVisible(false);
  proProgressBar->hide();

  // Never laid out and hidden at once: the label serves as the store of the text that
  // tmrWelcome_Timer turns into window captions. The size is passed because the text is a view,
  // which need not end in a null.
  lblWelcome =
      Named(new QLabel(QString::fromUtf8(WelcomeText.data(), WelcomeText.size()), sspProject),
            "lblWelcome");
  lblWelcome->hide();
}
// Creates the four panels, then fills the clock ones; UpdateStatusClock writes to the time and
// date labels, so it cannot be called earlier.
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
  // The only panel with a stretch factor: it takes the width the others leave.
  StatusBar->addPermanentWidget(hintPanel_, 1);
  StatusBar->addPermanentWidget(logoPanel_);
  // Without this first call both clock panels would stay blank until the next update.
  UpdateStatusClock();
}

// Writes the current time and date in the locale's short formats, with two spaces on either side
// to keep the text off the sunken frame; a time of 14:05 may read "  14:05  ".
void MDIProject::UpdateStatusClock() {
  const QLocale locale;
  const QString margin = QStringLiteral("  ");
  timePanel_->setText(margin + locale.toString(QTime::currentTime(), QLocale::ShortFormat) +
                      margin);
  datePanel_->setText(margin + locale.toString(QDate::currentDate(), QLocale::ShortFormat) +
                      margin);
}

// Runs after the toolbar, the status bar and the MDI area exist, because it dereferences their
// widgets.
void MDIProject::WireHints() {
  HintsFollowFocus(*this, *this, mdiArea_);
  // The casts give the braced list one element type, which the loop needs. The MDI area is
  // represented by its viewport, since that is the widget that receives the mouse events over the
  // area.
  for (QWidget* control :
       {static_cast<QWidget*>(sspProject), static_cast<QWidget*>(lblProgessBar),
        static_cast<QWidget*>(lblSystem), static_cast<QWidget*>(proProgressBar),
        static_cast<QWidget*>(StatusBar), static_cast<QWidget*>(sscNew),
        static_cast<QWidget*>(sscOpen), static_cast<QWidget*>(sscSave),
        static_cast<QWidget*>(sscPrint), static_cast<QWidget*>(sscHelp), mdiArea_->viewport()}) {
    DefaultPointerOnMove(*control, platform_.pointer);
  }
}
}  // namespace qkiro
