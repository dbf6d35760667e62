#pragma once
// The pump view: the entered pump points as head and efficiency over flow, with a readout of
// the pointer through the drawing's frame and a copy of the graph on a right click.

#include <optional>

#include "app/common/project_form.h"
#include "app/common/qt_text_metrics.h"
#include "core/graphs/curve_graphs.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace qkiro {

class GraphWidget;
class PumpViewHost;

class frmPumpView : public ProjectForm {
  Q_OBJECT
 public:
  frmPumpView(QMdiArea& area, PumpViewHost& host);

  void Form_Load();
  // Draws the project's pump points; false (the message shown, nothing drawn) when they
  // cannot be drawn.
  [[nodiscard]] bool DrawPumpCurve();
  void sscPrintView_Click();
  void sscOK_Click();
  void sscHelp_Click();
  void picGraph_MouseMove(double x, double y);
  void picGraph_MouseDown(Qt::MouseButton button);

  GraphWidget* picGraph = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblH = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblQ = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblDEff = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* imgPumpCurve = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* imgEfficiencyCurve = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* sscPrintView = nullptr;
  QPushButton* sscOK = nullptr;
  QToolButton* sscHelp = nullptr;

  // The frame of the drawing on show; nothing before the first.
  [[nodiscard]] const std::optional<PumpViewFrame>& graphFrame() const { return frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();

  PumpViewHost& host_;
  QtTextMetrics metrics_;
  std::optional<PumpViewFrame> frame_;
};

}  // namespace qkiro
