#pragma once
// A stand-in for the main window around the data-entry windows: it holds the state, the
// record images and the two windows, records what the windows ask of it, and pops its menus
// up through the scripted platform.

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/hints.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "core/shell/session.h"
#include "support/app/scripted_platform.h"

namespace qkiro {

class EntryHostDouble : public EntryHost {
 public:
  EntryHostDouble();
  ~EntryHostDouble() override;

  Platform& platform() override { return scripted.platform(); }
  ProjectState& state() override { return projectState; }
  RecordImages& images() override { return recordImages; }
  void DataEdited() override;
  bool DiscardResults(const std::function<void()>& beforeQuestion = {}) override;
  RefusedKeySignal& refusedKeys() override { return refusedKeys_; }
  void HintOnPointer(QWidget& control) override;
  void HintOnBackground(QWidget& window, const QString& text) override;
  void PopUpFileMenu(const QPoint& screenPosition) override;
  void PopUpGridRowsMenu(const QPoint& screenPosition) override;
  // The general-data window, created on first use.
  frmGeneral& General();
  frmProfile& Profile() override;
  void Show(ProjectWindow window) override;
  void ShowAtTopLeft(ProjectWindow window) override;
  void Hide(ProjectWindow window) override;
  void ShowResultsWindow() override { calls.push_back("ShowResultsWindow"); }
  void ShowAnalysisWindow() override { calls.push_back("ShowAnalysisWindow"); }
  bool SaveProject() override;
  bool SaveProjectAs() override;
  void ValidateAnalysisInput() override;
  void CloseProfileView() override { calls.push_back("CloseProfileView"); }
  void ShowPumpView() override { calls.push_back("ShowPumpView"); }
  bool OpenProfileView() override {
    calls.push_back("OpenProfileView");
    return viewOpens;
  }

  // Runs the steps of a fill that name the general-data or the profile window, in order;
  // the flags step sets the flags.
  void ApplyFill(const FormFill& fill);

  ScriptedPlatform scripted;
  ProjectState projectState;
  RecordImages recordImages;
  int invalidations = 0;  // results on show dropped, by an edit or a command
  QString hint;  // what the hint panel shows
  std::vector<std::string> calls;  // windows shown and hidden, procedures run, in order
  // What the procedures do when run (the save-as may name a file, the check may pass).
  std::function<void()> onSaveProjectAs;
  std::function<void()> onValidate;
  bool viewOpens = true;
  bool saveWrites = true;  // whether SaveProject and SaveProjectAs write the file
  bool valveEdits = false;

  // The main window's client area that holds the windows.
  QMdiArea area;

  QMenu mnuFile;
  QMenu mnuFGridRows;

 private:
  struct HintPanel : HintSink {
    explicit HintPanel(QString& shown) : shown_(shown) {}
    void SetHint(const QString& text) override { shown_ = text; }
    [[nodiscard]] QString Hint() const override { return shown_; }
    QString& shown_;
  };
  HintPanel hintPanel_{hint};
  RefusedKeys refusedKeys_{scripted.platform().bell, projectState.SoundOff, hintPanel_};
  std::unique_ptr<frmGeneral> general_;
  std::unique_ptr<frmProfile> profile_;
};

}  // namespace qkiro
