#pragma once
// The profile view: the entered profile with its control points and gradelines, before any
// analysis. It converts the profile and computes the gradelines into tables of its own once it
// has opened, then redraws the stretch of its lists with the gradelines ticked, reads the
// pointer through its own drawing's frame and copies its graph.

#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>

#include "app/common/project_form.h"
#include "app/common/qt_text_metrics.h"
#include "core/graphs/graph_frame.h"
#include "core/graphs/profile_view.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace qkiro {

class GraphWidget;
class ViewHost;

class frmView : public ProjectForm {
  Q_OBJECT
 public:
  frmView(QMdiArea& area, ViewHost& host);

  // 0 while the gradeline is shown, 1 while hidden; both 0 at each opening.
  std::int16_t HideHGL = 0;
  std::int16_t HideStatic = 0;

  // Event handlers.
  void Form_Load();
  void tmrView_Timer();
  void InitProfileView();
  void DrawProfileView();
  void chkHydraulic_Click();
  void chkStatic_Click();
  void sscView_Click();
  void sscPrintView_Click();
  void sscOK_Click();
  void sscHelp_Click();
  void picGraph_MouseMove(double x, double y);
  void picGraph_MouseDown(Qt::MouseButton button);

  GraphWidget* picGraph = nullptr;
  QLabel* lblKValue = nullptr;
  QLabel* lblFlow = nullptr;
  QGroupBox* Frame3 = nullptr;
  QComboBox* comBegin = nullptr;
  QComboBox* comEnd = nullptr;
  QPushButton* sscView = nullptr;
  QPushButton* sscPrintView = nullptr;
  QGroupBox* fraNew = nullptr;
  QLabel* imgPipeline = nullptr;
  QLabel* imgGradeline = nullptr;
  QLabel* imgStatic = nullptr;
  std::array<QLabel*, 8> imgCP{};  // 1 to 7
  QGroupBox* Frame1 = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QGroupBox* Frame7 = nullptr;
  QCheckBox* chkHydraulic = nullptr;
  QCheckBox* chkStatic = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* sscOK = nullptr;
  QToolButton* sscHelp = nullptr;
  QTimer tmrView;

  // The frame of the drawing on show; nothing before the first.
  [[nodiscard]] const std::optional<GraphFrame>& graphFrame() const { return frame_; }
  [[nodiscard]] const ProfileViewTables& tables() const { return tables_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateLegend();

  ViewHost& host_;
  QtTextMetrics metrics_;
  ProfileViewTables tables_;
  std::optional<GraphFrame> frame_;
};

}  // namespace qkiro
