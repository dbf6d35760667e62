#include "app/results/frmresults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/common/command_button.h"
#include "app/common/fonts.h"
#include "app/common/pictures.h"
#include "app/common/twips.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/results/optimize_call.h"
#include "app/results/text_grid_view.h"
#include "app/shell/hints.h"
#include "app/shell/mdiproject.h"
#include "app/shell/toolbar_glyphs.h"
#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/results/result_panels.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr int kWidthTwips = 13335;
constexpr int kHeightTwips = 8265;
// The optimisation panel covers the plot, which ends above the frames of the tab.
constexpr int kOptimizePanelHeight = 5190;

void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                      TwipsToPixels(height));
}

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  return Named(widget, QString::fromLatin1(name));
}

QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  Place(label, left, top, width, height);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip,
                    int left, int top, int width, int height) {
  auto* button = CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                               tip != nullptr ? QString::fromUtf8(tip) : QString());
  Place(button, left, top, width, height);
  return button;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height) {
  auto* frame = Named(new QGroupBox(QString::fromUtf8(caption), parent), name);
  Place(frame, left, top, width, height);
  return frame;
}

// A white picture box the graphs will draw on.
QLabel* PictureBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* box = Named(new QLabel(parent), name);
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, Qt::white);
  box->setPalette(palette);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(box, left, top, width, height);
  return box;
}

// A page of a tab control whose controls are placed in twips.
QWidget* AddPage(QTabWidget* tabs, const char* caption) {
  auto* page = new QWidget;
  tabs->addTab(page, QString::fromUtf8(caption));
  return page;
}

// The tab control within a page of the outer one; it ends above the navigation buttons.
QTabWidget* InnerTabs(QWidget* page, const char* name) {
  auto* tabs = Named(new QTabWidget(page), name);
  Place(tabs, 30, 30, 13035, 6675);
  return tabs;
}

QLabel* Heading(QWidget* page, const char* text, int left, int top, int width) {
  QLabel* heading = Label(page, text, left, top, width, 300);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() + 2);
  heading->setFont(font);
  heading->setStyleSheet(QStringLiteral("color: #000080;"));
  return heading;
}

void SetEnabled(QTabWidget* tabs, int tab, TabChange change) {
  if (change == TabChange::Keep) return;
  tabs->setTabEnabled(tab, change == TabChange::Enable);
}

// A small grid sized to hold all its cells.
void FixedSize(QAbstractScrollArea* grid) {
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TextGridColours GridColours(bool optimized) {
  const QPalette system;
  TextGridColours c;
  c.cellBackground = optimized ? QColor(Qt::white) : system.color(QPalette::Base);
  c.cellText = QColor(0, 0, 0x80);
  c.fixedBackground = system.color(QPalette::Button);
  c.fixedText = QColor(0, 0, 0xFF);
  c.selectedBackground = optimized ? QColor(0xFF, 0xC0, 0xC0) : QColor(Qt::white);
  c.selectedText = optimized ? system.color(QPalette::HighlightedText) : QColor(0, 0, 0x80);
  c.outsideBackground = system.color(QPalette::Button);
  c.gridLines = QColor(0xC0, 0xC0, 0xC0);
  c.fixedGridLines = QColor(Qt::black);
  return c;
}

std::vector<GridAlignment> ResultsDataAlignments() {
  std::vector<GridAlignment> alignments;
  for (const ResultsGridColumn& column : ResultsGridLayout) {
    alignments.push_back(column.dataAlignment);
  }
  return alignments;
}

}  // namespace

frmResults::frmResults(MDIProject& main)
    : ProjectForm(*main.mdiArea(), QStringLiteral("frmResults"), QStringLiteral("  RESULTS"),
                  kWidthTwips, kHeightTwips),
      main_(main),
      session_(main.analysis()),
      drawings_(std::make_unique<RecordedDrawings>()) {
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8));
  sstResults = Named(new QTabWidget(this), "sstResults");
  // The tabs end above the navigation buttons, so that no control hides under them.
  Place(sstResults, 0, 40, 13155, 7130);
  CreatePlotTab(AddPage(sstResults, "Profile Plot"));
  CreateResultsTab(AddPage(sstResults, "Calculated Results"));
  CreateCommentsTab(AddPage(sstResults, "Comments"));
  CreateEconomicsTab(AddPage(sstResults, "Economics"));
  CreateNavigation();
  CreatePictureStores();
  tmrOptimize.setInterval(OptimizeTimerInterval);
  connect(&tmrOptimize, &QTimer::timeout, this, &frmResults::tmrOptimize_Timer);
  Form_Load();
}

frmResults::~frmResults() = default;

void frmResults::CreatePlotTab(QWidget* page) {
  fraPlot = Named(new QFrame(page), "fraPlot");
  Place(fraPlot, 60, 60, 13035, 6645);

  picGraph = PictureBox(fraPlot, "picGraph", 0, 60, 12945, 5130);
  picGraph->installEventFilter(this);
  auto redLabelOnWhite = [](QWidget* widget) {
    widget->setStyleSheet(QStringLiteral("color: #ff0000; background-color: #ffffff;"));
  };
  // The check boxes sit just inside the plot's border line, which their white would hide.
  chkHydraulic = Named(new QCheckBox(QStringLiteral("View HGL"), picGraph), "chkHydraulic");
  chkHydraulic->setToolTip(QStringLiteral("Select to view the hydraulic gradeline"));
  Place(chkHydraulic, 10320, 15, 1140, 255);
  redLabelOnWhite(chkHydraulic);
  chkStatic = Named(new QCheckBox(QStringLiteral("View static"), picGraph), "chkStatic");
  chkStatic->setToolTip(QStringLiteral("Select to view the static gradeline"));
  Place(chkStatic, 11520, 15, 1320, 255);
  redLabelOnWhite(chkStatic);
  lblKValue = Named(Label(picGraph, "", 330, 0, 3450, 255), "lblKValue");
  lblFlow = Named(Label(picGraph, "", 3870, 0, 4500, 255), "lblFlow");
  // The user's clicks: the graphs issue draws the gradelines.
  connect(chkHydraulic, &QCheckBox::clicked, this, &frmResults::chkHydraulic_Click);
  connect(chkStatic, &QCheckBox::clicked, this, &frmResults::chkStatic_Click);

  // The position-details panel of the valve editing, hidden.
  sspDetails = Named(new QFrame(picGraph), "sspDetails");
  sspDetails->setFrameStyle(QFrame::Panel | QFrame::Raised);
  sspDetails->setAutoFillBackground(true);
  Place(sspDetails, 6600, 300, 6225, 4935);
  picMoveGraph = PictureBox(sspDetails, "picMoveGraph", 120, 120, 5985, 3000);
  picMoveGraph->installEventFilter(this);
  optDown = Named(new QRadioButton(QStringLiteral("Downstream"), sspDetails), "optDown");
  Place(optDown, 120, 3240, 1500, 255);
  optUP = Named(new QRadioButton(QStringLiteral("Upstream"), sspDetails), "optUP");
  Place(optUP, 1680, 3240, 1500, 255);
  sscCombine = Button(sspDetails, "sscCombine", "C&ombine", nullptr, 120, 4440, 1335, 375);
  sscMove = Button(sspDetails, "sscMove", "&Move", nullptr, 1560, 4440, 1335, 375);
  sscDelete = Button(sspDetails, "sscDelete", "&Delete", nullptr, 3000, 4440, 1335, 375);
  hscMoveDistance = Named(new QScrollBar(Qt::Horizontal, sspDetails), "hscMoveDistance");
  Place(hscMoveDistance, 120, 3960, 4215, 255);
  lblMove = Named(Label(sspDetails, "Move distance", 120, 3600, 1800, 255), "lblMove");
  lblMoveDistance = Named(Label(sspDetails, "", 2040, 3600, 1800, 255), "lblMoveDistance");

  Frame1 = Frame(fraPlot, "Frame1", "View section", 60, 5250, 3310, 1395);
  Label(Frame1, "Begin", 120, 300, 600, 255);
  Label(Frame1, "End", 120, 780, 600, 255);
  comBegin = Named(new QComboBox(Frame1), "comBegin");
  comBegin->setToolTip(QStringLiteral("Start of section"));
  Place(comBegin, 720, 240, 1215, 315);
  comEnd = Named(new QComboBox(Frame1), "comEnd");
  comEnd->setToolTip(QStringLiteral("End of section"));
  Place(comEnd, 720, 720, 1215, 315);
  sscView = Button(Frame1, "sscView", "&View", "View the selected section", 2040, 240, 1155, 375);
  sscPrintView = Button(Frame1, "sscPrintView", "&Print View", "Print the currently viewed section",
                        2040, 720, 1155, 375);
  connect(sscView, &QPushButton::clicked, this, &frmResults::sscView_Click);
  connect(sscPrintView, &QPushButton::clicked, this, &frmResults::sscPrintView_Click);

  fraNew = Frame(fraPlot, "fraNew", "Legend", 3720, 5250, 6135, 1395);
  // Each caption beside the picture of its control-point kind.
  struct LegendEntry {
    int kind;
    const char* caption;
    int left;
    int top;
    int width;
  };
  const LegendEntry legend[] = {
      {3, "Isolating & Drainage", 90, 240, 1500},
      {6, "Reservoir", 90, 600, 1500},
      {1, "Drainage", 90, 960, 1500},
      {2, "Isolating", 2115, 240, 990},
      {7, "Pumpstation", 2115, 600, 990},
      {4, "Non-return", 2115, 960, 990},
      {5, "Supply/ Demand", 3630, 240, 1230},
  };
  for (const LegendEntry& entry : legend) {
    const auto k = static_cast<std::size_t>(entry.kind);
    imgCP[k] = Named(new QLabel(fraNew), QStringLiteral("imgCP(%1)").arg(k));
    imgCP[k]->setAlignment(Qt::AlignCenter);
    Place(imgCP[k], entry.left, entry.top, 405, 285);
    Label(fraNew, entry.caption, entry.left + 420, entry.top + 15, entry.width, 255);
  }
  Label(fraNew, "Primary air valve function", 3630, 630, 2430, 255);
  imgAirvalve = Named(new QLabel(fraNew), "imgAirvalve");
  imgAirvalve->setAlignment(Qt::AlignCenter);
  Place(imgAirvalve, 3630, 900, 225, 360);
  Label(fraNew, "Combination", 3870, 990, 960, 255);
  imgAirValveSmallOrifice = Named(new QLabel(fraNew), "imgAirValveSmallOrifice");
  imgAirValveSmallOrifice->setAlignment(Qt::AlignCenter);
  Place(imgAirValveSmallOrifice, 4860, 900, 225, 360);
  Label(fraNew, "Air release", 5100, 990, 960, 255);
  sscOptimize = Button(fraNew, "sscOptimize", "&Optimize",
                       "Click to optimize air valve location and positioning", 5310, 195, 765, 345);
  sscOptimize->setStyleSheet(QStringLiteral("color: #ff0000;"));
  connect(sscOptimize, &QPushButton::clicked, this, &frmResults::sscOptimize_Click);

  Frame7 = Frame(fraPlot, "Frame7", "Position details", 10080, 5250, 2835, 735);
  Label(Frame7, "Distance :", 120, 240, 900, 225);
  Label(Frame7, "Elevation :", 120, 465, 900, 225);
  lblX = Named(Label(Frame7, "", 1080, 240, 1680, 225), "lblX");
  lblY = Named(Label(Frame7, "", 1080, 465, 1680, 225), "lblY");

  Frame10 = Frame(fraPlot, "Frame10", "Profile plot view", 10080, 5970, 2835, 675);
  optNew = Named(new QRadioButton(QStringLiteral("Theoretic pipeline"), Frame10), "optNew");
  optNew->setToolTip(
      QStringLiteral("Profile plot of analysed pipeline based on fundamental theorems"));
  Place(optNew, 120, 210, 2640, 225);
  optOptimized =
      Named(new QRadioButton(QStringLiteral("Optimized pipeline"), Frame10), "optOptimized");
  optOptimized->setToolTip(
      QStringLiteral("Profile plot of an optimized pipeline based on engineering judgement"));
  Place(optOptimized, 120, 435, 2640, 225);
  optNew->setChecked(true);
  // The option's handler runs when it becomes selected, by the user or by the program.
  connect(optNew, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optNew_Click();
  });
  connect(optOptimized, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optOptimized_Click();
  });

  // The optimisation panel, hidden until Optimize.
  sspOp = Named(new QFrame(page), "sspOp");
  sspOp->setFrameStyle(QFrame::Panel | QFrame::Raised);
  sspOp->setAutoFillBackground(true);
  sspOp->hide();
  sspOptimize = Named(new QFrame(sspOp), "sspOptimize");
  sspOptimize->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Place(sspOptimize, 3240, 600, 6255, 3975);
  proOptimize = Named(new QProgressBar(sspOptimize), "proOptimize");
  proOptimize->setRange(0, 100);
  proOptimize->setValue(0);
  proOptimize->setTextVisible(false);
  Place(proOptimize, 1200, 240, 3735, 495);
  const char* steps[] = {
      "1. Identify air valves which are in close proximity which can be combined.",
      "2. Discarding of air valves where buoancy of air bubble and/or flow velocity is "
      "sufficient to transport to next air valve position.",
      "3. Identify air valves where no significant negative pressure will be generated during "
      "vacuum conditions.",
      "4. Identify air valves which have insignificant intake requirements during a burst.",
  };
  const int tops[] = {960, 1560, 2160, 2760};
  for (std::size_t i = 0; i < lblOptimize.size(); ++i) {
    lblOptimize[i] = Named(Label(sspOptimize, steps[i], 240, tops[i], 5775, 495),
                           QStringLiteral("lblOptimize(%1)").arg(i));
    lblOptimize[i]->setWordWrap(true);
  }
  sscContinueOptimize = Button(sspOptimize, "sscContinueOptimize", "&Continue",
                               "Click to view the optimized system", 2520, 3360, 1515, 345);
  sscContinueOptimize->setEnabled(false);
  connect(sscContinueOptimize, &QPushButton::clicked, this, &frmResults::sscContinueOptimize_Click);
}

void frmResults::CreateResultsTab(QWidget* page) {
  sstCalculatedResults = InnerTabs(page, "sstCalculatedResults");
  struct GridPage {
    const char* tab;
    const char* heading;
    TextGridView** grid;
    const char* gridName;
    const char* tip;
    QPushButton** button;
    const char* buttonName;
    bool optimized;
  };
  const GridPage pages[] = {
      {"Theoretic pipeline", "Calculated results of a new pipeline", &msgResultsNew,
       "msgResultsNew", "Calculated pipeline results (new pipeline)", &sscExportNewToFile,
       "sscExportNewToFile", false},
      {"Optimized pipeline", "Calculated results of the optimized pipeline", &msgResultsOptimize,
       "msgResultsOptimize", "Calculated optimized pipeline results", &sscExportOptimizeToFile,
       "sscExportOptimizeToFile", true},
  };
  for (const GridPage& p : pages) {
    QWidget* tab = AddPage(sstCalculatedResults, p.tab);
    Heading(tab, p.heading, 120, 120, 6000);
    auto* grid = Named(new TextGridView(tab), p.gridName);
    grid->setToolTip(QString::fromUtf8(p.tip));
    grid->SetColours(GridColours(p.optimized));
    grid->SetGrid(ResultsGridDesignState());
    Place(grid, 90, 840, 12690, 4900);
    *p.grid = grid;
    *p.button = Button(tab, p.buttonName, "&Export results to file", "Export the results", 90, 5820,
                       2415, 375);
  }
  lblAnalysesNew =
      Named(Label(sstCalculatedResults->widget(0), "", 120, 480, 9000, 285), "lblAnalysesNew");
  lblAnalysesNew->setStyleSheet(QStringLiteral("color: #ff0000;"));
  connect(sscExportNewToFile, &QPushButton::clicked, this, &frmResults::sscExportNewToFile_Click);
  connect(sscExportOptimizeToFile, &QPushButton::clicked, this,
          &frmResults::sscExportOptimizeToFile_Click);
}

void frmResults::CreateCommentsTab(QWidget* page) {
  sstComments = InnerTabs(page, "sstComments");
  struct CommentPage {
    const char* tab;
    const char* heading;
    QPlainTextEdit** box;
    const char* boxName;
    QListWidget** list;
    const char* listName;
  };
  const CommentPage pages[] = {
      {"Theoretic pipeline", "Comments/calculations on the analysis of the new pipeline",
       &rtbCommentsNew, "rtbCommentsNew", &lstCommentsNew, "lstCommentsNew"},
      {"Optimized pipeline", "Comments/calculations on the analysis of the optimization process",
       &rtbCommentsOptimize, "rtbCommentsOptimize", &lstCommentsOptimize, "lstCommentsOptimize"},
  };
  for (const CommentPage& p : pages) {
    QWidget* tab = AddPage(sstComments, p.tab);
    Heading(tab, p.heading, 120, 120, 9000);
    auto* box = Named(new QPlainTextEdit(tab), p.boxName);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(DesignFont(QStringLiteral("Courier New"), 9));
    Place(box, 120, 480, 12675, 5700);
    *p.box = box;
    auto* list = Named(new QListWidget(tab), p.listName);
    list->hide();
    *p.list = list;
  }
}

void frmResults::CreateEconomicsTab(QWidget* page) {
  sstEconomics = InnerTabs(page, "sstEconomics");

  QWidget* economics = AddPage(sstEconomics, "Economics");
  auto* fraEconomics = Named(new QFrame(economics), "fraEconomics");
  Place(fraEconomics, 0, 0, 13035, 6285);
  picCost = PictureBox(fraEconomics, "picCost", 60, 180, 8835, 4050);
  picCost->setToolTip(QStringLiteral("Economic Comparison"));
  picCost->installEventFilter(this);
  msgEconomic = Named(new TextGridView(fraEconomics), "msgEconomic");
  msgEconomic->setToolTip(QStringLiteral("Economic results"));
  msgEconomic->SetColours(GridColours(false));
  msgEconomic->SetGrid(TextGrid(EconomicGrid::Rows, EconomicGrid::Columns));
  Place(msgEconomic, 60, 4320, 6375, 1835);
  FixedSize(msgEconomic);

  QGroupBox* legend = Frame(fraEconomics, "fraLegend", "Legend", 9000, 120, 3960, 2280);
  // Under each entry A to D its escalation caption; the graph numbers them 0, 2, 1, 3.
  constexpr std::array<std::size_t, 4> kEscalationOfEntry{0, 2, 1, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    const int top = 270 + static_cast<int>(i) * 480;
    lblABCD[i] = Named(Label(legend, "", 120, top, 3720, 225),
                       QString::fromLatin1("lbl%1").arg(QChar(u'A' + static_cast<char16_t>(i))));
    const std::size_t k = kEscalationOfEntry[i];
    lblEscalationRates[k] = Named(Label(legend, "", 360, top + 225, 3480, 225),
                                  QStringLiteral("lblEscalationRates(%1)").arg(k));
  }
  QGroupBox* criteria =
      Frame(fraEconomics, "fraCriteria", "User entered citeria", 9000, 2520, 3960, 1335);
  Label(criteria, "Analyses period", 120, 300, 2040, 255);
  Label(criteria, "Estimated escalation", 120, 600, 2040, 255);
  Label(criteria, "Discount rate", 120, 900, 2040, 255);
  lblPeriod = Named(Label(criteria, "", 2280, 300, 1560, 255), "lblPeriod");
  lblEscalation = Named(Label(criteria, "", 2280, 600, 1560, 255), "lblEscalation");
  lblDiscountRate = Named(Label(criteria, "", 2280, 900, 1560, 255), "lblDiscountRate");
  fraEnergySaving =
      Frame(fraEconomics, "fraEnergySaving", "Estimated saving", 9000, 3975, 3960, 1455);
  lblChange = Named(Label(fraEnergySaving, "", 120, 300, 3720, 255), "lblChange");
  lblSaving = Named(Label(fraEnergySaving, "", 120, 630, 3720, 345), "lblSaving");
  QFont savingFont = lblSaving->font();
  savingFont.setBold(true);
  savingFont.setPointSizeF(savingFont.pointSizeF() + 3);
  lblSaving->setFont(savingFont);
  lblSaving->setStyleSheet(QStringLiteral("color: #ff0000;"));
  Label(fraEnergySaving, "(based on user entered criteria)", 120, 1050, 3720, 255);

  QWidget* curves = AddPage(sstEconomics, "Pump and system curves");
  auto* frame3 = Named(new QFrame(curves), "Frame3");
  Place(frame3, 0, 0, 13035, 6285);
  picSystemCurve = PictureBox(frame3, "picSystemCurve", 120, 180, 10095, 4560);
  picSystemCurve->installEventFilter(this);
  QGroupBox* readout = Frame(frame3, "Frame9", "", 10320, 240, 2280, 1395);
  Label(readout, "Head:", 120, 120, 2040, 255);
  lblH = Named(Label(readout, "Out of range", 120, 375, 2040, 255), "lblH");
  Label(readout, "Flow rate:", 120, 720, 2040, 255);
  lblQ = Named(Label(readout, "Out of range", 120, 975, 2040, 255), "lblQ");
  sscComment =
      Button(frame3, "sscComment", "&Comment", "Duty point comments", 10320, 1680, 1455, 360);
  connect(sscComment, &QPushButton::clicked, this, &frmResults::sscComment_Click);
  msgDutyPoint = Named(new TextGridView(frame3), "msgDutyPoint");
  msgDutyPoint->setToolTip(QStringLiteral("Duty Point"));
  msgDutyPoint->SetColours(GridColours(false));
  msgDutyPoint->SetGrid(TextGrid(DutyPointGridLayout::Rows, DutyPointGridLayout::Columns));
  Place(msgDutyPoint, 120, 4860, 5560, 1325);
  FixedSize(msgDutyPoint);
  QGroupBox* curveLegend = Frame(frame3, "fraCurveLegend", "Legend", 6000, 4800, 4215, 1335);
  const std::pair<const char*, QColor> lines[] = {
      {"Pump curve", QColor(0xFF, 0, 0)},
      {"System curve (Effective de-aeration)", QColor(0, 0, 0xFF)},
      {"System curve (Uneffective de-aeration)", QColor(0, 0x80, 0)},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const int top = 270 + static_cast<int>(i) * 330;
    auto* line = new QFrame(curveLegend);
    line->setStyleSheet(QStringLiteral("background-color: %1;").arg(lines[i].second.name()));
    Place(line, 120, top + 105, 540, 30);
    Label(curveLegend, lines[i].first, 780, top, 3360, 255);
  }
}

void frmResults::CreateNavigation() {
  Frame2 = Frame(this, "Frame2", "", 8160, 7200, 4995, 615);
  Frame2->setFlat(true);
  Frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { border: 0px; }"));
  sscProject = Button(Frame2, "sscProject", "&General Data", "Go to General Data Screen", 60, 150,
                      1455, 375);
  sscProfile = Button(Frame2, "sscProfile", "&Profile Data", "Go to Profile Data Screen", 1575, 150,
                      1455, 375);
  sscEconomics = Button(Frame2, "sscEconomics", "&Economic Data", "Go to Economic Data Screen",
                        3090, 150, 1455, 375);
  sscHelp = Named(new QToolButton(Frame2), "sscHelp");
  sscHelp->setIcon(ToolbarIcon(ToolbarGlyph::Question));
  sscHelp->setIconSize(QSize(16, 16));
  Place(sscHelp, 4560, 150, 375, 375);
  Frame2->raise();
  connect(sscProject, &QPushButton::clicked, this, &frmResults::sscProject_Click);
  connect(sscProfile, &QPushButton::clicked, this, &frmResults::sscProfile_Click);
  connect(sscEconomics, &QPushButton::clicked, this, &frmResults::sscEconomics_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmResults::sscHelp_Click);
  // Focus on a navigation button writes its tip into the status bar.
  for (QPushButton* button : {sscProject, sscProfile, sscEconomics}) HintOnFocus(*button, main_);
  for (QWidget* control : std::initializer_list<QWidget*>{
           this, fraPlot, fraNew, Frame1, Frame7, sscContinueOptimize, sscPrintView, sscView,
           sspDetails, sspOptimize, sstResults, picMoveGraph}) {
    DefaultPointerOnMove(*control, main_.platform().pointer);
  }
}

void frmResults::CreatePictureStores() {
  // Hidden picture holders the graphs paint from.
  auto store = [this](const QString& name) {
    auto* holder = Named(new QLabel(this), name);
    holder->hide();
    return holder;
  };
  for (std::size_t k = 1; k < imgCPP.size(); ++k) {
    imgCPP[k] = store(QStringLiteral("imgCPP(%1)").arg(k));
  }
  imgWater = store(QStringLiteral("imgWater"));
  imgSewage = store(QStringLiteral("imgSewage"));
  imgWaterSmallOrifice = store(QStringLiteral("imgWaterSmallOrifice"));
  imgSewageSmallOrifice = store(QStringLiteral("imgSewageSmallOrifice"));
  imgWater->setPixmap(AirValvePicture(false, false));
  imgSewage->setPixmap(AirValvePicture(true, false));
  imgWaterSmallOrifice->setPixmap(AirValvePicture(false, true));
  imgSewageSmallOrifice->setPixmap(AirValvePicture(true, true));
}

// ---- Load and the run

void frmResults::Form_Load() {
  frame()->resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
  frame()->move(0, 0);
  sspDetails->hide();
  for (QRadioButton* option : {optDown, optUP}) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->setEnabled(false);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           sscCombine, sscMove, sscDelete, hscMoveDistance, lblMove, lblMoveDistance}) {
    control->setEnabled(false);
  }
  session_.SelectedPoint = 1;
  session_.GraphPointX->fill(0);
  session_.GraphPointY->fill(0);
}

void frmResults::PrepareForRun(bool sewage) {
  for (QTabWidget* tabs : {sstCalculatedResults, sstComments}) {
    tabs->setTabEnabled(0, false);
    tabs->setTabEnabled(1, false);
  }
  sstResults->setTabEnabled(3, false);
  optOptimized->setEnabled(false);
  optNew->setEnabled(false);
  lstCommentsNew->clear();
  lstCommentsOptimize->clear();
  SetResultsPictures(sewage);
}

void frmResults::ShowRun(const AnalysisRunResult& run) {
  const ResultsWindowStates states = ResultsWindowStatesAfterRun(run);
  if (states.theoreticTabs) {
    for (QTabWidget* tabs : {sstCalculatedResults, sstComments}) {
      tabs->setTabEnabled(0, true);
      tabs->setCurrentIndex(0);
    }
    optNew->setEnabled(states.optNewEnabled);
  }
  if (states.fillTheoretic) {
    FillResultsGrid();
    FillDistanceLists();
    drawings_->DrawNewGraph();
    const bool sewage = states.sewageLegend;
    imgAirvalve->setPixmap((sewage ? imgSewage : imgWater)->pixmap());
    imgAirValveSmallOrifice->setPixmap(
        (sewage ? imgSewageSmallOrifice : imgWaterSmallOrifice)->pixmap());
    lblAnalysesNew->setText(QString::fromStdString(states.lblAnalysesNew));
    ShowComments(lstCommentsNew, rtbCommentsNew, run.comments);
  }
  if (run.economic) {
    ShowEconomicResults(run.economic->assessment);
    sstResults->setTabEnabled(3, states.economicsTab);
    if (states.showEconomic) {
      drawings_->DrawEconomicComparison();
      ShowEconomicParameters();
      if (states.showDutyPoints) {
        drawings_->DrawSystemCurveGraph();
        ShowDutyPoints();
      }
      SetEnabled(sstEconomics, 0, states.economicsPage);
      SetEnabled(sstEconomics, 1, states.pumpCurvePage);
    }
  }
}

void frmResults::ShowComments(QListWidget* list, QPlainTextEdit* box, const CommentList& lines) {
  list->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  list->addItems(texts);
  box->setPlainText(texts.join(u'\n'));
}

// ---- Fills

void frmResults::FillResultsGrid() {
  msgResultsNew->SetGrid(
      ResultsGridText(*session_.table, session_.si->DistanceFactor, session_.si->LevelFactor));
  std::vector<int> widths;
  for (const ResultsGridColumn& column : ResultsGridLayout) widths.push_back(column.width);
  msgResultsNew->SetColumnWidths(widths);
  msgResultsNew->SetDataAlignments(ResultsDataAlignments());
  msgResultsNew->SetTitleRowHeight(ResultsGridTitleRowHeight);
}

void frmResults::FillOptimizedResultsGrid() {
  msgResultsOptimize->SetGrid(
      ResultsGridText(*session_.optimized, session_.si->DistanceFactor, session_.si->LevelFactor));
  std::vector<int> widths;
  for (const ResultsGridColumn& column : ResultsGridLayout) widths.push_back(column.width);
  msgResultsOptimize->SetColumnWidths(widths);
  msgResultsOptimize->SetDataAlignments(ResultsDataAlignments());
  msgResultsOptimize->SetTitleRowHeight(ResultsGridTitleRowHeight);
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

void frmResults::ShowDutyPoints() {
  if (!session_.economic) return;
  const ProjectState& state = main_.state();
  msgDutyPoint->SetGrid(DutyPointGridText(session_.economic->assessment.duty,
                                          session_.si->PumpHeadFactor, session_.si->PumpFlowFactor,
                                          state.PumpHeadUnit, state.PumpFlowUnit));
  msgDutyPoint->SetColumnWidths(DutyPointGridLayout::columnWidth);
  msgDutyPoint->SetDataAlignments(
      {DutyPointGridLayout::columnAlignment.begin(), DutyPointGridLayout::columnAlignment.end()});
  msgDutyPoint->SetTitleRowHeight(DutyPointGridLayout::titleRowHeight);
}

void frmResults::ShowEconomicParameters() {
  const EconomicParameterTexts texts = EconomicParameterLabels(main_.state());
  lblPeriod->setText(QString::fromStdString(texts.period));
  lblEscalation->setText(QString::fromStdString(texts.escalation));
  lblDiscountRate->setText(QString::fromStdString(texts.discountRate));
}

void frmResults::ShowEconomicResults(const EconomicResult& economic) {
  msgEconomic->SetGrid(EconomicGridText(economic.grid));
  msgEconomic->SetColumnWidths(economic.grid.columnWidth);
  std::vector<GridAlignment> alignments(economic.grid.columnAlignment.begin(),
                                        economic.grid.columnAlignment.end());
  msgEconomic->SetDataAlignments(std::move(alignments));
  msgEconomic->SetTitleRowHeight(economic.grid.headingRowHeight);
  lblSaving->setText(QString::fromStdString(economic.savingCaption));
  lblChange->setText(QString::fromStdString(economic.changeCaption));
  fraEnergySaving->setTitle(QString::fromStdString(economic.savingFrameCaption));
  for (std::size_t i = 0; i < lblABCD.size(); ++i) {
    lblABCD[i]->setText(QString::fromStdString(economic.legendCaptions[i]));
  }
}

void frmResults::SetResultsPictures(bool sewage) {
  // The general-data window holds both sets; the fluid chooses one.
  const frmGeneral& general = main_.General();
  const int fluid = sewage ? 1 : 0;
  for (int k = 1; k <= 8; ++k) {
    imgCPP[static_cast<std::size_t>(k)]->setPixmap(general.PlotSymbol(k, fluid));
  }
  for (int k = 1; k <= 7; ++k) {
    QLabel* holder = imgCP[static_cast<std::size_t>(k)];
    // The legend here is smaller than the general data's: the picture keeps its proportions.
    const QPixmap picture = general.LegendPicture(k, fluid);
    holder->setPixmap(picture.isNull() ? picture
                                       : picture.scaled(holder->size(), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
  }
}

// ---- Commands

void frmResults::chkHydraulic_Click() { main_.ShowNotYetAvailable(); }
void frmResults::chkStatic_Click() { main_.ShowNotYetAvailable(); }
void frmResults::sscView_Click() { main_.ShowNotYetAvailable(); }
void frmResults::sscPrintView_Click() { main_.ShowNotYetAvailable(); }

void frmResults::optNew_Click() {
  if (optNew->isChecked()) {
    FillDistanceLists();
    drawings_->DrawNewGraph();
  } else {
    FillDistanceListsOptimized();
    drawings_->DrawOptimizedGraph();
  }
}

void frmResults::optOptimized_Click() { optNew_Click(); }

void frmResults::picGraph_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) main_.ShowNotYetAvailable();
}

void frmResults::picMoveGraph_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) main_.ShowNotYetAvailable();
}

void frmResults::picSystemCurve_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) main_.ShowNotYetAvailable();
}

void frmResults::picCost_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) main_.ShowNotYetAvailable();
}

void frmResults::sscComment_Click() { main_.ShowNotice(DutyPointComment()); }

void frmResults::sscOptimize_Click() {
  // Over the plot, leaving the frames below it in view.
  sspOp->setGeometry(TwipsToPixels(60), TwipsToPixels(60), TwipsToPixels(13000),
                     TwipsToPixels(kOptimizePanelHeight));
  sspOp->show();
  sspOp->raise();
  OptimizeElapsed = 0;
  tmrOptimize.start();
  if (!OptimizeAirValvePositions()) {
    tmrOptimize.stop();
    sspOp->hide();
  }
}

bool frmResults::OptimizeAirValvePositions() {
  const OptimizationResult result = RunOptimisation(main_);
  for (const Notice& notice : result.notices) main_.ShowNotice(notice);
  if (!result.ok()) {
    // Nothing was changed; the panel goes away again.
    main_.ShowNotice(OptimizationFailedNotice());
    return false;
  }
  FillOptimizedResultsGrid();
  ShowComments(lstCommentsOptimize, rtbCommentsOptimize, result.comments);
  return true;
}

void frmResults::tmrOptimize_Timer() {
  const OptimizeTick tick = TickOptimizeProgress(OptimizeElapsed);
  proOptimize->setValue(tick.barValue);
  if (proOptimize->value() == 100) {
    tmrOptimize.stop();
    sscContinueOptimize->setEnabled(true);
  }
}

void frmResults::sscContinueOptimize_Click() {
  optOptimized->setEnabled(true);
  sstCalculatedResults->setTabEnabled(1, true);
  sstComments->setTabEnabled(1, true);
  sspOp->hide();
  // The choice step runs even when the optimized pipeline is already the one selected, so the
  // lists and the plot always show the table just optimized.
  if (optOptimized->isChecked()) {
    optOptimized_Click();
  } else {
    optOptimized->setChecked(true);
  }
}

void frmResults::sscProject_Click() {
  main_.General().ShowAtTopLeft();
  HideForm();
}

void frmResults::sscProfile_Click() {
  main_.Profile().ShowAtTopLeft();
  HideForm();
}

void frmResults::sscEconomics_Click() {
  main_.PG().ShowAtTopLeft();
  HideForm();
}

void frmResults::sscHelp_Click() { main_.platform().help.ShowTopic(help_topic::kResults); }

void frmResults::sscExportNewToFile_Click() { ExportNewResults(); }
void frmResults::sscExportOptimizeToFile_Click() { ExportOptimizedResults(); }

void frmResults::ExportNewResults() { Export(ResultTable::Theoretic); }
void frmResults::ExportOptimizedResults() { Export(ResultTable::Optimized); }

void frmResults::Export(ResultTable table) {
  const TextGrid& grid =
      (table == ResultTable::Theoretic ? msgResultsNew : msgResultsOptimize)->Grid();
  if (!GridHasResults(grid)) return;
  const std::string csv = CsvText(grid);
  const FileDialogRequest request = ExportRequest(main_.platform().program.Folder());
  Platform& platform = main_.platform();
  for (;;) {
    const std::string path = platform.files.GetSaveFileName(request);
    if (path.empty()) return;
    if (WriteExportFile(path, csv)) {
      main_.ShowNotice(ExportSucceededNotice(table));
      return;
    }
    // Nothing was written; the user may choose another file or cancel.
    main_.ShowNotice(ExportFailedNotice(table));
  }
}

bool frmResults::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (watched == picGraph) picGraph_MouseDown(button);
    if (watched == picMoveGraph) picMoveGraph_MouseDown(button);
    if (watched == picSystemCurve) picSystemCurve_MouseDown(button);
    if (watched == picCost) picCost_MouseDown(button);
  }
  return ProjectForm::eventFilter(watched, event);
}

}  // namespace qkiro
