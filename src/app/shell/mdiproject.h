#pragma once
// The main window MDIProject: the MDI area that holds the project windows, the menu bar, the
// toolbar strip and the status bar, the File, View, Analyse and Help commands, and the start and
// end of the program.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/hints.h"
#include "app/common/paste_road.h"
#include "app/common/project_form.h"
#include "app/common/typed_keys.h"
#include "app/reports/qt_print_service.h"
#include "core/model/pipeline_project.h"
#include "core/shell/session.h"
#include "core/shell/title_animation.h"
#include "core/shell/window_switching.h"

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
struct Notice;
struct FillStep;
class ProjectProcedures;
class EntryHost;
class MainEntryHost;
class MainResultsHost;
class MainPrintHost;
class ResultsHost;
class frmGeneral;
class frmProfile;
struct ProfileGridPlace;
enum class PanelAfterTake;
class frmPG;
class frmDeepWell;

// The main window: hosts every project window in its MDI area and carries the menu bar, the
// toolbar strip and the status bar. Its controls and menu entries are its own: the other windows
// reach it through their hosts, the procedures through the calls below.
class MDIProject : public QMainWindow, public HintSink {
  Q_OBJECT
 public:
  MDIProject(Platform& platform, Session& session, QWidget* parent = nullptr);
  ~MDIProject() override;

  QMdiArea* mdiArea() const { return mdiArea_; }
  Platform& platform() const { return platform_; }
  Session& session() const { return session_; }
  ProjectState& state() const { return state_; }
  RecordImages& images() const { return session_.images; }
  ProjectProcedures& procedures() const { return *procedures_; }
  // The analyses' working values and tables, and the choice of the last run.
  AnalysisSession& analysis() const { return session_.analysis; }
  // What the data-entry windows, and the analysis and results windows, use of this window.
  EntryHost& entryHost() const;
  ResultsHost& resultsHost() const;
  // The program's printing: page surfaces, the page counter, the printed file label.
  PrintService& printing() { return printing_; }

  // Panel 3 of the status bar: the hint for the control in use, or why a key or a paste was
  // refused, on as many lines as it takes.
  void SetHint(const QString& text) override;
  [[nodiscard]] QString Hint() const override;
  // What every number box of the project windows gives when it refuses a key.
  RefusedKeySignal& refusedKeys() { return refusedKeys_; }

  // The project windows. A window is created on first use; FormIfLoaded never creates one.
  frmGeneral& General();
  frmProfile& Profile();
  frmPG& PG();
  frmDeepWell& DeepWell();
  [[nodiscard]] ProjectForm* FormIfLoaded(ProjectWindow window) const;
  // One of the three data windows (General, Profile, Economic), created on first use; nullptr
  // for any other window.
  [[nodiscard]] ProjectForm* DataForm(ProjectWindow window);
  // Windows of later subsystems (results, views, deep well) register here when they load.
  void SetForm(ProjectWindow window, ProjectForm* form);
  // Unloads a window if it is loaded.
  void UnloadForm(ProjectWindow window);

  // Window switching: the value of ProjectWindow found visible by the last hide (or set by a
  // view window's load).
  std::int16_t VisibleProjectForm = 0;
  void HideProjectForms();
  void RestoreProjectForm();
  // A road that opened no window of its own is over: the window the user was in comes back
  // alone, in front, whatever the road showed on the way.
  void ReturnToRecordedForm();
  // The project is closed or replaced: every window's notes on it close.
  void CloseProjectNotes();

  // The results go through one gate, all together: the results, the optimized results, the
  // valve edits made on them and the results window. When they hold valve edits the user is
  // asked first (No is the default button), and a No leaves everything as it was.
  //
  // For a change of the data the user has just made: beforeQuestion runs just before the
  // question, for the caller to take back the change not yet agreed; false on the No. The
  // project is no longer as last saved.
  [[nodiscard]] bool DiscardResults(const std::function<void()>& beforeQuestion = {});
  // For a command's step that really changes the project (a file read or written, a project
  // made or deleted, the analysis replacing the results): change runs after the question and
  // reports whether it went through; only then do the results go. False on the No, when change
  // did not run; the step's own outcome is the caller's.
  [[nodiscard]] bool ChangeProject(const std::function<bool()>& change);
  // The one road of every change to what a project's file holds (every window's inputs, the
  // grid, the import, the preferences): the project of that kind, while it is the one open,
  // holds unsaved changes, and a pipeline's results go. The road that changes the data passes
  // DiscardResults before the change, so nothing is asked here.
  void DataEdited(ProjectKind kind);
  // The entries the windows hold open, taken as their own OK would take them, before a road
  // that reads the data: false, after the window's own refusal, when one is refused.
  [[nodiscard]] bool TakeOpenEntries(PanelAfterTake after);

  // The progress label with a caption, shown; hidden and emptied.
  void ShowProgressLabel(const QString& caption);
  void HideProgressLabel();
  // The progress bar's value, 0 to 100.
  void SetProgress(int value);
  // The File menu, and the profile grid's row menu, as pop-ups at a point of the screen.
  void PopUpFileMenu(const QPoint& screenPosition);
  void PopUpGridRowsMenu(const QPoint& screenPosition);
  // The analysis window, modal; it unloads any results window as it opens.
  void ShowAnalysisWindow();
  // Shows a message the core returned.
  void ShowNotice(const Notice& notice);
  // One step of a fill for the main window: its caption, banner, progress label and bar. False
  // when the main window has no such control or the control does not take the step.
  [[nodiscard]] bool ApplyFillStep(const FillStep& step);

  // Event handlers.
  void MDIForm_Load();
  void MDIForm_MouseDown(Qt::MouseButton button, const QPoint& globalPosition);
  void MDIForm_Unload();
  void tmrWelcome_Timer();
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuDelete_Click();
  void mnuImport_Click();
  void mnuGeneral_Click();
  void mnuProfile_Click();
  void mnuEconomic_Click();
  void mnuResults_Click();
  void mnuPrint_Click();
  void mnuExit_Click();
  void mnuAnalyse_Click();
  void mnuPreferences_Click();
  void mnuInfo_Click();
  void mnuContents_Click();
  void mnuHelpOn_Click();
  void mnuFAQ_Click();
  void mnuCalculator_Click();
  void mnuConverter_Click();
  void mnuMethod_Click();
  void mnuDisclaimer_Click();
  void mnuAbout_Click();
  void mnuFGridAddRow_Click();
  void mnuFGridInsRow_Click();
  void mnuFGridDelRow_Click();
  void mnuFGridExtrRow_Click();
  void sscNew_Click();
  void sscOpen_Click();
  void sscSave_Click();
  void sscPrint_Click();
  void sscHelp_Click();
  // Brings the time and date panels up to date; a timer calls it every second.
  void UpdateStatusClock();

  // Device name of the program's printer when the window loaded, put back at the end.
  std::string DefaultPrinterName;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The gate of DiscardResults and ChangeProject.
  [[nodiscard]] bool ResultsGate(const std::function<void()>& beforeQuestion,
                                 const std::function<bool()>& change);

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
  QLabel* lblWelcome = nullptr;  // hidden: the text the title animation types
  QStatusBar* StatusBar = nullptr;
  QTimer tmrWelcome{this};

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

  // The title animation's counters.
  TitleAnimation Welcome;

  void CreateMenus();
  void CreateToolbar();
  void CreateStatusBar();
  void WireHints();
  void ShowHelp(int topic);
  void StopWelcome();
  // The View entries and the toolbar label by the project that is open: no system named without
  // one.
  void SetProjectControls();
  // What the question's No does to the unsaved changes: a command that lets the open project go
  // loses them (that No is answered only on purpose); the print of the project as saved keeps
  // them.
  enum class ChangesOnNo { Lost, Kept };
  // Before a command that lets the open project go or prints it as saved: true when it holds no
  // unsaved changes, or the user answered No to the question, or Yes and the save stored it.
  // Cancel (and Esc) and a save that stored nothing answer false.
  [[nodiscard]] bool UnsavedChangesSettled(const char* question, ChangesOnNo onNo);
  [[nodiscard]] bool ProjectOpen() const;
  // Save of the File menu: the open project into its file, or through the save dialog when it
  // has none; none when no project is open or the dialog was cancelled.
  std::optional<SaveStatus> SaveOpenProject();
  // The user's place in the profile's grid. A save reads the project back, which starts the grid
  // afresh.
  [[nodiscard]] ProfileGridPlace ProfilePlace();
  void ShowAgainUnlessSaved(std::optional<SaveStatus> status, const ProfileGridPlace& place);
  // Whether the program may end, by Exit or by the window's close. With unsaved changes the save
  // question decides: Yes saves as Save does and agrees only once the project is stored, No
  // agrees, Cancel keeps the program. Without them the user is asked whether to quit, told when
  // valve edits on the results would be lost.
  [[nodiscard]] bool QuitAgreed();
  void ShowViewWindow(ProjectWindow window);
  // The deep-well window's report as it now shows, one page per copy; no window is hidden.
  void PrintDeepWellReport();
  void RestoreStartPrinter();
  template <typename Form>
  Form& Load(ProjectWindow window);

  Platform& platform_;
  Session& session_;
  ProjectState& state_;
  RefusedKeys refusedKeys_;
  PastesThrough pastes_;
  QtPrintService printing_;
  QMdiArea* mdiArea_ = nullptr;
  QLabel* timePanel_ = nullptr;
  QLabel* datePanel_ = nullptr;
  QLabel* hintPanel_ = nullptr;
  QLabel* logoPanel_ = nullptr;
  QTimer clockTimer_;
  std::array<QPointer<ProjectForm>, ProjectWindowCount> forms_;
  std::unique_ptr<ProjectProcedures> procedures_;
  // What the data-entry windows use of this window.
  std::unique_ptr<MainEntryHost> entryHost_;
  // What the analysis and results windows use of this window.
  std::unique_ptr<MainResultsHost> resultsHost_;
  // What the print window uses of this window.
  std::unique_ptr<MainPrintHost> printHost_;
  bool printerRestored_ = false;
  // Exit has had its answer: the window's own close asks nothing more.
  bool quitAgreed_ = false;

  // Sizes and places the window on its screen's free area, its frame included as far as the
  // window manager has told it.
  void FitToScreen();
  // The window has been fitted with the frame the window manager gave it.
  bool frameFitted_ = false;
};

}  // namespace qkiro
