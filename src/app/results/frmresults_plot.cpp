// The plot tab of the results window: the profile plot with its view section, legend and
// pipeline choice, and the valve editing's position-details panel over the plot.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/common/graph_copy.h"
#include "app/common/print_service.h"
#include "app/pictures/control_point_legend.h"
#include "app/results/frmresults.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/reports/profile_plot_page.h"
#include "core/results/result_panels.h"
#include "platform/platform.h"

namespace qkiro {

void frmResults::CreatePlotTab(QWidget* page) {
  fraPlot = Control(new QFrame(page), "fraPlot", QString(), 60, 60, 13035, 6645);

  picGraph = PictureBox(fraPlot, "picGraph", 0, 60, 12945, 5130);
  picGraph->installEventFilter(this);
  // Red on white; the check boxes sit just inside the plot's border line, which their white
  // would hide. A button fills its background from its own role, not the window's.
  const auto redOnWhite = [](QCheckBox* box) {
    box->setBackgroundRole(QPalette::Window);
    return Background(Coloured(box, draw::Red), draw::White);
  };
  chkHydraulic = redOnWhite(CheckBox(picGraph, "chkHydraulic", "View HGL",
                                     "Select to view the hydraulic gradeline", 10320, 15, 1140, 255));
  chkStatic = redOnWhite(CheckBox(picGraph, "chkStatic", "View static",
                                  "Select to view the static gradeline", 11520, 15, 1320, 255));
  lblKValue = Named(Label(picGraph, "", 330, 0, 3450, 255), "lblKValue");
  lblFlow = Named(Label(picGraph, "", 3870, 0, 4500, 255), "lblFlow");
  // The user's clicks; the gradelines come with the profile graphs.
  connect(chkHydraulic, &QCheckBox::clicked, this, &frmResults::chkHydraulic_Click);
  connect(chkStatic, &QCheckBox::clicked, this, &frmResults::chkStatic_Click);

  // The position-details panel of the valve editing, hidden.
  CreateDetailsPanel();

  const ViewSection section =
      ViewSectionFrame(fraPlot, "Frame1", 60, 5250, "Start of section", "End of section");
  Frame1 = section.frame;
  comBegin = section.begin;
  comEnd = section.end;
  sscView = section.view;
  sscPrintView = section.printView;
  connect(sscView, &QPushButton::clicked, this, &frmResults::sscView_Click);
  connect(sscPrintView, &QPushButton::clicked, this, &frmResults::sscPrintView_Click);

  fraNew = Frame(fraPlot, "fraNew", "Legend", 3720, 5250, 6135, 1395);
  // Each caption beside the picture of its control-point kind: the place of a kind's entry,
  // left and top, and its caption's width. The third column stays clear of Optimize.
  constexpr std::array<std::array<int, 3>, ControlKindCount> places{{
      {0, 0, 0},
      {90, 990, 1500},
      {2115, 270, 930},
      {90, 270, 1500},
      {2115, 990, 930},
      {3570, 270, 1230},
      {90, 630, 1500},
      {2115, 630, 930},
  }};
  const ControlPointLegend legend = AddControlPointLegend(*fraNew, KindSpelling::ResultsLegend);
  for (int kind = 1; kind < ControlKindCount; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    PlaceLegendEntry(legend[k], places[k][0], places[k][1], places[k][2]);
  }
  imgCP = LegendPictures(legend);
  Label(fraNew, "Primary air valve function", 3570, 660, 2430, 255);
  // The valve pictures keep the legend's gap before their captions.
  constexpr int valveWidth = 225;
  imgAirvalve = Control(new QLabel(fraNew), "imgAirvalve", QString(), 3570, 930, valveWidth, 360);
  imgAirvalve->setAlignment(Qt::AlignCenter);
  Label(fraNew, "Combination", 3570 + valveWidth + LegendCaptionGap, 1020, 960, 255);
  imgAirValveSmallOrifice =
      Control(new QLabel(fraNew), "imgAirValveSmallOrifice", QString(), 4845, 930, valveWidth, 360);
  imgAirValveSmallOrifice->setAlignment(Qt::AlignCenter);
  Label(fraNew, "Air release", 4845 + valveWidth + LegendCaptionGap, 1020, 900, 255);
  // Below the frame's title line, clear of the caption under it.
  sscOptimize = Coloured(Button(fraNew, "sscOptimize", "&Optimize",
                                "Click to optimize air valve location and positioning", 5310, 285,
                                765, 345),
                         draw::Red);
  connect(sscOptimize, &QPushButton::clicked, this, &frmResults::sscOptimize_Click);

  // The two frames share the column's height so that their texts stand clear of their lines.
  Frame7 = Frame(fraPlot, "Frame7", "Position details", 10080, 5250, 2835, 675);
  Label(Frame7, "Distance :", 120, 255, 900, 225);
  Label(Frame7, "Elevation :", 120, 465, 900, 225);
  lblX = Named(Label(Frame7, "", 1080, 255, 1680, 225), "lblX");
  lblY = Named(Label(Frame7, "", 1080, 465, 1680, 225), "lblY");

  Frame10 = Frame(fraPlot, "Frame10", "Profile plot view", 10080, 5925, 2835, 720);
  optNew = OptionButton(Frame10, "optNew", "Theoretic pipeline",
                        "Profile plot of analysed pipeline based on fundamental theorems", 120, 285,
                        2640, 210);
  optOptimized =
      OptionButton(Frame10, "optOptimized", "Optimized pipeline",
                   "Profile plot of an optimized pipeline based on engineering judgement", 120, 495,
                   2640, 210);
  optNew->setChecked(true);
  // The option's handler runs when it becomes selected, by the user or by the program.
  connect(optNew, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optNew_Click();
  });
  connect(optOptimized, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optOptimized_Click();
  });

  CreateOptimizePanel(page);
}

namespace {

void FillLists(QComboBox* begin, QComboBox* end, const DistanceLists& lists) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(lists.items.size()));
  for (const std::string& item : lists.items) items << QString::fromStdString(item);
  begin->clear();
  end->clear();
  begin->addItems(items);
  end->addItems(items);
  begin->setCurrentIndex(lists.beginIndex);
  end->setCurrentIndex(lists.endIndex);
}

}  // namespace

void frmResults::FillDistanceLists() {
  session_.GraphFromLists = 0;
  FillLists(comBegin, comEnd, DistanceListItems(*session_.table, session_.si->DistanceFactor));
}

void frmResults::FillDistanceListsOptimized() {
  session_.GraphFromLists = 0;
  FillLists(comBegin, comEnd, DistanceListItems(*session_.optimized, session_.si->DistanceFactor));
}

void frmResults::SetResultsPictures(bool sewage) {
  // The legend here is smaller than the pictures: they keep their proportions.
  ShowControlPointPictures(imgCP, sewage, LegendFit::HolderSize);
}

ProfileGraphRequest frmResults::PlotRequest(ProfileMember member) const {
  const ProjectState& state = host_.state();
  ProfileGraphRequest r = ProjectGraphRequest(member, state);
  r.fromLists = session_.GraphFromLists == 1;
  r.beginIndex = comBegin->currentIndex();
  r.endIndex = comEnd->currentIndex();
  r.hydraulic = chkHydraulic->isChecked();
  r.staticLine = chkStatic->isChecked();
  r.width = picGraph->innerWidthTwips();
  r.height = picGraph->innerHeightTwips();
  // The results graphs caption the flow as entered, never a lowered one.
  r.flow = session_.table->EnteredPointFlow[1];
  r.flowFactor = session_.si->FlowFactor;
  return r;
}

void frmResults::DrawPlot(ProfileMember member) {
  const ProfileGraphResult result = drawings_->DrawProfile(PlotRequest(member), *picGraph);
  if (result.refusal) {
    host_.ShowNotice(result.refusal->notice);
    // The plot keeps its stretch: the lists name it again, so a click and the next View act
    // on what they show.
    if (plotShown_ && plotShown_->member == member && plotShown_->last <= comEnd->count()) {
      comBegin->setCurrentIndex(plotShown_->first - 1);
      comEnd->setCurrentIndex(plotShown_->last - 1);
    } else if (const auto& lists = result.refusal->lists) {
      comBegin->setCurrentIndex((*lists)[0]);
      comEnd->setCurrentIndex((*lists)[1]);
    }
    return;
  }
  KeepShownPlot(member, result.drawing);
}

bool frmResults::RedrawShownPlot(ProfileMember member) {
  if (!plotShown_ || plotShown_->member != member) return false;
  // The stretch on show asked for by its points, as a section is: the whole-line print image
  // is left alone, and lists chosen but not viewed yet wait for View.
  ProfileGraphRequest request = PlotRequest(member);
  request.fromLists = true;
  request.beginIndex = plotShown_->first - 1;
  request.endIndex = plotShown_->last - 1;
  const ProfileGraphResult result = drawings_->DrawProfile(request, *picGraph);
  if (!result.drawn()) return false;
  KeepShownPlot(member, result.drawing);
  return true;
}

void frmResults::KeepShownPlot(ProfileMember member, const ProfileDrawing& drawing) {
  plotShown_ =
      ShownPlot{member, drawing.frame, drawing.scales.FirstPoint, drawing.scales.LastPoint};
  if (drawing.kValueCaption) lblKValue->setText(QString::fromStdString(*drawing.kValueCaption));
  if (drawing.flowCaption) lblFlow->setText(QString::fromStdString(*drawing.flowCaption));
}

void frmResults::DrawNewGraph() { DrawPlot(ProfileMember::New); }
void frmResults::DrawOptimizedGraph() { DrawPlot(ProfileMember::Optimized); }

// The redraw requests: the lists' stretch with the gradelines ticked.
void frmResults::RedrawFromLists() {
  session_.GraphFromLists = 1;
  if (optNew->isChecked()) {
    DrawNewGraph();
  } else {
    DrawOptimizedGraph();
  }
}

void frmResults::chkHydraulic_Click() { RedrawFromLists(); }
void frmResults::chkStatic_Click() { RedrawFromLists(); }
void frmResults::sscView_Click() { RedrawFromLists(); }
void frmResults::sscPrintView_Click() {
  const ProjectState& state = host_.state();
  reports::ResultsGraphPage page;
  page.graph = picGraph->displayList();
  page.beginText = comBegin->currentText().toStdString();
  page.endText = comEnd->currentText().toStdString();
  page.distanceUnit = state.DistanceUnit;
  page.newPipeline = optNew->isChecked();
  page.analysesText = session_.NewAnalysesText;
  page.sewage = state.FluidType != 0;
  host_.printing().PrintPipelinePage({"Could not print the Profile Plot !"},
                                     [&](reports::PageWriter& writer, const reports::PageHead& head,
                                         const reports::PageFoot& foot) {
                                       reports::PageHead numbered = head;
                                       reports::PrintResultsGraph(writer, numbered, foot, page);
                                     });
}

void frmResults::optNew_Click() {
  // The panel belongs to the pipeline it was opened on.
  sscCancel_Click();
  if (optNew->isChecked()) {
    FillDistanceLists();
    DrawNewGraph();
  } else {
    FillDistanceListsOptimized();
    DrawOptimizedGraph();
  }
}

void frmResults::optOptimized_Click() { optNew_Click(); }

void frmResults::CopyGraph(const GraphWidget& graph, const char* copied) {
  CopyGraphToClipboard(host_.platform(), graph, copied);
}

void frmResults::picGraph_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    CopyGraph(*picGraph, "The profile plot was copied to the clipboard");
  }
}

void frmResults::picMoveGraph_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) CopyGraph(*picMoveGraph, "The plot was copied to the clipboard");
}

}  // namespace qkiro
