// The control-point panel of the profile window: the kind of the current row and its value.
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/correction_focus.h"
#include "app/common/fill_apply.h"
#include "app/common/form_controls.h"
#include "app/common/list_box.h"
#include "app/common/text_room.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmprofile.h"
#include "app/entry/option_button.h"
#include "app/pictures/control_point_legend.h"
#include "core/entry/control_point_entry.h"
#include "core/entry/key_filters.h"
#include "core/model/profile_grid.h"
#include "core/text/fixed_text.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// The entry's option button that wraps its caption; the builder of the same name makes a plain
// one.
using WrappingOption = class OptionButton;

}  // namespace

void frmProfile::CreateControlPointPanel() {
  sspControlPoint = Panel(this, "sspControlPoint", 5280, 240, ControlPointPanelNarrow, 3615);
  sspControlPoint->hide();

  WordWrapped(Label(sspControlPoint, "Select the control point", 120, 120, 1080, 400));
  sscOK = Button(sspControlPoint, "sscOK", "OK", "OK", 1200, 80, 495, 375);

  // The options' tops; the two captions that wrap take two lines.
  constexpr int OptionTops[] = {660, 977, 1294, 1611, 2048, 2365, 2802, 3120};
  for (int kind = 0; kind < 8; ++kind) {
    // A space before the caption, as the window's other options have.
    auto* button = new WrappingOption(
        QLatin1Char(' ') + ControlKindText(kind, KindSpelling::PanelOption), sspControlPoint);
    const bool twoLines = kind == 3 || kind == 5;
    Placed(Hint(Named(button, ControlName("optCP", kind)),
                ControlKindText(kind, KindSpelling::PanelTip)),
           180, OptionTops[kind], 1500, twoLines ? 420 : 255);
    // Widened only as far as its caption needs on its two lines, so the panel keeps its width.
    if (twoLines) SetCaptionWraps(button);
    optCP[static_cast<std::size_t>(kind)] = button;
    connect(button, &QRadioButton::toggled, this, [this, kind](bool on) {
      if (on) optCP_Click(kind);
    });
    // The kind chosen, what is typed next goes into its value; an arrow's choice hands the
    // keyboard on in eventFilter.
    connect(button, &QRadioButton::clicked, this, [this, kind] {
      if (QLineEdit* box = ValueBox(kind)) FocusForCorrection(box);
    });
    button->installEventFilter(this);
  }
  // The rules are three pixels (45 twips) thick, centred on their line.
  Line2 = Control(new QFrame(sspControlPoint), "Line2", QString(), 1740 - 15, 60, 45, 3540 - 60);
  Line2->setFrameShape(QFrame::VLine);
  Line2->setFrameShadow(QFrame::Sunken);
  linCP = Named(new QFrame(sspControlPoint), "linCP");
  linCP->setFrameShape(QFrame::HLine);
  linCP->setFrameShadow(QFrame::Sunken);

  lblDescriptionHeading =
      Named(WordWrapped(Label(sspControlPoint, "Enter the control point description", 1800, 120,
                              1800, 400)),
            "lblDescriptionHeading");
  struct Group {
    const char* heading;
    const char* headingName;
    const char* boxName;
    const char* hint;
    const char* unitName;
    int headingTop;
    int boxTop;
  };
  static const Group kGroups[] = {
      {"Enter the drainage valve diameter", "lblDrainageHeading", "txtDrainage",
       "Drainage valve diameter", "lblDrainage", 540, 960},
      {"Enter the drainage valve diameter", "lblIDrainageHeading", "txtIDrainage",
       "Drainage valve diameter", "lblIDrainage", 1250, 1700},
      {"Enter the supply/ demand (+ or -)", "lblOfftakeHeading", "txtOfftake", "Offtake flowrate",
       "lblOfftake", 1920, 2340},
      {"Enter the top water level in the reservoir", "lblReservoirHeading", "txtReservoir",
       "Reservoir elevation", "lblReservoir", 2280, 2750},
  };
  std::array<QLabel*, 4> headings{};
  std::array<QLineEdit*, 4> boxes{};
  std::array<QLabel*, 4> units{};
  for (std::size_t g = 0; g < 4; ++g) {
    const Group& group = kGroups[g];
    headings[g] =
        Named(WordWrapped(Label(sspControlPoint, group.heading, 1800, group.headingTop, 1800, 420)),
              group.headingName);
    boxes[g] = TextBox(sspControlPoint, group.boxName, group.hint, 1800, group.boxTop, 975, 375);
    units[g] =
        Named(WordWrapped(Label(sspControlPoint, QString(), 2820, group.boxTop + 60, 700, 255)),
              group.unitName);
  }
  lblDrainageHeading = headings[0];
  txtDrainage = boxes[0];
  lblDrainage = units[0];
  lblIDrainageHeading = headings[1];
  txtIDrainage = boxes[1];
  lblIDrainage = units[1];
  lblOfftakeHeading = headings[2];
  txtOfftake = boxes[2];
  lblOfftake = units[2];
  lblReservoirHeading = headings[3];
  txtReservoir = boxes[3];
  lblReservoir = units[3];

  RefusedKeySignal& refused = host_.refusedKeys();
  for (QLineEdit* box : {txtDrainage, txtIDrainage, txtReservoir}) {
    FilterTypedKeys(*box, NumericBoxTakes, refused, NumericBoxHint);
  }
  FilterTypedKeys(*txtOfftake, SupplyDemandBoxTakes, refused, SupplyDemandBoxHint);
  // What the user enters in the panel is an edit before its OK: it asks about valve edits as it
  // is made, a road that reads the data takes it (TakeControlPointEntry), and a project that
  // holds it asks before it goes.
  for (QLineEdit* box : boxes) {
    connect(box, &QLineEdit::textEdited, this, [this, box] { (void)InputChanged(*box); });
  }
  connect(sscOK, &QPushButton::clicked, this, &frmProfile::sscOK_Click);
  optCP[0]->setChecked(true);
}

QLineEdit* frmProfile::ValueBox(int kind) const {
  switch (kind) {
    case 1:
      return txtDrainage;
    case 3:
      return txtIDrainage;
    case 5:
      return txtOfftake;
    case 6:
      return txtReservoir;
    default:
      return nullptr;
  }
}

bool frmProfile::ArrowOnOption(QObject& option, QEvent& event) {
  // An arrow chooses the next kind by clicking its option, then gives that option the keyboard:
  // the option's own handling first, and then the kind chosen hands the keyboard on to its
  // value, as a click on the option does. The options stand in one column: Left goes back as Up
  // does and Right on as Down does, as in an option group of any desktop.
  const int before = SelectedKind();
  auto& arrow = static_cast<QKeyEvent&>(event);
  if (arrow.key() == Qt::Key_Left || arrow.key() == Qt::Key_Right) {
    QKeyEvent upright(arrow.type(), arrow.key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                      arrow.modifiers(), QString(), arrow.isAutoRepeat());
    option.event(&upright);
    event.setAccepted(upright.isAccepted());
  } else {
    option.event(&event);
  }
  if (SelectedKind() != before) FocusForCorrection(ValueBox(SelectedKind()));
  return event.isAccepted();
}

int frmProfile::SelectedKind() const {
  for (int kind = 0; kind < 8; ++kind) {
    if (optCP[static_cast<std::size_t>(kind)]->isChecked()) return kind;
  }
  return 0;
}

void frmProfile::ShowControlPointFields() {
  for (QWidget* control : std::initializer_list<QWidget*>{
           lblDrainageHeading, txtDrainage, lblDrainage, lblIDrainageHeading, txtIDrainage,
           lblIDrainage, lblOfftakeHeading, txtOfftake, lblOfftake, lblReservoirHeading,
           txtReservoir, lblReservoir}) {
    control->hide();
  }
  const int kind = SelectedKind();
  const bool wide = ControlKindHasValue(kind);
  sspControlPoint->resize(TwipsToPixels(ControlPointPanelWidth(kind)), sspControlPoint->height());
  const int ruleEnd = wide ? ControlPointRuleWide : ControlPointRuleNarrow;
  Placed(linCP, 60, 540 - 15, ruleEnd - 60, 45);
  // The narrow panel ends at the upright rule: the value column and its heading are not shown.
  Line2->setVisible(wide);
  lblDescriptionHeading->setVisible(wide);
  if (!wide) return;

  QLabel* heading = nullptr;
  QLabel* unit = nullptr;
  switch (kind) {
    case 1:
      heading = lblDrainageHeading;
      unit = lblDrainage;
      break;
    case 3:
      heading = lblIDrainageHeading;
      unit = lblIDrainage;
      break;
    case 5:
      heading = lblOfftakeHeading;
      unit = lblOfftake;
      break;
    default:
      heading = lblReservoirHeading;
      unit = lblReservoir;
      break;
  }
  heading->show();
  ValueBox(kind)->show();
  unit->show();
  if (const auto text = ControlPointUnitText(kind, comDiameterUnits->currentIndex(),
                                             comCoordinatesUnitY->currentIndex())) {
    unit->setText(QString::fromStdString(*text));
  }
}

void frmProfile::optCP_Click(int index) {
  // The row's own kind, put in as the panel opens, is no entry of the user's.
  if (!fillingPanel_ && !InputChanged(*optCP[static_cast<std::size_t>(index)])) return;
  ShowControlPointFields();
}

ControlPointWrite frmProfile::RowControlPoint() const {
  const int row = msgProfile->Row();
  return {text::Trim(msgProfile->TextMatrix(row, 5).toStdString()),
          text::Trim(msgProfile->TextMatrix(row, 6).toStdString())};
}

void frmProfile::OpenControlPointPanel() {
  ShowControlPointPanel();
  optCP[static_cast<std::size_t>(SelectedKind())]->setFocus(Qt::OtherFocusReason);
}

void frmProfile::ShowControlPointPanel() {
  CloseCellEditor();
  msgProfile->setEnabled(false);
  sspControlPoint->show();
  sspControlPoint->raise();
  // The point's own kind (a text of no kind reads as none) and its own value; no value box keeps
  // what was typed for another point.
  const ControlPointWrite row = RowControlPoint();
  const int kind = MatchControlKind(row.kindText).value_or(0);
  fillingPanel_ = true;
  optCP[static_cast<std::size_t>(kind)]->setChecked(true);
  for (int k = 0; k < ControlKindCount; ++k) {
    if (QLineEdit* box = ValueBox(k)) {
      SetProgramText(*box, k == kind ? QString::fromStdString(row.valueText) : QString());
    }
  }
  fillingPanel_ = false;
  RememberInputs({optCP[0], optCP[1], optCP[2], optCP[3], optCP[4], optCP[5], optCP[6], optCP[7],
                  txtDrainage, txtIDrainage, txtOfftake, txtReservoir});
  ShowControlPointFields();
}

void frmProfile::DropControlPointPanel() {
  if (sspControlPoint->isHidden()) return;
  sspControlPoint->hide();
  msgProfile->setEnabled(true);
}

void frmProfile::sscOK_Click() { (void)EnterControlPoint(PanelAfterTake::Closes); }

bool frmProfile::EnterControlPoint(PanelAfterTake after) {
  const int kind = SelectedKind();
  const QLineEdit* box = ValueBox(kind);
  const ControlPointCheck check =
      CheckControlPoint(kind, box != nullptr ? box->text().toStdString() : std::string());
  if (check.refusal) {
    host_.platform().messages.Show(*check.refusal);
    FocusForCorrection(ValueBox(kind));
    return false;
  }
  const int row = msgProfile->Row();
  // A text the cell holds already, its padding aside, is no edit of the row; another goes on
  // the user's word about valve edits, and a No leaves the row as it was.
  const ControlPointWrite before = RowControlPoint();
  const bool kindChanges = before.kindText != check.write.kindText;
  const bool valueChanges = before.valueText != check.write.valueText;
  const bool goes = (!kindChanges && !valueChanges) || host_.DiscardResults();
  const bool closes = after == PanelAfterTake::Closes;
  if (closes) {
    sspControlPoint->hide();
    msgProfile->setEnabled(true);
  }
  if (goes && kindChanges) {
    msgProfile->SetTextMatrix(row, 5, QString::fromStdString(check.write.kindText));
  }
  if (goes && valueChanges) {
    msgProfile->SetTextMatrix(row, 6, QString::fromStdString(check.write.valueText));
  }
  if (closes) msgProfile->setFocus(Qt::OtherFocusReason);
  return true;
}

bool frmProfile::TakeControlPointEntry(PanelAfterTake after) {
  if (sspControlPoint->isHidden() || EnterControlPoint(after)) return true;
  // The refused entry is where the user can see and correct it, its box taking what is typed
  // next.
  if (!IsShown()) host_.ShowAtTopLeft(ProjectWindow::Profile);
  FocusForCorrection(ValueBox(SelectedKind()));
  return false;
}

}  // namespace qkiro
