// The economics tab of the results window: the economic comparison with its criteria and
// saving, and the pump and system curves with the duty points.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/common/display_list_painter.h"
#include "app/results/frmresults.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "app/results/text_grid_view.h"
#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/results/result_panels.h"

namespace qkiro {
namespace {

// A small grid sized to hold all its cells.
void FixedSize(QAbstractScrollArea* grid) {
  // With both bars off, a cell outside the visible area has no scroll bar to reach it. A grid that
  // gains rows or wider columns therefore needs a larger size where it is placed.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

// Lays out both pages with blank or starting texts. The values arrive later through
// ShowEconomicResults, ShowEscalationRates, ShowEconomicParameters and ShowDutyPoints, which need
// these controls to exist.
void frmResults::CreateEconomicsTab(QWidget* page) {
  sstEconomics = InnerTabs(page, "sstEconomics");

  QWidget* economics = AddPage(sstEconomics, "Economics");
  auto* fraEconomics =
      Control(new QFrame(economics), "fraEconomics", QString(), 0, 0, 13035, 6285);
  picCost = Hint(PictureBox(fraEconomics, "picCost", 60, 180, 8835, 4050), "Economic Comparison");
  // Without the filter, eventFilter would not see presses on this picture and the right-button
  // copy would not work.
  picCost->installEventFilter(this);
  // The grids are filled before they take their size, which lays their cells out when shown.
  msgEconomic = new TextGridView(fraEconomics);
  msgEconomic->SetColours(GridColours(false));
  msgEconomic->SetGrid(TextGrid(EconomicGrid::Rows, EconomicGrid::Columns));
  Control(msgEconomic, "msgEconomic", "Economic results", 60, 4320, 6375, 1835);
  FixedSize(msgEconomic);

  QGroupBox* legend = Frame(fraEconomics, "fraLegend", "Legend", 9000, 120, 3960, 2280);
  // Entries A to D, each over its escalation caption beside a sample of its curve; the graph
  // numbers the captions 0, 2, 1, 3.
  struct Entry {
    int top;
    std::size_t escalation;
    int escalationTop;
    const char* sampleName;
    int sampleY;
    draw::Colour colour;
    const char* style;
  };
  // The second entry, for example, has its caption at 780 and its escalation text at 1020 under
  // number 2, with the solid red sample Line3 at 1140 beside it.
  constexpr std::array<Entry, 4> entries{{{255, 0, 480, "Line1", 600, draw::Red, "dotted"},
                                          {780, 2, 1020, "Line3", 1140, draw::Red, "solid"},
                                          {1320, 1, 1560, "Line2", 1680, draw::Blue, "dotted"},
                                          {1800, 3, 2040, "Line4", 2160, draw::Blue, "solid"}}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // The letter is counted up from A, so index 0 is named lblA and index 3 lblD.
    lblABCD[i] = Named(Label(legend, "", 130, e.top, 3720, 225),
                       QString::fromLatin1("lbl%1").arg(QChar(u'A' + static_cast<char16_t>(i))));
    // Stored under the graph's number, not under i. ShowEscalationRates writes by that number, so
    // using i would swap the texts of the second and third entries.
    lblEscalationRates[e.escalation] =
        Named(Label(legend, "", 1140, e.escalationTop, 2700, 225),
              QStringLiteral("lblEscalationRates(%1)").arg(e.escalation));
    auto* sample = Control(new QFrame(legend), e.sampleName, QString(), 240, e.sampleY, 780, 30);
    // Only the top border is drawn, which turns the frame into a line. For the first entry the
    // rule reads "border-top: 1px dotted" followed by the name of the red colour.
    sample->setStyleSheet(QStringLiteral("border: none; border-top: 1px %1 %2;")
                              .arg(QLatin1String(e.style), ColourOf(e.colour).name()));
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
  lblSaving = Coloured(
      Bold(Named(Label(fraEnergySaving, "", 120, 630, 3720, 345), "lblSaving")), draw::Red);
  // Starts from the label's present font and changes only the size, 3 points up, so its other
  // attributes are kept.
  QFont savingFont = lblSaving->font();
  savingFont.setPointSizeF(savingFont.pointSizeF() + 3);
  lblSaving->setFont(savingFont);
  Label(fraEnergySaving, "(based on user entered criteria)", 120, 1050, 3720, 255);

  QWidget* curves = AddPage(sstEconomics, "Pump and system curves");
  auto* frame3 = Control(new QFrame(curves), "Frame3", QString(), 0, 0, 13035, 6285);
  picSystemCurve = PictureBox(frame3, "picSystemCurve", 120, 180, 10095, 4560);
  picSystemCurve->installEventFilter(this);
  QGroupBox* readout = Frame(frame3, "Frame9", "", 10320, 240, 2280, 1395);
  Label(readout, "Head:", 120, 120, 2040, 255);
  // This text and the one for the flow rate stand until the pointer first moves over the graph;
  // from then on picSystemCurve_MouseMove replaces them.
  lblH = Named(Label(readout, "Out of range", 120, 375, 2040, 255), "lblH");
  Label(readout, "Flow rate:", 120, 720, 2040, 255);
  lblQ = Named(Label(readout, "Out of range", 120, 975, 2040, 255), "lblQ");
  sscComment =
      Button(frame3, "sscComment", "&Comment", "Duty point comments", 10320, 1680, 1455, 360);
  connect(sscComment, &QPushButton::clicked, this, &frmResults::sscComment_Click);
  msgDutyPoint = new TextGridView(frame3);
  msgDutyPoint->SetColours(GridColours(false));
  // An empty grid of the final number of rows and columns holds the place until ShowDutyPoints
  // supplies the texts.
  msgDutyPoint->SetGrid(TextGrid(DutyPointGridLayout::Rows, DutyPointGridLayout::Columns));
  Control(msgDutyPoint, "msgDutyPoint", "Duty Point", 120, 4860, 5560, 1325);
  FixedSize(msgDutyPoint);
  QGroupBox* curveLegend = Frame(frame3, "fraCurveLegend", "Legend", 6000, 4800, 4215, 1335);
  const std::pair<const char*, draw::Colour> lines[] = {
      {"Pump curve", draw::Blue},
      {"System curve (Effective de-aeration)", draw::Green},
      {"System curve (Uneffective de-aeration)", draw::Red},
  };
  // The bound has to follow the number of entries in lines.
  for (std::size_t i = 0; i < 3; ++i) {
    // Rows are 330 apart: the third one, i = 2, starts at 270 + 2 * 330 = 930. Its colour bar lies
    // 105 lower, at 1035, near the middle of the 255 high text.
    const int top = 270 + static_cast<int>(i) * 330;
    Background(Placed(new QFrame(curveLegend), 120, top + 105, 540, 30), lines[i].second);
    Label(curveLegend, lines[i].first, 780, top, 3360, 255);
  }
}

void frmResults::ShowDutyPoints() {
  // With no economic outcome in the session the grid keeps what it had. Past this test session_.si
  // is used unchecked, so it must be set whenever economic is.
  if (!session_.economic) return;
  const ProjectState& state = host_.state();
  // The factors come from the session but the unit names from the project state; both have to
  // describe the same units, or the numbers would not match their headings.
  msgDutyPoint->SetGrid(DutyPointGridText(session_.economic->assessment.duty,
                                          session_.si->PumpHeadFactor, session_.si->PumpFlowFactor,
                                          state.PumpHeadUnit, state.PumpFlowUnit));
  msgDutyPoint->SetColumnWidths(DutyPointGridLayout::columnWidth);
  msgDutyPoint->SetDataAlignments(
      {DutyPointGridLayout::columnAlignment.begin(), DutyPointGridLayout::columnAlignment.end()});
  msgDutyPoint->SetTitleRowHeight(DutyPointGridLayout::titleRowHeight);
}

// The index is the graph's number of the caption, not its place from top to bottom: texts[1]
// appears in the third entry, at 1560, and texts[2] in the second, at 1020.
void frmResults::ShowEscalationRates() {
  const std::array<std::string, 4> texts = EscalationRateLabels(host_.state().EscalationRate);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    lblEscalationRates[k]->setText(QString::fromStdString(texts[k]));
  }
}

void frmResults::ShowEconomicParameters() {
  const EconomicParameterTexts texts = EconomicParameterLabels(host_.state());
  lblPeriod->setText(QString::fromStdString(texts.period));
  lblEscalation->setText(QString::fromStdString(texts.escalation));
  lblDiscountRate->setText(QString::fromStdString(texts.discountRate));
}

// Takes texts and layout from the same result, so column widths, alignments and heading height
// always belong to the grid on show. ShowRun calls it before it decides on the graphs.
void frmResults::ShowEconomicResults(const EconomicResult& economic) {
  msgEconomic->SetGrid(EconomicGridText(economic.grid));
  msgEconomic->SetColumnWidths(economic.grid.columnWidth);
  // The result is const, so its alignments are copied into a vector first, and that copy can then
  // be moved into the grid.
  std::vector<GridAlignment> alignments(economic.grid.columnAlignment.begin(),
                                        economic.grid.columnAlignment.end());
  msgEconomic->SetDataAlignments(std::move(alignments));
  msgEconomic->SetTitleRowHeight(economic.grid.headingRowHeight);
  lblSaving->setText(QString::fromStdString(economic.savingCaption));
  lblChange->setText(QString::fromStdString(economic.changeCaption));
  fraEnergySaving->setTitle(QString::fromStdString(economic.savingFrameCaption));
  // Entries A to D take the captions in order, so the result has to supply at least four.
  for (std::size_t i = 0; i < lblABCD.size(); ++i) {
    lblABCD[i]->setText(QString::fromStdString(economic.legendCaptions[i]));
  }
}

void frmResults::picSystemCurve_MouseDown(Qt::MouseButton button) {
  // Only the right button copies the graph; other buttons do nothing here.
  if (button == Qt::RightButton) {
    CopyGraph(*picSystemCurve, "The system and pump curve graph was copied to the clipboard");
  }
}

void frmResults::picSystemCurve_MouseMove(double x, double y) {
  const ProjectState& state = host_.state();
  const CurveReadout readout =
      ReadCurveGraph(drawings_->SystemCurveFrame(), x, y, state.PumpFlowUnit, state.PumpHeadUnit);
  lblQ->setText(QString::fromStdString(readout.flow));
  lblH->setText(QString::fromStdString(readout.head));
}

// Reached from eventFilter, like the handler of the system curve, and copies this graph on a right
// press only.
void frmResults::picCost_MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    CopyGraph(*picCost, "The economic comparison graph was copied to the clipboard");
  }
}

void frmResults::sscComment_Click() { host_.ShowNotice(DutyPointComment()); }

}  // namespace qkiro
