/*
 * Shows the entered profile with its gradelines and control points and redraws it for the stretch
 * and gradelines the user picks. Form_Load ends by starting a timer, whose tick runs
 * InitProfileView; that fills tables_ and the two section lists and makes the first drawing.
 * DrawProfileView needs those tables, so it must not run before that. A successful drawing
 * replaces the widget's list and frame_ together, and pointer moves are read through that frame.
 * The check boxes act through HideHGL and HideStatic, which the drawing reads instead of the
 * boxes.
 */
#include "app/graphs/frmview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <initializer_list>
#include <string>

#include "app/common/command_button.h"
#include "app/common/display_list_painter.h"
#include "app/common/form_controls.h"
#include "app/common/graph_widget.h"
#include "app/common/print_service.h"
#include "app/graphs/view_host.h"
#include "app/graphs/view_window_events.h"
#include "app/pictures/control_point_legend.h"
#include "app/pictures/picture_catalogue.h"
#include "core/graphs/profile_readout.h"
#include "core/model/project_state.h"
#include "core/reports/profile_plot_page.h"
#include "platform/help.h"
#include "platform/platform.h"

namespace qkiro {

namespace {

constexpr int kWidthTwips = 11115;
constexpr int kHeightTwips = 7995;

// A short piece of a gradeline as the graph draws it, for the legend.
QPixmap LinePicture(const QColor& colour, int width) {
  QPixmap picture(27, 18);
  // A new pixmap has undefined contents, so it is cleared before the line is drawn. The line runs
  // at y = 9, the middle of 18, from x = 2 to 24 in a width of 27.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QPen(colour, width));
  painter.drawLine(2, 9, 24, 9);
  return picture;
}

}  // namespace

frmView::frmView(QMdiArea& area, ViewHost& host)
    : ProjectForm(area, QStringLiteral("frmView"), QStringLiteral("  VIEW PROFILE"), kWidthTwips,
                  kHeightTwips),
      host_(host),
      metrics_(GraphPicture) {
  CreateControls();
  // The legend reads the fluid type from the project once, so the host's state must be ready
  // before the window is made, and a later change of fluid does not reach these pictures.
  CreateLegend();
  tmrView.setInterval(1);
  // One tick is enough: it lets Form_Load return to the event loop before the tables are computed.
  tmrView.setSingleShot(true);
  connect(&tmrView, &QTimer::timeout, this, &frmView::tmrView_Timer);
}

void frmView::CreateControls() {
  picGraph = PictureBox(this, "picGraph", 0, 0, 10995, 5385);
  picGraph->setCursor(Qt::CrossCursor);
  picGraph->setMouseTracking(true);
  connect(picGraph, &GraphWidget::pointerMoved, this,
          [this](double x, double y, Qt::MouseButtons) { picGraph_MouseMove(x, y); });
  connect(picGraph, &GraphWidget::pointerPressed, this,
          [this](double, double, Qt::MouseButton button) { picGraph_MouseDown(button); });
  // Both captions are children of the graph and lie over its top edge; DrawProfileView fills them.
  lblKValue = Named(Label(picGraph, "", 330, 0, 3450, 255), "lblKValue");
  lblFlow = Named(Label(picGraph, "", 3870, 0, 4500, 255), "lblFlow");

  const ViewSection section = ViewSectionFrame(this, "Frame3", 60, 5430, "The start of the section",
                                               "The end of the section");
  Frame3 = section.frame;
  comBegin = section.begin;
  comEnd = section.end;
  sscView = section.view;
  sscPrintView = section.printView;
  connect(sscView, &QPushButton::clicked, this, &frmView::sscView_Click);
  connect(sscPrintView, &QPushButton::clicked, this, &frmView::sscPrintView_Click);

  Frame7 = Frame(this, "Frame7", "", 60, 6870, 2820, 600);
  chkHydraulic = CheckBox(Frame7, "chkHydraulic", "View HGL",
                          "Select to view the hydraulic gradeline", 120, 240, 1260, 255);
  chkStatic = CheckBox(Frame7, "chkStatic", "View static", "Select to view the static gradeline",
                       1440, 240, 1320, 255);
  // The ticks must start in step with HideHGL and HideStatic at 0, since a click flips the flag
  // and does not read the box.
  chkHydraulic->setChecked(true);
  chkStatic->setChecked(true);
  connect(chkHydraulic, &QCheckBox::clicked, this, &frmView::chkHydraulic_Click);
  connect(chkStatic, &QCheckBox::clicked, this, &frmView::chkStatic_Click);

  Frame1 = Frame(this, "Frame1", "", 2940, 6870, 5280, 600);
  QLabel* label1 = Named(Label(Frame1, "Distance :", 120, 255, 1020, 255), "Label1");
  lblX = Named(Label(Frame1, "Out of range", 1140, 255, 1500, 255), "lblX");
  QLabel* label2 = Named(Label(Frame1, "Elevation :", 2700, 255, 1020, 255), "Label2");
  lblY = Named(Label(Frame1, "Out of range", 3720, 255, 1500, 255), "lblY");

  Frame2 = Frame(this, "Frame2", "", 8280, 6870, 2655, 600);
  sscOK = Button(Frame2, "sscOK", "&OK", nullptr, 120, 150, 1335, 375);
  sscHelp = Control(new QToolButton(Frame2), "sscHelp", QString(), 2160, 150, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);
  sscHelp->setIconSize(QSize(16, 16));
  connect(sscOK, &QPushButton::clicked, this, &frmView::sscOK_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmView::sscHelp_Click);

  // Away from the graph the pointer takes its default shape again.
  for (QWidget* control :
       std::initializer_list<QWidget*>{this, chkHydraulic, Frame1, Frame2, Frame3, Frame7, label1,
                                       label2, lblX, lblY, sscHelp, sscOK, sscPrintView, sscView}) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
  }
}

void frmView::CreateLegend() {
  fraNew = Frame(this, "fraNew", "Legend", 3450, 5430, 7485, 1395);
  // Any fluid type but 0 counts as sewage and is passed on to the choice of legend pictures.
  const bool sewage = host_.state().FluidType != 0;
  constexpr int CaptionWidth = 1920;
  // Four rows below the title's line in the window's larger font.
  constexpr LegendSpacing Spacing{.pictureHeight = 270};
  // Adds a captioned entry to the legend and returns only its picture label, for the caller to
  // fill. Rows lie 270 apart: 285, 555, 825, 1095.
  const auto holder = [this](const char* name, int left, int top, const char* caption) {
    const LegendEntry entry =
        AddLegendEntry(*fraNew, QString::fromLatin1(name), QString::fromUtf8(caption));
    PlaceLegendEntry(entry, left, top, CaptionWidth, Spacing);
    return entry.picture;
  };
  imgPipeline = holder("imgPipeline", 90, 285, "Profile");
  imgPipeline->setPixmap(Picture(WindowPicture::PipelineLegend, 0, sewage));
  imgGradeline = holder("imgGradeline", 90, 555, "Hydraulic gradeline");
  imgGradeline->setPixmap(LinePicture(ColourOf(draw::HydraulicGradeline), 2));
  imgStatic = holder("imgStatic", 90, 825, "Static gradeline");
  imgStatic->setPixmap(LinePicture(ColourOf(draw::StaticGradeline), 2));
  // The kinds by their place, left and top.
  constexpr std::array<std::array<int, 2>, ControlKindCount> places{{
      {0, 0},
      {90, 1095},
      {2520, 285},
      {2520, 555},
      {2520, 825},
      {2520, 1095},
      {5040, 285},
      {5040, 555},
  }};
  fraNew->setMouseTracking(true);
  fraNew->installEventFilter(this);
  const ControlPointLegend legend = AddControlPointLegend(*fraNew, KindSpelling::ViewLegend);
  // Kinds count from 1, so the first pair of places is a filler. Kind 1 goes below the three
  // entries above, at 90, 1095; kind 2 starts the second column at 2520, 285 and kind 6 the third
  // at 5040, 285.
  for (int kind = 1; kind < ControlKindCount; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    PlaceLegendEntry(legend[k], places[k][0], places[k][1], CaptionWidth, Spacing);
  }
  imgCP = LegendPictures(legend);
  ShowControlPointPictures(imgCP, sewage, LegendFit::HolderSize);
  for (int kind = 1; kind < ControlKindCount; ++kind) {
    imgCP[static_cast<std::size_t>(kind)]->setMouseTracking(true);
    imgCP[static_cast<std::size_t>(kind)]->installEventFilter(this);
  }
}

void frmView::Form_Load() {
  host_.ProfileViewLoaded();
  ShowAtTopLeft();
  tmrView.start();
}

void frmView::tmrView_Timer() {
  tmrView.stop();
  InitProfileView();
}

void frmView::InitProfileView() {
  // The window may have been closed between the start of the timer and its tick.
  if (!IsShown()) return;
  const ProfileViewSetup setup = qkiro::InitProfileView(host_.state(), tables_);
  QStringList items;
  for (const std::string& item : setup.lists) items << QString::fromStdString(item);
  // Both lists get the same items. They are emptied first so that a second run does not append,
  // and the indices are set after the items because an empty list has nothing to select. No
  // handler here listens to the lists, so setting them draws nothing; the drawing comes at the
  // end.
  comBegin->clear();
  comEnd->clear();
  comBegin->addItems(items);
  comEnd->addItems(items);
  comBegin->setCurrentIndex(setup.beginIndex);
  comEnd->setCurrentIndex(setup.endIndex);
  for (const Notice& notice : setup.notices) host_.platform().messages.Show(notice);
  DrawProfileView();
}

void frmView::DrawProfileView() {
  const ProjectState& state = host_.state();
  ProfileViewChoice choice;
  choice.beginIndex = comBegin->currentIndex();
  choice.endIndex = comEnd->currentIndex();
  choice.hideHGL = HideHGL != 0;
  choice.hideStatic = HideStatic != 0;
  choice.width = picGraph->innerWidthTwips();
  choice.height = picGraph->innerHeightTwips();
  const ProfileGraphResult result =
      DrawProfileGraph(ProfileViewRequest(state, tables_, choice),
                       ProfileViewData(state, *tables_.si, *tables_.table), metrics_);
  // A refused request leaves the earlier list, frame and captions in place. If the refusal carries
  // indices, both lists are set to them, without a second attempt to draw.
  if (result.refusal) {
    host_.platform().messages.Show(result.refusal->notice);
    if (const auto& lists = result.refusal->lists) {
      comBegin->setCurrentIndex((*lists)[0]);
      comEnd->setCurrentIndex((*lists)[1]);
    }
    return;
  }
  const ProfileDrawing& drawing = result.drawing;
  picGraph->setPictures(GraphPicture);
  picGraph->setDisplayList(drawing.list);
  frame_ = drawing.frame;
  // A drawing without a caption leaves the label's earlier text standing.
  if (drawing.kValueCaption) lblKValue->setText(QString::fromStdString(*drawing.kValueCaption));
  if (drawing.flowCaption) lblFlow->setText(QString::fromStdString(*drawing.flowCaption));
}

// Each click flips its flag, then draws; a refused drawing keeps the flag flipped.
void frmView::chkHydraulic_Click() {
  HideHGL = HideHGL == 0 ? 1 : 0;
  DrawProfileView();
}

void frmView::chkStatic_Click() {
  HideStatic = HideStatic == 0 ? 1 : 0;
  DrawProfileView();
}

void frmView::sscView_Click() { DrawProfileView(); }

void frmView::sscPrintView_Click() {
  const ProjectState& state = host_.state();
  // A list index stands one below its place in AccumulatedLength, which is used from element 1.
  // Index 0 reads element 1; with 5 elements, index 3 reads element 4, while index 4 would need
  // element 5 and so gives 0. No selection, -1, gives 0 as well.
  const auto distance = [&state](int index) {
    const auto point = static_cast<std::size_t>(index + 1);
    return index >= 0 && point < state.AccumulatedLength.size() ? state.AccumulatedLength[point]
                                                                : 0.0F;
  };
  reports::ProfileViewPage page;
  page.graph = picGraph->displayList();
  page.begin = distance(comBegin->currentIndex());
  page.end = distance(comEnd->currentIndex());
  page.distanceUnit = state.DistanceUnit;
  page.hideHGL = HideHGL != 0;
  page.roughness = state.Roughness;
  page.roughnessUnit = state.RoughnessUnit;
  // The flow text is taken from the label, where the last drawing that had one left it.
  page.flowCaption = lblFlow->text().toStdString();
  page.sewage = state.FluidType != 0;
  // The lambda captures page by reference, so it must run before this handler returns.
  host_.printing().PrintPipelinePage(
      {"Could not print the Profile View !"},
      [&](reports::PageWriter& writer, const reports::PageHead& head,
          const reports::PageFoot& foot) { reports::PrintProfileView(writer, head, foot, page); });
}

void frmView::sscOK_Click() {
  host_.UnloadProfileView();
  host_.ShowProfileWindow();
}

void frmView::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kContents); }

void frmView::picGraph_MouseMove(double x, double y) {
  host_.platform().pointer.Set(PointerShape::Cross);
  const ProjectState& state = host_.state();
  const ProfileReadout readout =
      ReadProfileGraph(frame_, x, y, state.DistanceUnit, state.LevelUnit);
  lblX->setText(QString::fromStdString(readout.distance));
  lblY->setText(QString::fromStdString(readout.level));
}

void frmView::picGraph_MouseDown(Qt::MouseButton button) {
  CopyGraphOnRightClick(host_.platform(), *picGraph, button,
                        "The pipeline profile was copied to the clipboard");
}

// The close box unloads the view and shows no other window.
bool frmView::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed on the window itself as well as on its controls, which is how the
  // closing of the window reaches it.
  if (ViewWindowEvent(*this, *picGraph, host_.platform(), watched, event,
                      [this] { host_.UnloadProfileView(); })) {
    return true;
  }
  return ProjectForm::eventFilter(watched, event);
}

}  // namespace qkiro
