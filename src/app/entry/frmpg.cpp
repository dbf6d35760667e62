/*
 * Builds the economic assessment window and carries its input to and from the project state. Add
 * files the controls under their names while the Create methods run; Control looks them up there
 * for the fill steps and for the enabling rules of EnableEconomicInput. User changes pass through
 * InputChanged, and ChangeMayGo lets the host ask before results are discarded. Snapshot gathers
 * the raw input for the pump curve check. The controls must exist before Form_Load, and Connect
 * comes after it, so the first fill runs none of the handlers connected there.
 */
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

#include "app/common/fill_apply.h"
#include "app/common/focus_mark.h"
#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/common/text_room.h"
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
// Less the 465 twips of caption and borders this leaves 5355 for the client, which is where the
// button row ends: top 4680 plus height 675.
constexpr int kPumpingHeight = 5820;     // outer, twips
constexpr int kCaptionAndBorders = 465;  // outer height less the client's, twips

// Builds the lookup key of a control. Element 2 of txtH becomes "txtH(2)"; a negative element
// marks a control outside any array and leaves the name as it is, such as "vscPeriod".
std::string Key(std::string_view name, int element) {
  std::string key(name);
  if (element >= 0) key += "(" + std::to_string(element) + ")";
  return key;
}

}  // namespace

// Renames the widget to its key and files it in controls_, so the object name must already be set
// when this is called. A second widget with the same key would replace the first in the map, which
// is why array members have to pass their element. The widget comes back with its own type, so the
// call can wrap a creation expression.
template <typename Widget>
Widget* frmPG::Add(Widget* widget, int element) {
  const std::string key = Key(widget->objectName().toStdString(), element);
  widget->setObjectName(QString::fromStdString(key));
  controls_[key] = widget;
  return widget;
}

frmPG::frmPG(QMdiArea& area, EntryHost& host)
    : ProjectForm(area, QStringLiteral("frmPG"), QStringLiteral("  ECONOMIC ASSESSMENT DATA"),
                  kClientWidth, kPumpingHeight),
      host_(host) {
  setFont(DataWindowFont());
  Background(this, draw::LightBlue);

  CreateUnitsFrame();
  CreatePumpFrame();
  CreateGravitationFrame();
  CreateButtons();
  // The width is the client's; the frame adds its borders on both sides.
  const int border =
      frame()->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame());
  // Both side borders are added, so a border of 4 pixels widens the window by 8 and leaves the
  // client its full width.
  GrowWidth(2 * border);
  Form_Load();
  Connect();
  WireHints();
}

void frmPG::CreateUnitsFrame() {
  frmUnits = Add(SunkenFrame(this, "frmUnits", 120, 60, 6555, 1875));
  optYes = Add(
      OptionButton(frmUnits, "optYes", QStringLiteral("Yes, enter economic assessment data"),
                   QStringLiteral("Y?es, enter economic assessment data"), 180, 240, 3180, 255));
  optNo = Add(OptionButton(frmUnits, "optNo", QStringLiteral("No, economic assessment data"),
                           QStringLiteral("Do not include an economic assessment data"), 3390, 240,
                           2700, 255));
  sscHelp =
      Add(Button(frmUnits, "sscHelp", QString(), QStringLiteral("Help"), 6105, 150, 390, 390));
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));

  // The qualified name is needed: inside the class, plain Control would find the lookup method,
  // not the free function that sets up a widget.
  Line1 = Add(qkiro::Control(new QFrame(frmUnits), "Line1", QString(), 120, 630, 6315, 30));
  Line1->setFrameStyle(QFrame::HLine | QFrame::Plain);
  Line1->setLineWidth(1);
  Coloured(Line1, draw::Blue);

  Label11 = Add(WordWrapped(
      Named(Label(frmUnits, QStringLiteral("Analyses period"), 240, 900, 1455, 255), "Label11")));
  lblPeriod =
      Add(Background(Bordered(qkiro::Control(new QLabel(frmUnits), "lblPeriod",
                                             QStringLiteral("Scroll to the analyses period"), 1740,
                                             855, 1095, 315)),
                     draw::White));
  // A vertical scroll bar has its minimum at the top, and its upper arrow lowers the value. Stored
  // as negative years, a step from -20 to -21 therefore means 21 years.
  vscPeriod = Add(qkiro::Control(new QScrollBar(Qt::Vertical, frmUnits), "vscPeriod", QString(),
                                 2835, 855, 255, 315));
  // The bar's own value runs from -80 at the top to -1 at the bottom, so that the upper arrow
  // adds a year; PeriodValue gives the years.
  vscPeriod->setRange(-PeriodTop, -PeriodBottom);
  vscPeriod->setSingleStep(1);
  vscPeriod->setPageStep(PeriodLargeStep);
  // Set before Connect, so vscPeriod_Change does not run for this value.
  vscPeriod->setValue(-PeriodAtLoad);
  vscPeriod->setFocusPolicy(Qt::StrongFocus);
  MarkFocus(*vscPeriod);

  Label10 = Add(WordWrapped(
      Named(Label(frmUnits, QStringLiteral("Discount rate"), 240, 1380, 1455, 255), "Label10")));
  txtDiscountRate = Add(TextBox(frmUnits, "txtDiscountRate",
                                QStringLiteral("Enter the discount rate"), 1740, 1335, 855, 315));
  Label13 = Add(
      WordWrapped(Named(Label(frmUnits, QStringLiteral("%"), 2655, 1380, 255, 255), "Label13")));
  Label12 = Add(WordWrapped(Named(
      Label(frmUnits, QStringLiteral("Estimated escalation"), 3240, 1380, 1695, 255), "Label12")));
  txtEscalation =
      Add(TextBox(frmUnits, "txtEscalation", QStringLiteral("Enter the estimated escalation"), 4980,
                  1335, 855, 315));
  Label14 = Add(
      WordWrapped(Named(Label(frmUnits, QStringLiteral("%"), 5895, 1380, 255, 255), "Label14")));
}

void frmPG::CreatePumpFrame() {
  fraPump = Add(Frame(this, "fraPump", QStringLiteral("Pumping system"), 120, 2040, 6555, 2715));
  Label5 = Add(WordWrapped(
      Named(Label(fraPump, QStringLiteral("Enter the selected pump data"), 120, 240, 3495, 255),
            "Label5")));
  // Columns start 540 twips apart but are 555 wide, so neighbours overlap by 15 twips, one pixel
  // at 96 dpi, and their borders share a line: column 0 spans 1440 to 1995 and column 1 starts at
  // 1980. The rows overlap by the same amount. The four controls of a column get the same element
  // number.
  for (int i = 0; i < PumpPointCount; ++i) {
    const int left = 1440 + 540 * i;
    const auto e = static_cast<std::size_t>(i);
    Label4[e] = Add(Bordered(WordWrapped(Named(
                        Label(fraPump, QString::number(i + 1), left, 480, 555, 315), "Label4"))),
                    i);
    Label4[e]->setAlignment(Qt::AlignCenter);
    txtH[e] = Add(
        TextBox(fraPump, "txtH", QStringLiteral("Enter the pump head"), left, 780, 555, 315), i);
    txtQ[e] = Add(
        TextBox(fraPump, "txtQ", QStringLiteral("Enter the pump flowrate"), left, 1080, 555, 315),
        i);
    txtEfficiency[e] =
        Add(TextBox(fraPump, "txtEfficiency",
                    i == 0 ? QStringLiteral("Enter the pump installation efficiency")
                           : QStringLiteral("Enter the pump pump installation efficiency"),
                    left, 1380, 555, 285),
            i);
  }
  Label9 = Add(Bordered(
      WordWrapped(Named(Label(fraPump, QStringLiteral(" Head"), 120, 780, 1335, 315), "Label9"))));
  Label7 = Add(Bordered(WordWrapped(
      Named(Label(fraPump, QStringLiteral(" Flow rate"), 120, 1080, 1335, 315), "Label7"))));
  Label3 = Add(Bordered(WordWrapped(
      Named(Label(fraPump, QStringLiteral(" Efficiency (%)"), 120, 1380, 1335, 285), "Label3"))));
  comHeadUnits = Add(List(fraPump, "comHeadUnits", QStringLiteral("Select the pump head units"),
                          4740, 780, 1215, 315));
  comFlowUnits = Add(List(fraPump, "comFlowUnits", QStringLiteral("Select the pump flowrate units"),
                          4740, 1080, 1755, 315));
  sscView = Add(Button(fraPump, "sscView", QStringLiteral("&View pump curve"),
                       QStringLiteral("View the pump curve"), 4740, 1410, 1740, 375));

  Frame3 = Add(SunkenFrame(fraPump, "Frame3", 120, 1800, 6375, 735));
  Label6 =
      Add(Named(Label(Frame3, QStringLiteral("Pumping hours/day"), 120, 255, 1500, 255), "Label6"));
  txtPumphours =
      Add(TextBox(Frame3, "txtPumphours", QStringLiteral("Enter the average pumping hours per day"),
                  1650, 210, 855, 315));
  Label2 = Add(WordWrapped(
      Named(Label(Frame3, QStringLiteral("Average energy cost per kWh"), 2640, 135, 1395, 435),
            "Label2")));
  lblCurrencyUnit1 =
      Add(WordWrapped(Named(Label(Frame3, QString(), 4035, 255, 300, 255), "lblCurrencyUnit1")));
  lblCurrencyUnit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtEnergyCost =
      Add(TextBox(Frame3, "txtEnergyCost", QStringLiteral("Enter the average energy cost per kWh"),
                  4380, 210, 1095, 315));
}

// Takes the same top left corner as the pump frame, so only one of the two can be shown at a time.
// This one starts hidden.
void frmPG::CreateGravitationFrame() {
  fraGravitation = Add(
      Frame(this, "fraGravitation", QStringLiteral("Gravitation system"), 120, 2040, 6555, 1395));
  fraGravitation->hide();
  Frame1 = Add(SunkenFrame(fraGravitation, "Frame1", 180, 240, 6255, 1035));
  Label8 = Add(WordWrapped(
      Named(Label(Frame1, QStringLiteral("Average profit on water sales"), 120, 300, 1575, 435),
            "Label8")));
  lblCurrencyUnit =
      Add(WordWrapped(Named(Label(Frame1, QString(), 1680, 390, 375, 255), "lblCurrencyUnit")));
  lblCurrencyUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtWaterCost =
      Add(TextBox(Frame1, "txtWaterCost", QStringLiteral("Enter the average profit on water sales"),
                  2100, 360, 1095, 315));
  comWaterVolumeUnit =
      Add(List(Frame1, "comWaterVolumeUnit", QStringLiteral("Select the water sales unit"), 3300,
               360, 2775, 315));
}

// The row is a frame of its own so that a single Top step in ApplyControlStep can move the three
// buttons together.
void frmPG::CreateButtons() {
  fraButtons =
      Add(qkiro::Control(new QFrame(this), "fraButtons", QString(), 1620, 4680, 5055, 675));
  sscProject = Add(Button(fraButtons, "sscProject", QStringLiteral("&General Data"),
                          QStringLiteral("Go to General Data Screen"), 60, 120, 1575, 435));
  sscProfile = Add(Button(fraButtons, "sscProfile", QStringLiteral("&Profile Data"),
                          QStringLiteral("Go to Profile Data Screen"), 1740, 120, 1575, 435));
  sscResults = Add(Button(fraButtons, "sscResults", QStringLiteral("&Results"),
                          QStringLiteral("Go to Results Screen"), 3420, 120, 1575, 435));
}

void frmPG::Connect() {
  // A change of choice toggles both radio buttons, one off and one on; the test lets only the
  // newly checked one act. The signal also comes when code sets the choice, not just on a mouse
  // click.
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

  // These five boxes and the three per pump point all take numbers, so they share one wiring loop.
  // A new numeric box has to join this list to get the key filter and the change handling.
  std::vector<QLineEdit*> numeric = {txtDiscountRate, txtEscalation, txtPumphours, txtEnergyCost,
                                     txtWaterCost};
  for (int i = 0; i < PumpPointCount; ++i) {
    const auto e = static_cast<std::size_t>(i);
    numeric.insert(numeric.end(), {txtH[e], txtQ[e], txtEfficiency[e]});
  }
  for (QLineEdit* box : numeric) {
    // The box is captured by value, since the loop variable is gone by the time the signal
    // arrives. InputChanged is called for its effect alone; nothing else depends on the text here.
    connect(box, &QLineEdit::textChanged, this, [this, box] { (void)InputChanged(*box); });
    FilterTypedKeys(*box, NumericBoxTakes, host_.refusedKeys(), NumericBoxHint);
    FitToText(box);
    RememberInputs({box});
  }
  for (ListBox* list : {comHeadUnits, comFlowUnits, comWaterVolumeUnit}) {
    connect(list, &ListBox::Click, this, [this, list] { (void)InputChanged(*list); });
  }
  // Comes after Form_Load has filled the lists, so what is remembered is the loaded state of the
  // window.
  RememberInputs({comHeadUnits, comFlowUnits, comWaterVolumeUnit, optYes, optNo, vscPeriod});
}

void frmPG::WireHints() {
  // The bar was created with an empty hint and takes the one given to the caption beside it.
  HintFrom(*vscPeriod, *lblPeriod);
  host_.HintOnPointer(*lblPeriod);
  host_.HintOnBackground(*this, QStringLiteral("Set the Economic Preferences for the project"));
}

// ---- Snapshot and fills

EconomicFormData frmPG::Snapshot() const {
  // Texts are copied as typed, with no parsing or checking, so an empty box gives an empty string.
  // A list without a selection gives -1.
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
  // Goes through PeriodValue, so the snapshot holds positive years and not the bar's negative
  // value.
  data.vscPeriod = PeriodValue();
  data.optYes = optYes->isChecked();
  data.optNo = optNo->isChecked();
  return data;
}

// Gives null for a name or element that was never added, so callers must test the result.
QWidget* frmPG::Control(std::string_view name, int element) const {
  const auto found = controls_.find(Key(name, element));
  return found == controls_.end() ? nullptr : found->second;
}

// Handles the steps that need this window's own knowledge and leaves the rest to
// ApplyStepToControl. False tells the caller that the step was not applied, as for an unknown call
// or a Top step on an unknown control.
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
    // Only the height changes; x is kept. The step is in twips: 4680 is 312 pixels at 96 dpi.
    control->move(control->x(), TwipsToPixels(step.value));
    return true;
  }
  return ApplyStepToControl(*this, step);
}

// Falls to optYes when neither button is checked.
QWidget* frmPG::FirstBox() const { return optNo->isChecked() ? optNo : optYes; }

int frmPG::PeriodValue() const { return -vscPeriod->value(); }

// The bar clamps to its range: 100 years becomes -100, is held at -80, and PeriodValue then gives
// 80. Setting the value it already has emits no signal, so the caption is not rewritten.
void frmPG::SetPeriodValue(int years) { vscPeriod->setValue(-years); }

// ---- Handlers

void frmPG::Form_Load() {
  // Nothing is chosen until a project fills the window.
  comHeadUnits->SetItems(HeadUnits().Texts());
  // The items come from the unit tables in table order, so a list's index in Snapshot is a
  // position in its table.
  comFlowUnits->SetItems(PumpFlowUnits().Texts());
  comWaterVolumeUnit->SetItems(VolumeUnits().Texts());
  ShowCurrency();
}

// Reads the currency from the project state at the moment of the call, so it has to run again when
// that choice changes.
void frmPG::ShowCurrency() {
  const QString currency =
      QString::fromStdString(pipeline_fill::CurrencySymbol(host_.state().CurrencyDollar));
  lblCurrencyUnit1->setText(currency);
  lblCurrencyUnit->setText(currency);
}

// The free function of the same name decides from the two buttons and the system type; this method
// only carries out its answer on the controls and the state.
void frmPG::EnableEconomicInput() {
  ProjectState& state = host_.state();
  const EconomicSwitch change =
      qkiro::EnableEconomicInput(optYes->isChecked(), optNo->isChecked(), state.SystemType);
  for (const EconomicSwitchStep& step : change.steps) {
    // A step that names a control this window has not filed is passed over, and the remaining
    // steps still run.
    if (QWidget* control = Control(step.control.control, step.control.element)) {
      control->setEnabled(step.enabled);
    }
  }
  // An empty optional means the decision leaves the flag alone, so the state keeps its former
  // value.
  if (change.EconomicDataActive) state.EconomicDataActive = *change.EconomicDataActive;
}

// Which input changed makes no difference: the host decides about the results and is given
// takeBack, the way to undo the change.
bool frmPG::ChangeMayGo(QWidget& /*input*/, const std::function<void()>& takeBack) {
  return host_.DiscardResults(takeBack);
}

// When InputChanged reports false, the enabled controls and the state stay as they are.
void frmPG::optYes_Click() {
  if (!InputChanged(*optYes)) return;
  EnableEconomicInput();
}

void frmPG::optNo_Click() {
  if (!InputChanged(*optNo)) return;
  EnableEconomicInput();
}

void frmPG::vscPeriod_Change() {
  // The caption follows the value, also one a No has put back.
  (void)InputChanged(*vscPeriod);
  // Read after InputChanged, because that call can set the bar back to its former value.
  lblPeriod->setText(QString::fromStdString(pipeline_fill::PeriodCaption(PeriodValue())));
}

void frmPG::sscView_Click() {
  // A refused table changes nothing; the results go only when the curve is taken in, valve
  // edits on them on the user's word.
  const PumpCurveCheck check = CheckPumpCurve(Snapshot());
  if (check.refusal) {
    host_.platform().messages.Show(*check.refusal);
    // Takes the user to the field the check names, with the window still open and the state
    // untouched.
    FocusControl(check.field);
    return;
  }
  // Asked only once the table has passed, so nobody is asked to give up results for a curve that
  // would be refused. A No keeps the window open and the former curve in the state.
  if (!host_.DiscardResults()) return;
  // The curve goes into the state before the pump view is opened.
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

// Unlike the other two navigation buttons, this one does not hide the window itself but leaves the
// move to the host.
void frmPG::sscResults_Click() { host_.ShowResultsOrAnalysis(); }

void frmPG::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kEconomicData); }

// ---- Events

}  // namespace qkiro
