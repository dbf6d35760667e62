#pragma once
// The deep-well window: the one window of a deep-well project. Its controls are the project's
// data while the user works; the sizing writes the air valve and the collector into its results
// panel and widens the window to show it, and every edit of an input collapses it again.

#include <QString>
#include <array>
#include <string>

#include "app/common/date_box.h"
#include "app/common/path_label.h"
#include "app/common/project_form.h"
#include "core/deepwell/deep_well_form.h"
#include "core/reports/deep_well_report.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qkiro {

struct Platform;
struct ProjectState;
class ListBox;
class RefusedKeySignal;

class frmDeepWell : public ProjectForm {
  Q_OBJECT
 public:
  // A number box that refuses a key gives the refused-key signal.
  frmDeepWell(QMdiArea& area, Platform& platform, ProjectState& state,
              RefusedKeySignal& refusedKeys);

  // The controls as the user left them.
  [[nodiscard]] DeepWellFormData Snapshot() const;
  // The same with the result captions as shown, as the report prints them.
  [[nodiscard]] reports::DeepWellReport ReportSnapshot() const;

  // The result captions back to their empty texts and the window collapsed to its inputs.
  void ResetDeepWellResults();
  // The sizing on what the window holds: its refusal shown, or the results panel filled and
  // shown.
  void AnalyseDeepWell();

  // Event handlers.
  void Form_Load();
  void comInstallation_Click();
  void sscResults_Click();
  void sscNotes_Click();
  void sscOK_Click();
  // The note on the allowable negative pressure.
  void CloseNotes() override;
  void sscHelp_Click();
  // Any edit of the project's data: the results collapse and the project holds unsaved edits.
  void Input_Change();

  QLabel* Label1_0 = nullptr;
  PathLabel* lblFileName = nullptr;
  QPushButton* sscHelp = nullptr;
  QLabel* Label3_3 = nullptr;
  QLineEdit* txtProject = nullptr;
  QLabel* Label3_1 = nullptr;
  QLineEdit* txtDesigner = nullptr;
  QLabel* Label3_0 = nullptr;
  DateBox* dtpDate = nullptr;
  QLabel* Label3_2 = nullptr;
  QPlainTextEdit* txtDescription = nullptr;
  QLineEdit* txtFlowrate = nullptr;
  ListBox* comFlowrate = nullptr;
  QLineEdit* txtHead = nullptr;
  ListBox* comHeadUnits = nullptr;
  QLineEdit* txtGroundLevel = nullptr;
  ListBox* comLevelUnits = nullptr;
  QLineEdit* txtWaterRestLevel = nullptr;
  QLineEdit* txtOperatingLevel = nullptr;
  QLineEdit* txtPumpLevel = nullptr;
  QLineEdit* txtDiameterDW = nullptr;
  ListBox* comDiameterUnits = nullptr;
  ListBox* comFluidType = nullptr;
  QFrame* Frame2 = nullptr;
  QPushButton* sscNotes = nullptr;
  QPushButton* sscResults = nullptr;
  QLabel* Label2 = nullptr;
  ListBox* comInstallation = nullptr;
  QLabel* GdViewerInstallation = nullptr;
  QGroupBox* fraNotes = nullptr;
  QPushButton* sscOK = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* lblRequiredValve = nullptr;
  QGroupBox* fraDimensions = nullptr;
  QLabel* lblConnectorA = nullptr;
  QLabel* lblConnectorB = nullptr;
  QLabel* lblConnectorC = nullptr;
  QLabel* GdViewerResults = nullptr;

 protected:
  [[nodiscard]] bool ApplyControlStep(const FillStep& step) override;
  // The project name.
  [[nodiscard]] QWidget* FirstBox() const override;

 private:
  void CreateHeader();
  void CreateInputs();
  void CreateInstallation();
  void CreateResults();
  void Connect();
  // Shows the picture file in the viewer, fitted to it; a missing file leaves the viewer as it is.
  void ShowPicture(QLabel& viewer, const std::string& path);

  Platform& platform_;
  ProjectState& state_;
  RefusedKeySignal& refusedKeys_;
};

}  // namespace qkiro
