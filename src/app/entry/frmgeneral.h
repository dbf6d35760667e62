#pragma once
// The general-data window of a pipeline project: project heading, flow and pipe
// characteristics, air-valve selection criteria, the typical pipe values, the navigation to
// the other data windows.

#include <QPointer>
#include <QTimer>
#include <array>
#include <optional>

#include "app/common/date_box.h"
#include "app/common/path_label.h"
#include "app/common/project_form.h"
#include "core/model/general_form.h"
#include "core/model/notice.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace qkiro {

class EntryHost;
class ListBox;
struct FillStep;

class frmGeneral : public ProjectForm {
  Q_OBJECT
 public:
  frmGeneral(QMdiArea& area, EntryHost& host);

  // The snapshot the project procedures read: every text as typed, every position.
  [[nodiscard]] GeneralFormData Snapshot() const;

  // Event handlers.
  void Form_MouseDown(Qt::MouseButton button, const QPoint& screenPosition);
  void comDPressure_Click();
  void txtDPressure_Change();
  void txtDPressure_LostFocus();
  void comFluidType_Click();
  void txtFillrate_Validate();
  void vscRupture_Change();
  void sscProfile_Click();
  void sscEconomic_Click();
  void sscResults_Click();
  void sscHelp_Click();
  void sscOK_Click();
  // The pressure note and the typical-value questions.
  void CloseNotes() override;
  // The typical pipe values.
  void comPipeMaterial_Click();
  void sscYes_Click();
  void sscNo_Click();
  void sscYesK_Click();
  void sscNoK_Click();

  // The refusal a focus change left to show once the event that caused it has ended: its
  // message, then the focus back in its box. A timer runs it; tests may call it directly.
  void ShowPendingRefusal();
  [[nodiscard]] bool RefusalPending() const { return pending_.has_value(); }

  // Heading block.
  PathLabel* lblFileName = nullptr;
  QLineEdit* txtProject = nullptr;
  QLineEdit* txtDesigner = nullptr;
  DateBox* dtpDate = nullptr;
  QPlainTextEdit* txtDescription = nullptr;
  QToolButton* sscHelp = nullptr;
  // Flow characteristics.
  ListBox* comFluidType = nullptr;
  QLineEdit* txtFlowrate = nullptr;
  ListBox* comFlowrate = nullptr;
  QLineEdit* txtFillrate = nullptr;
  ListBox* comFillrate = nullptr;
  QLineEdit* txtTemperature = nullptr;
  ListBox* comTemperatureUnit = nullptr;
  QLineEdit* txtElevation = nullptr;
  ListBox* comElevationUnits = nullptr;
  // Pipe characteristics.
  ListBox* comPipeMaterial = nullptr;
  QScrollBar* vscRupture = nullptr;
  QLabel* lblRupture = nullptr;
  QLineEdit* txtKValue = nullptr;
  ListBox* comKValueUnit = nullptr;
  // Air valve selection criteria.
  QLineEdit* txtDPressure = nullptr;
  ListBox* comDPressure = nullptr;
  QLineEdit* txtReleaseDistance = nullptr;
  ListBox* comReleaseDistanceUnit = nullptr;
  ListBox* comValveClass = nullptr;
  ListBox* comStandarized = nullptr;
  // Navigation.
  QPushButton* sscProfile = nullptr;
  QPushButton* sscEconomic = nullptr;
  QPushButton* sscResults = nullptr;
  // The note on the allowable negative differential pressure.
  QFrame* sspADP = nullptr;
  QPushButton* sscOK = nullptr;
  // The typical pipe values: rupture panel, then roughness panel.
  QFrame* sspRupture = nullptr;
  std::array<QLabel*, 11> lblTypicalRupture{};
  std::array<QLabel*, 11> lblTRPercentage{};
  QPushButton* sscYes = nullptr;
  QPushButton* sscNo = nullptr;
  QFrame* sspKValue = nullptr;
  std::array<QLabel*, 11> lblTypicalKValue{};
  std::array<QLabel*, 11> lblk{};
  QPushButton* sscYesK = nullptr;
  QPushButton* sscNoK = nullptr;

 protected:
  // A change of an input drops the results: edits made on them go only when the user agrees.
  [[nodiscard]] bool ChangeMayGo(QWidget& input, const std::function<void()>& takeBack) override;
  // A fill step for a control of this window.
  [[nodiscard]] bool ApplyControlStep(const FillStep& step) override;
  // The project name.
  [[nodiscard]] QWidget* FirstBox() const override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void CreateHeading();
  void CreateFlowFrame();
  void CreatePipeFrame();
  void CreateCriteriaFrame();
  void CreateNavigation();
  void CreateNotePanel();
  void CreateTypicalPanels();
  void FillUnitLists();
  void WireEdits();
  void WireHints();
  // The cap of the allowable negative differential pressure.
  void ApplyPressureCap();
  // A refusal to show after the current event, with the box to focus again; one at a time.
  void Refuse(const Notice& notice, QWidget* box);
  void MarkRow(const std::array<QLabel*, 11>& names, const std::array<QLabel*, 11>& values,
               int material);

  EntryHost& host_;
  struct Refusal {
    Notice notice;
    QPointer<QWidget> box;
  };
  std::optional<Refusal> pending_;
  bool refocusing_ = false;
  QTimer refusalTimer_;
};

}  // namespace qkiro
