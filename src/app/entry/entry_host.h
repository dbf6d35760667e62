#pragma once
// What the data-entry windows use of the program around them: the project state, the
// platform services, the main window's hint panel and menus, the other project windows and
// the project procedures. The main window provides it in the program; tests provide their own.

#include <QPoint>
#include <QString>
#include <functional>

#include "core/model/project_window.h"

class QWidget;

namespace qkiro {

struct Platform;
class RefusedKeySignal;
struct ProjectState;
struct RecordImages;
class frmProfile;

class EntryHost {
 public:
  virtual ~EntryHost() = default;

  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  virtual RecordImages& images() = 0;

  // A change to the pipeline project's data made outside the windows' inputs (the import): the
  // project holds changes not yet saved and the results go, as after any input edit. The
  // windows' own inputs take the same road through their InputEdited. The road has passed
  // DiscardResults before the change.
  virtual void DataEdited() = 0;
  // The one road that drops the results and the valve edits made on them. When they hold valve
  // edits the user is asked first: beforeQuestion runs just before the question, for the caller
  // to take back a change not yet agreed; a No leaves everything as it was and answers false.
  [[nodiscard]] virtual bool DiscardResults(const std::function<void()>& beforeQuestion = {}) = 0;

  // The hint panel of the main window's status bar (the control with the keyboard writes its
  // own, HintsFollowFocus).
  // The pointer over the control writes its tool tip.
  virtual void HintOnPointer(QWidget& control) = 0;
  // The pointer over the window's background writes the text.
  virtual void HintOnBackground(QWidget& window, const QString& text) = 0;

  // What a number box of the data windows gives when it refuses a key.
  virtual RefusedKeySignal& refusedKeys() = 0;

  // The main window's File menu and the grid's row menu, popped up at a screen position.
  virtual void PopUpFileMenu(const QPoint& screenPosition) = 0;
  virtual void PopUpGridRowsMenu(const QPoint& screenPosition) = 0;

  // The profile window, created on first use.
  virtual frmProfile& Profile() = 0;
  // A data window, created on first use: shown where it stands, visible at top 0, left 0 of the
  // main window's client area, or hidden.
  virtual void Show(ProjectWindow window) = 0;
  virtual void ShowAtTopLeft(ProjectWindow window) = 0;
  virtual void Hide(ProjectWindow window) = 0;

  // The results window (results of the current inputs exist) or the analysis window (modal).
  virtual void ShowResultsWindow() = 0;
  virtual void ShowAnalysisWindow() = 0;
  // The data windows' Results button: the results window when results of the current inputs
  // exist, else the analysis window; the three data windows go either way.
  void ShowResultsOrAnalysis();

  // The project procedures; a save answers whether it wrote the file (not when refused, failed
  // or cancelled).
  [[nodiscard]] virtual bool SaveProject() = 0;
  [[nodiscard]] virtual bool SaveProjectAs() = 0;
  virtual void ValidateAnalysisInput() = 0;
  // The profile view window: closed if it is open; opened on the checked profile (false when
  // it could not be).
  virtual void CloseProfileView() = 0;
  virtual bool OpenProfileView() = 0;
  // Draws the project's pump points on the pump view, opened or drawn again, at the top left;
  // when they cannot be drawn the view closes and the pump data window shows again.
  virtual void ShowPumpView() = 0;
};

}  // namespace qkiro
