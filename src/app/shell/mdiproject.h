#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <string>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolButton;
class QWidget;

namespace qkiro {

struct Platform;

// The main window: hosts every project window in its MDI area and carries the menu bar, the
// toolbar strip and the status bar. Controls and menu entries are members under their own
// names, because other windows and procedures use them.
class MDIProject : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIProject(Platform& platform, QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdiArea_; }

  // Panel 3 of the status bar: the hint for the control in use.
  void SetHint(const QString& text);
  [[nodiscard]] QString Hint() const;

  // Event handlers.
  void MDIForm_Load();
  void mnuExit_Click();
  void mnuContents_Click();
  void mnuHelpOn_Click();
  void mnuFAQ_Click();
  void mnuMethod_Click();
  void sscHelp_Click();
  // Brings the time and date panels up to date; a timer calls it every second.
  void UpdateStatusClock();

  // The toolbar strip and its controls.
  QWidget* sspProject = nullptr;
  QToolButton* sscNew = nullptr;
  QToolButton* sscOpen = nullptr;
  QToolButton* sscSave = nullptr;
  QToolButton* sscPrint = nullptr;
  QToolButton* sscHelp = nullptr;
  QLabel* lblSystem = nullptr;
  QLabel* lblProgessBar = nullptr;
  QProgressBar* proProgressBar = nullptr;
  QStatusBar* StatusBar = nullptr;

  // The menu bar.
  QMenu* mnuFile = nullptr;
  QAction* mnuNew = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuSaveAs = nullptr;
  QAction* mnuDelete = nullptr;
  QAction* mnuImport = nullptr;
  QAction* mnusep1 = nullptr;
  QMenu* mnuView = nullptr;
  QAction* mnuGeneral = nullptr;
  QAction* mnuProfile = nullptr;
  QAction* mnuEconomic = nullptr;
  QAction* mnuResults = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnusep2 = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuAnalyse = nullptr;
  QAction* mnuPreferences = nullptr;
  QAction* mnuInfo = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuContents = nullptr;
  QAction* mnuHelpOn = nullptr;
  QAction* mnuFAQ = nullptr;
  QAction* Sep3 = nullptr;
  QAction* mnuCalculator = nullptr;
  QAction* mnuConverter = nullptr;
  QAction* mnuMethod = nullptr;
  QAction* mnuDisclaimer = nullptr;
  QAction* Sep4 = nullptr;
  QAction* mnuAbout = nullptr;

  // The pop-up menu of the profile grid; never in the menu bar.
  QMenu* mnuFGridRows = nullptr;
  QAction* mnuFGridAddRow = nullptr;
  QAction* mnuFGridInsRow = nullptr;
  QAction* mnuFGridDelRow = nullptr;
  QAction* mnuFGridExtrRow = nullptr;

  // Device name of the program's printer when the window loaded, put back at the end.
  std::string DefaultPrinterName;

 private:
  void CreateMenus();
  void CreateToolbar();
  void CreateStatusBar();
  void ShowHelp(int topic);

  Platform& platform_;
  QMdiArea* mdiArea_ = nullptr;
  QLabel* timePanel_ = nullptr;
  QLabel* datePanel_ = nullptr;
  QLabel* hintPanel_ = nullptr;
  QLabel* logoPanel_ = nullptr;
  QTimer clockTimer_;
};

}  // namespace qkiro
