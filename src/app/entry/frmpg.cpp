#include "app/entry/frmpg.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include "app/common/command_button.h"
#include "app/common/fill_apply.h"
#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmprofile.h"
#include "app/entry/window_font.h"
#include "app/pictures/picture_catalogue.h"
#include "core/entry/economic_input.h"
#include "core/model/pipeline_fill_parts.h"
#include "core/model/units.h"
#include "core/text/numeric_keys.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr int kClientWidth = 6825;       // twips
constexpr int kPumpingHeight = 5820;     // outer, twips
constexpr int kCaptionAndBorders = 465;  // outer height less the client's, twips
const QColor kBackground(192, 192, 255);

void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                      TwipsToPixels(height));
}

std::string Key(std::string_view name, int element) {
  std::string key(name);
  if (element >= 0) key += "(" + std::to_string(element) + ")";
  return key;
}

QLabel* NewLabel(QWidget* parent, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setWordWrap(true);
  return label;
}

QLabel* Bordered(QLabel* label) {
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAutoFillBackground(false);
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* caption, const char* tip) {
  return CommandButton(parent, QString(), QString::fromUtf8(caption), QString::fromUtf8(tip));
}

QLineEdit* NewBox(QWidget* parent, const char* tip) {
  auto* box = new QLineEdit(parent);
  box->setToolTip(QString::fromUtf8(tip));
  return box;
}

ListBox* NewList(QWidget* parent, const char* tip) {
  auto* list = new ListBox(parent);
  list->setToolTip(QString::fromUtf8(tip));
  return list;
}

QFrame* NewFrame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  return frame;
}

}  // namespace

template <typename Widget>
Widget* frmPG::Add(Widget* widget, std::string_view name, int element) {
  const std::string key = Key(name, element);
  widget->setObjectName(QString::fromStdString(key));
  controls_[key] = widget;
  return widget;
}

frmPG::frmPG(QMdiArea& area, EntryHost& host)
    : ProjectForm(area, QStringLiteral("frmPG"), QStringLiteral("  ECONOMIC ASSESSMENT DATA"),
                  kClientWidth, kPumpingHeight),
      host_(host) {
  setFont(DataWindowFont());
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBackground);
  setPalette(colours);

  CreateUnitsFrame();
  CreatePumpFrame();
  CreateGravitationFrame();
  CreateButtons();
  // The width is the client's; the frame adds its borders on both sides.
  const int border =
      frame()->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame());
  frame()->resize(TwipsToPixels(kClientWidth) + 2 * border, frame()->height());
  Form_Load();
  Connect();
  WireHints();
}

void frmPG::CreateUnitsFrame() {
  frmUnits = Add(NewFrame(this), "frmUnits");
  Place(frmUnits, 120, 60, 6555, 1875);
  optYes = Add(new QRadioButton(QStringLiteral("Yes, enter economic assessment data"), frmUnits),
               "optYes");
  optYes->setToolTip(QStringLiteral("Y?es, enter economic assessment data"));
  Place(optYes, 180, 240, 3180, 255);
  optNo = Add(new QRadioButton(QStringLiteral("No, economic assessment data"), frmUnits), "optNo");
  optNo->setToolTip(QStringLiteral("Do not include an economic assessment data"));
  Place(optNo, 3390, 240, 2700, 255);
  sscHelp = Add(NewButton(frmUnits, "", "Help"), "sscHelp");
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  Place(sscHelp, 6105, 150, 390, 390);

  Line1 = Add(new QFrame(frmUnits), "Line1");
  Line1->setFrameStyle(QFrame::HLine | QFrame::Plain);
  Line1->setLineWidth(1);
  QPalette blue = Line1->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Line1->setPalette(blue);
  Place(Line1, 120, 630, 6315, 30);

  Label11 = Add(NewLabel(frmUnits, "Analyses period"), "Label11");
  Place(Label11, 240, 900, 1455, 255);
  lblPeriod = Add(Bordered(new QLabel(frmUnits)), "lblPeriod");
  lblPeriod->setToolTip(QStringLiteral("Scroll to the analyses period"));
  lblPeriod->setAutoFillBackground(true);
  QPalette white = lblPeriod->palette();
  white.setColor(QPalette::Window, Qt::white);
  lblPeriod->setPalette(white);
  Place(lblPeriod, 1740, 855, 1095, 315);
  vscPeriod = Add(new QScrollBar(Qt::Vertical, frmUnits), "vscPeriod");
  // The bar's own value runs from -80 at the top to -1 at the bottom, so that the upper arrow
  // adds a year; PeriodValue gives the years.
  vscPeriod->setRange(-PeriodTop, -PeriodBottom);
  vscPeriod->setSingleStep(1);
  vscPeriod->setPageStep(PeriodLargeStep);
  vscPeriod->setValue(-PeriodAtLoad);
  vscPeriod->setFocusPolicy(Qt::StrongFocus);
  Place(vscPeriod, 2835, 855, 255, 315);

  Label10 = Add(NewLabel(frmUnits, "Discount rate"), "Label10");
  Place(Label10, 240, 1380, 1455, 255);
  txtDiscountRate = Add(NewBox(frmUnits, "Enter the discount rate"), "txtDiscountRate");
  Place(txtDiscountRate, 1740, 1335, 855, 315);
  Label13 = Add(NewLabel(frmUnits, "%"), "Label13");
  Place(Label13, 2655, 1380, 255, 255);
  Label12 = Add(NewLabel(frmUnits, "Estimated escalation"), "Label12");
  Place(Label12, 3240, 1380, 1695, 255);
  txtEscalation = Add(NewBox(frmUnits, "Enter the estimated escalation"), "txtEscalation");
  Place(txtEscalation, 4980, 1335, 855, 315);
  Label14 = Add(NewLabel(frmUnits, "%"), "Label14");
  Place(Label14, 5895, 1380, 255, 255);
}

void frmPG::CreatePumpFrame() {
  fraPump = Add(new QGroupBox(QStringLiteral("Pumping system"), this), "fraPump");
  Place(fraPump, 120, 2040, 6555, 2715);
  Label5 = Add(NewLabel(fraPump, "Enter the selected pump data"), "Label5");
  Place(Label5, 120, 240, 3495, 255);
  for (int i = 0; i < PumpPointCount; ++i) {
    const int left = 1440 + 540 * i;
    const auto e = static_cast<std::size_t>(i);
    Label4[e] = Add(Bordered(NewLabel(fraPump, "")), "Label4", i);
    Label4[e]->setText(QString::number(i + 1));
    Label4[e]->setAlignment(Qt::AlignCenter);
    Place(Label4[e], left, 480, 555, 315);
    txtH[e] = Add(NewBox(fraPump, "Enter the pump head"), "txtH", i);
    Place(txtH[e], left, 780, 555, 315);
    txtQ[e] = Add(NewBox(fraPump, "Enter the pump flowrate"), "txtQ", i);
    Place(txtQ[e], left, 1080, 555, 315);
    txtEfficiency[e] = Add(NewBox(fraPump, i == 0 ? "Enter the pump installation efficiency"
                                                  : "Enter the pump pump installation efficiency"),
                           "txtEfficiency", i);
    Place(txtEfficiency[e], left, 1380, 555, 285);
  }
  Label9 = Add(Bordered(NewLabel(fraPump, " Head")), "Label9");
  Place(Label9, 120, 780, 1335, 315);
  Label7 = Add(Bordered(NewLabel(fraPump, " Flow rate")), "Label7");
  Place(Label7, 120, 1080, 1335, 315);
  Label3 = Add(Bordered(NewLabel(fraPump, " Efficiency (%)")), "Label3");
  Place(Label3, 120, 1380, 1335, 285);
  comHeadUnits = Add(NewList(fraPump, "Select the pump head units"), "comHeadUnits");
  Place(comHeadUnits, 4740, 780, 1215, 315);
  comFlowUnits = Add(NewList(fraPump, "Select the pump flowrate units"), "comFlowUnits");
  Place(comFlowUnits, 4740, 1080, 1755, 315);
  sscView = Add(NewButton(fraPump, "&View pump curve", "View the pump curve"), "sscView");
  Place(sscView, 4740, 1480, 1740, 375);

  Frame3 = Add(NewFrame(fraPump), "Frame3");
  Place(Frame3, 120, 1800, 6375, 735);
  sscView->raise();  // the button reaches just into the frame below it
  Label6 = Add(NewLabel(Frame3, "Pumping hours/day"), "Label6");
  Label6->setWordWrap(false);
  Place(Label6, 120, 255, 1500, 255);
  txtPumphours = Add(NewBox(Frame3, "Enter the average pumping hours per day"), "txtPumphours");
  Place(txtPumphours, 1650, 210, 855, 315);
  Label2 = Add(NewLabel(Frame3, "Average energy cost per hour"), "Label2");
  Place(Label2, 2640, 135, 1395, 435);
  lblCurrencyUnit1 = Add(NewLabel(Frame3, ""), "lblCurrencyUnit1");
  lblCurrencyUnit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Place(lblCurrencyUnit1, 4035, 255, 300, 255);
  txtEnergyCost = Add(NewBox(Frame3, "Enter the average energy cost per hour"), "txtEnergyCost");
  Place(txtEnergyCost, 4380, 210, 1095, 315);
}

void frmPG::CreateGravitationFrame() {
  fraGravitation = Add(new QGroupBox(QStringLiteral("Gravitation system"), this), "fraGravitation");
  Place(fraGravitation, 120, 2040, 6555, 1395);
  fraGravitation->hide();
  Frame1 = Add(NewFrame(fraGravitation), "Frame1");
  Place(Frame1, 180, 240, 6255, 1035);
  Label8 = Add(NewLabel(Frame1, "Average profit on water sales"), "Label8");
  Place(Label8, 120, 300, 1575, 435);
  lblCurrencyUnit = Add(NewLabel(Frame1, ""), "lblCurrencyUnit");
  lblCurrencyUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Place(lblCurrencyUnit, 1680, 390, 375, 255);
  txtWaterCost = Add(NewBox(Frame1, "Enter the average profit on water sales"), "txtWaterCost");
  Place(txtWaterCost, 2100, 360, 1095, 315);
  comWaterVolumeUnit = Add(NewList(Frame1, "Select the water sales unit"), "comWaterVolumeUnit");
  Place(comWaterVolumeUnit, 3300, 360, 2775, 315);
}

void frmPG::CreateButtons() {
  fraButtons = Add(new QFrame(this), "fraButtons");
  Place(fraButtons, 1620, 4680, 5055, 675);
  sscProject =
      Add(NewButton(fraButtons, "&General Data", "Go to General Data Screen"), "sscProject");
  Place(sscProject, 60, 120, 1575, 435);
  sscProfile =
      Add(NewButton(fraButtons, "&Profile Data", "Go to Profile Data Screen"), "sscProfile");
  Place(sscProfile, 1740, 120, 1575, 435);
  sscResults = Add(NewButton(fraButtons, "&Results", "Go to Results Screen"), "sscResults");
  Place(sscResults, 3420, 120, 1575, 435);
}

void frmPG::Connect() {
  connect(optYes, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optYes_Click();
  });
  connect(optNo, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optNo_Click();
  });
  connect(vscPeriod, &QScrollBar::valueChanged, this, &frmPG::vscPeriod_Change);
  connect(sscView, &QPushButton::clicked, this, &frmPG::sscView_Click);
  connect(sscProject, &QPushButton::clicked, this, &frmPG::sscProject_Click);
  connect(sscProfile, &QPushButton::clicked, this, &frmPG::sscProfile_Click);
  connect(sscResults, &QPushButton::clicked, this, &frmPG::sscResults_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmPG::sscHelp_Click);

  std::vector<QLineEdit*> numeric = {txtDiscountRate, txtEscalation, txtPumphours, txtEnergyCost,
                                     txtWaterCost};
  for (int i = 0; i < PumpPointCount; ++i) {
    const auto e = static_cast<std::size_t>(i);
    numeric.insert(numeric.end(), {txtH[e], txtQ[e], txtEfficiency[e]});
  }
  for (QLineEdit* box : numeric) {
    connect(box, &QLineEdit::textChanged, this, &frmPG::Input_Change);
    FilterTypedKeys(*box, NumericBoxTakes);
  }
  for (ListBox* list : {comHeadUnits, comFlowUnits, comWaterVolumeUnit}) {
    connect(list, &ListBox::Click, this, &frmPG::Input_Change);
  }
}

void frmPG::WireHints() {
  std::vector<QWidget*> focusHints = {txtDiscountRate,    txtEscalation, txtWaterCost,
                                      comWaterVolumeUnit, txtEnergyCost, txtPumphours};
  for (std::size_t i = 0; i < PumpPointCount; ++i) {
    focusHints.insert(focusHints.end(), {txtQ[i], txtH[i], txtEfficiency[i]});
  }
  focusHints.insert(focusHints.end(),
                    {comFlowUnits, comHeadUnits, sscView, sscProject, sscResults, sscHelp});
  for (QWidget* control : focusHints) host_.HintOnFocus(*control);
  host_.HintOnFocus(*vscPeriod, lblPeriod);
  host_.HintOnPointer(*lblPeriod);
  host_.HintOnBackground(*this, QStringLiteral("Set the Economic Preferences for the project"));
}

// ---- Snapshot and fills

EconomicFormData frmPG::Snapshot() const {
  EconomicFormData data;
  data.txtDiscountRate = txtDiscountRate->text().toStdString();
  data.txtEscalation = txtEscalation->text().toStdString();
  data.txtPumphours = txtPumphours->text().toStdString();
  data.txtEnergyCost = txtEnergyCost->text().toStdString();
  data.txtWaterCost = txtWaterCost->text().toStdString();
  for (std::size_t i = 0; i < PumpPointCount; ++i) {
    data.txtH[i] = txtH[i]->text().toStdString();
    data.txtQ[i] = txtQ[i]->text().toStdString();
    data.txtEfficiency[i] = txtEfficiency[i]->text().toStdString();
  }
  data.comFlowUnits = comFlowUnits->currentIndex();
  data.comHeadUnits = comHeadUnits->currentIndex();
  data.comWaterVolumeUnit = comWaterVolumeUnit->currentIndex();
  data.vscPeriod = PeriodValue();
  data.optYes = optYes->isChecked();
  data.optNo = optNo->isChecked();
  return data;
}

QWidget* frmPG::Control(std::string_view name, int element) const {
  const auto found = controls_.find(Key(name, element));
  return found == controls_.end() ? nullptr : found->second;
}

bool frmPG::ApplyControlStep(const FillStep& step) {
  if (step.action == FillAction::Call) {
    if (step.control != "EnableEconomicInput") return false;
    EnableEconomicInput();
    return true;
  }
  // The spinner's own value runs the other way round (see CreateUnitsFrame).
  if (step.action == FillAction::ScrollValue && step.control == "vscPeriod") {
    SetPeriodValue(step.value);
    return true;
  }
  // The layout by system type places the button row.
  if (step.action == FillAction::Top) {
    QWidget* control = Control(step.control, step.element);
    if (control == nullptr) return false;
    control->move(control->x(), TwipsToPixels(step.value));
    return true;
  }
  return ApplyStepToControl(*this, step);
}

int frmPG::PeriodValue() const { return -vscPeriod->value(); }

void frmPG::SetPeriodValue(int years) { vscPeriod->setValue(-years); }

// ---- Handlers

void frmPG::Form_Load() {
  // Nothing is chosen until a project fills the window.
  comHeadUnits->SetItems(HeadUnits().Texts());
  comFlowUnits->SetItems(PumpFlowUnits().Texts());
  comWaterVolumeUnit->SetItems(VolumeUnits().Texts());
  ShowCurrency();
}

void frmPG::ShowCurrency() {
  const QString currency =
      QString::fromStdString(pipeline_fill::CurrencySymbol(host_.state().CurrencyDollar));
  lblCurrencyUnit1->setText(currency);
  lblCurrencyUnit->setText(currency);
}

void frmPG::EnableEconomicInput() {
  ProjectState& state = host_.state();
  const EconomicSwitch change =
      qkiro::EnableEconomicInput(optYes->isChecked(), optNo->isChecked(), state.SystemType);
  for (const EconomicSwitchStep& step : change.steps) {
    if (QWidget* control = Control(step.control.control, step.control.element)) {
      control->setEnabled(step.enabled);
    }
  }
  if (change.EconomicDataActive) state.EconomicDataActive = *change.EconomicDataActive;
}

void frmPG::optYes_Click() {
  EnableEconomicInput();
  emit InputEdited();
}

void frmPG::optNo_Click() {
  EnableEconomicInput();
  emit InputEdited();
}

void frmPG::vscPeriod_Change() {
  lblPeriod->setText(QString::fromStdString(pipeline_fill::PeriodCaption(PeriodValue())));
  emit InputEdited();
}

void frmPG::Input_Change() { emit InputEdited(); }

void frmPG::sscView_Click() {
  if (!host_.ValveEditsMayGo()) return;
  // The results go even when the table is refused.
  emit InputEdited();
  const PumpCurveCheck check = CheckPumpCurve(Snapshot());
  if (check.refusal) {
    host_.platform().messages.Show(*check.refusal);
    return;
  }
  ApplyPumpCurve(check.curve, host_.state());
  HideForm();
  host_.ShowPumpView();
}

void frmPG::sscProject_Click() {
  HideForm();
  host_.Show(ProjectWindow::General);
}

void frmPG::sscProfile_Click() {
  HideForm();
  host_.Profile().ShowForm();
}

void frmPG::sscResults_Click() { host_.ShowResultsOrAnalysis(); }

void frmPG::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kEconomicData); }

// ---- Events

}  // namespace qkiro
