/*
 * Builds the pump curve window, draws the project's pump points into it and turns pointer
 * positions back into flow, head and efficiency. DrawPumpCurve gives the display list to picGraph
 * and keeps the matching frame, through which later pointer moves are read; printing takes the
 * list back from the widget. Closing goes through the host, whether from the button or from the
 * event filter. Project state, messages, printing and help are reached through host_, which must
 * outlive the window.
 */
#include "app/graphs/frmpumpview.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <initializer_list>

#include "app/common/command_button.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/graph_widget.h"
#include "app/common/print_service.h"
#include "app/graphs/pump_view_host.h"
#include "app/graphs/view_window_events.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/project_state.h"
#include "core/reports/curve_pages.h"
#include "platform/help.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// The outer size around a client area of 8130 x 6435: borders and the caption bar.
constexpr int kWidthTwips = 8250;
// Borders take 8250 - 8130 = 120 twips of the width; borders and caption bar take 6960 - 6435 =
// 525 of the height.
constexpr int kHeightTwips = 6960;

}  // namespace

frmPumpView::frmPumpView(QMdiArea& area, PumpViewHost& host)
    : ProjectForm(area, QStringLiteral("frmPumpView"), QStringLiteral("  VIEW PUMP CURVE"),
                  kWidthTwips, kHeightTwips),
      host_(host),
      metrics_(GraphPicture) {
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8));
  CreateControls();
}

void frmPumpView::CreateControls() {
  picGraph = PictureBox(this, "picGraph", 0, 0, 8115, 5175);
  picGraph->setCursor(Qt::CrossCursor);
  // Without tracking Qt sends moves only while a button is held, and the readout would stand still
  // under a free pointer.
  picGraph->setMouseTracking(true);
  connect(picGraph, &GraphWidget::pointerMoved, this,
          [this](double x, double y, Qt::MouseButtons) { picGraph_MouseMove(x, y); });
  connect(picGraph, &GraphWidget::pointerPressed, this,
          [this](double, double, Qt::MouseButton button) { picGraph_MouseDown(button); });

  Frame1 = Frame(this, "Frame1", "", 60, 5220, 3735, 1155);
  Label1 = Named(Label(Frame1, "Pump head :", 120, 240, 1275, 195), "Label1");
  lblH = Named(Label(Frame1, "", 1860, 240, 1755, 195), "lblH");
  Label2 = Named(Label(Frame1, "Pump flow rate :", 120, 540, 1395, 195), "Label2");
  lblQ = Named(Label(Frame1, "", 1860, 540, 1755, 195), "lblQ");
  Label3 = Named(Label(Frame1, "System efficiency :", 120, 840, 1695, 195), "Label3");
  lblDEff = Named(Label(Frame1, "", 1860, 840, 1755, 195), "lblDEff");

  Frame3 = Frame(this, "Frame3", "", 3840, 5220, 2235, 1155);
  Label7 = Named(Label(Frame3, "Pump curve", 120, 240, 1095, 195), "Label7");
  imgPumpCurve = Control(new QLabel(Frame3), "imgPumpCurve", QString(), 1440, 240, 645, 255);
  // The sample is stretched to the label's 645 x 255 twips, whatever the size of the picture.
  imgPumpCurve->setScaledContents(true);
  imgPumpCurve->setPixmap(QPixmap::fromImage(GraphPicture(draw::PictureId::PumpCurveSample)));
  Label8 = Named(Label(Frame3, "Efficiency curve", 120, 600, 1095, 435), "Label8");
  Label8->setWordWrap(true);
  imgEfficiencyCurve =
      Control(new QLabel(Frame3), "imgEfficiencyCurve", QString(), 1440, 720, 645, 255);
  imgEfficiencyCurve->setScaledContents(true);
  imgEfficiencyCurve->setPixmap(
      QPixmap::fromImage(GraphPicture(draw::PictureId::EfficiencyCurveSample)));

  Frame2 = Frame(this, "Frame2", "", 6120, 5220, 1935, 1155);
  sscPrintView = Button(Frame2, "sscPrintView", "&Print Curves", "Print curve", 60, 180, 1335, 390);
  sscOK = Button(Frame2, "sscOK", "&OK", "OK", 60, 660, 1335, 375);
  sscHelp = Control(new QToolButton(Frame2), "sscHelp", "Help", 1500, 660, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);
  sscHelp->setIconSize(QSize(16, 16));
  connect(sscPrintView, &QPushButton::clicked, this, &frmPumpView::sscPrintView_Click);
  connect(sscOK, &QPushButton::clicked, this, &frmPumpView::sscOK_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmPumpView::sscHelp_Click);

  // Away from the graph the pointer takes its default shape again.
  for (QWidget* control : std::initializer_list<QWidget*>{
           this, Frame1, Frame2, Frame3, Label1, Label2, Label7, lblH, lblQ, sscOK, sscHelp}) {
    // Tracking is needed here too, so that the filter sees moves made with no button held.
    control->setMouseTracking(true);
    control->installEventFilter(this);
  }
}

void frmPumpView::Form_Load() { host_.PumpViewLoaded(); }

bool frmPumpView::DrawPumpCurve() {
  ShowForm();
  // The qualified name picks the free function; the member of the same name would hide it. The
  // graph is drawn for the widget's present inner size, in twips.
  const PumpCurveResult result = qkiro::DrawPumpCurve(
      PumpCurveInputOf(host_.state(), picGraph->innerWidthTwips(), picGraph->innerHeightTwips()),
      metrics_);
  if (!result.drawn()) {
    // The failure is read only on this path. The widget's earlier list and frame_ both stay, so
    // they still belong together.
    host_.platform().messages.Show(*result.failure);
    return false;
  }
  picGraph->setPictures(GraphPicture);
  picGraph->setDisplayList(result.list);
  // Set together with the list: a frame from another drawing would give wrong readings for the
  // pointer.
  frame_ = result.frame;
  return true;
}

void frmPumpView::sscPrintView_Click() {
  // A copy of the list is printed, so the page shows the graph as last drawn and nothing is
  // computed again. The lambda holds it by reference and must therefore run before this handler
  // returns.
  const draw::DisplayList graph = picGraph->displayList();
  host_.printing().PrintPipelinePage(
      {"Could not print the pump curve !"},
      [&](reports::PageWriter& writer, const reports::PageHead& head,
          const reports::PageFoot& foot) { reports::PrintPumpCurve(writer, head, foot, graph); });
}

void frmPumpView::sscOK_Click() { host_.ClosePumpView(); }

void frmPumpView::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kContents); }

void frmPumpView::picGraph_MouseMove(double x, double y) {
  host_.platform().pointer.Set(PointerShape::Cross);
  const ProjectState& state = host_.state();
  // frame_ is still empty when the pointer moves before the first successful drawing, so it is
  // passed on as an optional.
  const PumpViewReadout readout =
      ReadPumpView(frame_, x, y, state.PumpFlowUnit, state.PumpHeadUnit);
  lblQ->setText(QString::fromStdString(readout.flow));
  lblH->setText(QString::fromStdString(readout.head));
  lblDEff->setText(QString::fromStdString(readout.efficiency));
}

void frmPumpView::picGraph_MouseDown(Qt::MouseButton button) {
  CopyGraphOnRightClick(host_.platform(), *picGraph, button,
                        "The pump curve was copied to the clipboard");
}

// The close box unloads the view and brings the pump data back, as OK does.
bool frmPumpView::eventFilter(QObject* watched, QEvent* event) {
  // A result of true ends the event here; other events go on to the base form's filter.
  if (ViewWindowEvent(*this, *picGraph, host_.platform(), watched, event,
                      [this] { host_.ClosePumpView(); })) {
    return true;
  }
  return ProjectForm::eventFilter(watched, event);
}

}  // namespace qkiro
