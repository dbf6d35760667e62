// The control-point panel of the profile window: the kind of the current row and its value.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/fill_apply.h"
#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmprofile.h"
#include "app/entry/option_button.h"
#include "core/entry/control_point_entry.h"
#include "core/entry/key_filters.h"
#include "core/model/profile_grid.h"
#include "core/text/fixed_text.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

QRect Twips(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  if (name != nullptr) label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(place);
  label->setWordWrap(true);
  return label;
}

}  // namespace

void frmProfile::CreateControlPointPanel() {
  sspControlPoint = new QFrame(this);
  sspControlPoint->setObjectName(QStringLiteral("sspControlPoint"));
  sspControlPoint->setFrameShape(QFrame::Panel);
  sspControlPoint->setFrameShadow(QFrame::Raised);
  sspControlPoint->setLineWidth(2);
  sspControlPoint->setAutoFillBackground(true);
  sspControlPoint->setGeometry(Twips(5280, 240, ControlPointPanelNarrow, 3615));
  sspControlPoint->hide();

  Label(sspControlPoint, nullptr, QStringLiteral("Select the control point"),
        Twips(120, 120, 1080, 400));
  sscOK = new QPushButton(QStringLiteral("OK"), sspControlPoint);
  sscOK->setObjectName(QStringLiteral("sscOK"));
  sscOK->setToolTip(QStringLiteral("OK"));
  sscOK->setGeometry(Twips(1200, 80, 495, 375));

  struct Option {
    const char* caption;
    const char* hint;
    int top;
  };
  static const Option kOptions[] = {
      {" Nothing", "No control point", 660},
      {" Drainage", "Drainage valve", 977},
      {" Isolating", "Isolating valve", 1294},
      {" Isolating +  drainage", "Isolating and drainage valve", 1611},
      {" Non-return", "Non-return valve", 2048},
      {" Supply /      demand", "Off-take point", 2365},
      {" Reservoir", "Reservoir", 2802},
      {" Pumpstation", "Pumpstation", 3120},
  };
  for (int kind = 0; kind < 8; ++kind) {
    const Option& option = kOptions[kind];
    auto* button = new OptionButton(QString::fromUtf8(option.caption), sspControlPoint);
    button->setObjectName(ControlName("optCP", kind));
    button->setToolTip(QString::fromUtf8(option.hint));
    const bool twoLines = kind == 3 || kind == 5;
    button->setGeometry(Twips(180, option.top, 1500, twoLines ? 375 : 255));
    optCP[static_cast<std::size_t>(kind)] = button;
    connect(button, &QRadioButton::toggled, this, [this, kind](bool on) {
      if (on) optCP_Click(kind);
    });
  }
  Line2 = new QFrame(sspControlPoint);
  Line2->setObjectName(QStringLiteral("Line2"));
  Line2->setFrameShape(QFrame::VLine);
  Line2->setFrameShadow(QFrame::Sunken);
  Line2->setGeometry(TwipsToPixels(1740) - 1, TwipsToPixels(60), 3, TwipsToPixels(3540 - 60));
  linCP = new QFrame(sspControlPoint);
  linCP->setObjectName(QStringLiteral("linCP"));
  linCP->setFrameShape(QFrame::HLine);
  linCP->setFrameShadow(QFrame::Sunken);

  Label(sspControlPoint, nullptr, QStringLiteral("Enter the control point description"),
        Twips(1800, 120, 1800, 400));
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
    headings[g] = Label(sspControlPoint, group.headingName, QString::fromUtf8(group.heading),
                        Twips(1800, group.headingTop, 1800, 420));
    boxes[g] = new QLineEdit(sspControlPoint);
    boxes[g]->setObjectName(QString::fromUtf8(group.boxName));
    boxes[g]->setToolTip(QString::fromUtf8(group.hint));
    boxes[g]->setGeometry(Twips(1800, group.boxTop, 975, 375));
    units[g] =
        Label(sspControlPoint, group.unitName, QString(), Twips(2820, group.boxTop + 60, 700, 255));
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

  FilterTypedKeys(*txtDrainage, NumericBoxTakes);
  FilterTypedKeys(*txtIDrainage, NumericBoxTakes);
  FilterTypedKeys(*txtReservoir, NumericBoxTakes);
  FilterTypedKeys(*txtOfftake, SupplyDemandBoxTakes);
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
  linCP->setGeometry(TwipsToPixels(60), TwipsToPixels(540) - 1, TwipsToPixels(ruleEnd - 60), 3);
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

void frmProfile::optCP_Click(int /*index*/) { ShowControlPointFields(); }

void frmProfile::OpenControlPointPanel() {
  CloseCellEditor();
  msgProfile->setEnabled(false);
  sspControlPoint->show();
  sspControlPoint->raise();
  const int row = msgProfile->Row();
  if (const auto kind = MatchControlKind(msgProfile->TextMatrix(row, 5).toStdString())) {
    optCP[static_cast<std::size_t>(*kind)]->setChecked(true);
    if (QLineEdit* box = ValueBox(*kind)) {
      box->setText(
          QString::fromStdString(text::Trim(msgProfile->TextMatrix(row, 6).toStdString())));
    }
  }
  ShowControlPointFields();
  optCP[static_cast<std::size_t>(SelectedKind())]->setFocus(Qt::OtherFocusReason);
}

void frmProfile::DropControlPointPanel() {
  if (sspControlPoint->isHidden()) return;
  sspControlPoint->hide();
  msgProfile->setEnabled(true);
}

void frmProfile::sscOK_Click() {
  const int kind = SelectedKind();
  const QLineEdit* box = ValueBox(kind);
  const ControlPointCheck check =
      CheckControlPoint(kind, box != nullptr ? box->text().toStdString() : std::string());
  if (check.refusal) {
    host_.platform().messages.Show(*check.refusal);
    return;
  }
  sspControlPoint->hide();
  msgProfile->setEnabled(true);
  const int row = msgProfile->Row();
  msgProfile->SetTextMatrix(row, 5, QString::fromStdString(check.write.kindText));
  msgProfile->SetTextMatrix(row, 6, QString::fromStdString(check.write.valueText));
  msgProfile->setFocus(Qt::OtherFocusReason);
}

}  // namespace qkiro
