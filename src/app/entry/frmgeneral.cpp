#include "app/entry/frmgeneral.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/common/fill_apply.h"
#include "app/common/list_box.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmprofile.h"
#include "app/entry/window_font.h"
#include "app/pictures/picture_catalogue.h"
#include "core/entry/general_rules.h"
#include "core/entry/typical_values.h"
#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "core/text/numeric_keys.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

const QColor kNavy(0, 0, 128);
// The frames under the flow and the pipe characteristics.
constexpr QRect kLowerLeftFrame(6, 292, 290, 152);
constexpr QRect kLowerRightFrame(302, 292, 280, 152);

QLabel* Caption(QWidget* parent, const QString& text, const QRect& place, bool wrap = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setWordWrap(wrap);
  return label;
}

template <typename Control>
Control* Named(Control* control, const char* name, const QString& hint = QString()) {
  control->setObjectName(QString::fromUtf8(name));
  if (!hint.isEmpty()) control->setToolTip(hint);
  return control;
}

QLineEdit* Box(QWidget* parent, const char* name, const QString& hint, const QRect& place) {
  auto* box = Named(new QLineEdit(parent), name, hint);
  box->setGeometry(place);
  return box;
}

ListBox* List(QWidget* parent, const char* name, const QString& hint, const QRect& place) {
  auto* list = Named(new ListBox(parent), name, hint);
  list->setGeometry(place);
  return list;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    const QRect& place) {
  auto* button = Named(new QPushButton(caption, parent), name, hint);
  button->setGeometry(place);
  return button;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

QFrame* Panel(QWidget* parent, const char* name, const QRect& place) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  panel->setGeometry(place);
  panel->hide();
  return panel;
}

// Focus changes that are no real leaving of the box: a pop-up menu or list opening, another
// program taking the focus.
bool LeavesTheBox(const QFocusEvent& event) {
  return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason &&
         event.reason() != Qt::MenuBarFocusReason;
}

}  // namespace

frmGeneral::frmGeneral(QMdiArea& area, EntryHost& host)
    : ProjectForm(area, QStringLiteral("frmGeneral"), QStringLiteral("  GENERAL DATA"), 8970, 7110),
      host_(host) {
  setFont(DataWindowFont());
  refusalTimer_.setSingleShot(true);
  connect(&refusalTimer_, &QTimer::timeout, this, &frmGeneral::ShowPendingRefusal);

  CreateHeading();
  CreateFlowFrame();
  CreatePipeFrame();
  CreateCriteriaFrame();
  CreateNavigation();
  CreateNotePanel();
  CreateTypicalPanels();
  FillUnitLists();
  WireEdits();
  WireHints();
}

void frmGeneral::CreateHeading() {
  Caption(this, QStringLiteral("File name :"), QRect(8, 8, 62, 16));
  lblFileName = Named(new QLabel(this), "lblFileName");
  lblFileName->setGeometry(72, 8, 476, 16);
  SetTextColour(lblFileName, kNavy);
  sscHelp = Named(new QToolButton(this), "sscHelp", QStringLiteral("Help"));
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscHelp->setIconSize(QSize(18, 18));
  sscHelp->setGeometry(556, 4, 26, 26);

  Caption(this, QStringLiteral("Project name"), QRect(8, 32, 90, 20));
  txtProject =
      Box(this, "txtProject", QStringLiteral("Enter the project name"), QRect(100, 31, 330, 21));
  Caption(this, QStringLiteral("Designer"), QRect(8, 56, 90, 20));
  txtDesigner = Box(this, "txtDesigner", QStringLiteral("Enter the designer's name"),
                    QRect(100, 55, 210, 21));
  Caption(this, QStringLiteral("Date"), QRect(326, 56, 32, 20));
  dtpDate = Named(new QDateEdit(this), "dtpDate", QStringLiteral("Enter/select the date"));
  dtpDate->setCalendarPopup(true);
  dtpDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  dtpDate->setGeometry(360, 55, 110, 21);
  Caption(this, QStringLiteral("Description"), QRect(8, 80, 90, 20));
  txtDescription = Named(new QPlainTextEdit(this), "txtDescription",
                         QStringLiteral("Enter a description of the project"));
  txtDescription->setGeometry(100, 79, 480, 40);
}

void frmGeneral::CreateFlowFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Flow characteristics"), this);
  frame->setGeometry(6, 126, 290, 160);
  Caption(frame, QStringLiteral("Fluid type"), QRect(8, 22, 130, 21));
  comFluidType =
      List(frame, "comFluidType", QStringLiteral("Select the fluid type"), QRect(140, 22, 142, 22));
  Caption(frame, QStringLiteral("Operating flow rate"), QRect(8, 49, 130, 21));
  txtFlowrate = Box(frame, "txtFlowrate", QStringLiteral("Enter the operating flowrate"),
                    QRect(140, 49, 56, 21));
  comFlowrate = List(frame, "comFlowrate", QStringLiteral("Select the operating flowrate units"),
                     QRect(200, 49, 82, 22));
  Caption(frame, QStringLiteral("Filling velocity"), QRect(8, 76, 130, 21));
  txtFillrate = Box(frame, "txtFillrate", QStringLiteral("Enter the filling velocity"),
                    QRect(140, 76, 56, 21));
  comFillrate = List(frame, "comFillrate", QStringLiteral("Select the filling velocity units"),
                     QRect(200, 76, 82, 22));
  Caption(frame, QStringLiteral("Temperature"), QRect(8, 103, 130, 21));
  txtTemperature = Box(frame, "txtTemperature", QStringLiteral("Enter the average temperature"),
                       QRect(140, 103, 56, 21));
  comTemperatureUnit =
      List(frame, "comTemperatureUnit", QStringLiteral("Select the temperature units"),
           QRect(200, 103, 82, 22));
  Caption(frame, QStringLiteral("Elevation to calculate the vacuum pressure"),
          QRect(8, 126, 130, 30), true);
  txtElevation = Box(frame, "txtElevation",
                     QStringLiteral("Enter the elevation with which to calculate the vacuum "
                                    "pressure"),
                     QRect(140, 130, 56, 21));
  comElevationUnits = List(frame, "comElevationUnits", QStringLiteral("Select the elevation units"),
                           QRect(200, 130, 82, 22));
}

void frmGeneral::CreatePipeFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Pipe characteristics"), this);
  frame->setGeometry(302, 126, 280, 160);
  Caption(frame, QStringLiteral("Pipe material"), QRect(8, 22, 110, 21));
  comPipeMaterial = List(frame, "comPipeMaterial", QStringLiteral("Select the pipe material"),
                         QRect(120, 22, 150, 22));
  Caption(frame, QStringLiteral("Estimated pipe rupture (as a % of pipe area)"),
          QRect(8, 56, 150, 34), true);
  vscRupture = Named(new QScrollBar(Qt::Vertical, frame), "vscRupture");
  vscRupture->setRange(0, 100);
  vscRupture->setSingleStep(5);
  vscRupture->setPageStep(10);
  vscRupture->setGeometry(166, 50, 17, 46);
  lblRupture = Named(new QLabel(frame), "lblRupture",
                     QStringLiteral("Scroll to the estimated pipe rupture size"));
  lblRupture->setGeometry(190, 63, 50, 20);
  Caption(frame, QStringLiteral("Absolute pipe roughness (ks)"), QRect(8, 110, 110, 34), true);
  txtKValue =
      Box(frame, "txtKValue", QStringLiteral("Enter the pipe roughness"), QRect(120, 116, 64, 21));
  comKValueUnit = List(frame, "comKValueUnit", QStringLiteral("Select the pipe roughness units"),
                       QRect(190, 116, 80, 22));
}

// The criteria frame and the navigation frame share the columns of the two frames above them,
// so that the typical-value panels over the right column leave the criteria usable.
void frmGeneral::CreateCriteriaFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Air valve selection criteria"), this);
  frame->setObjectName(QStringLiteral("fraCriteria"));
  frame->setGeometry(kLowerLeftFrame);
  Caption(frame, QStringLiteral("Allowable negative differential pressure"), QRect(8, 18, 128, 28),
          true);
  txtDPressure =
      Box(frame, "txtDPressure", QStringLiteral("Enter the allowable differential pressure"),
          QRect(140, 22, 56, 21));
  comDPressure =
      List(frame, "comDPressure", QStringLiteral("Select the differential pressure units"),
           QRect(200, 22, 82, 22));
  Caption(frame,
          QStringLiteral("The spacing between valves releasing air under operating pressures is "
                         "set at"),
          QRect(8, 48, 128, 54), true);
  txtReleaseDistance =
      Box(frame, "txtReleaseDistance",
          QStringLiteral("Enter the default spacing between air valves"), QRect(140, 63, 56, 21));
  comReleaseDistanceUnit =
      List(frame, "comReleaseDistanceUnit", QStringLiteral("Select the spacing distance units"),
           QRect(200, 63, 82, 22));
  Caption(frame, QStringLiteral("Valve pressure class"), QRect(8, 102, 128, 21));
  comValveClass = List(frame, "comValveClass",
                       QStringLiteral("Select whether the valve class should be calculated or the "
                                      "selected"),
                       QRect(140, 102, 142, 22));
  Caption(frame, QStringLiteral("Standardize the valve size"), QRect(8, 126, 132, 21));
  comStandarized = List(frame, "comStandarized",
                        QStringLiteral("Select whether the valve size should be standarized"),
                        QRect(140, 126, 142, 22));
}

void frmGeneral::CreateNavigation() {
  auto* frame = new QGroupBox(this);
  frame->setGeometry(kLowerRightFrame);
  sscProfile = Button(frame, "sscProfile", QStringLiteral("&Profile Data"),
                      QStringLiteral("Go to Profile Data Screen"), QRect(70, 14, 140, 34));
  sscEconomic = Button(frame, "sscEconomic", QStringLiteral("&Economic Data"),
                       QStringLiteral("Go to Economic Data Screen"), QRect(70, 58, 140, 34));
  sscResults = Button(frame, "sscResults", QStringLiteral("&Results"),
                      QStringLiteral("Go to Results Screen"), QRect(70, 102, 140, 34));
}

void frmGeneral::CreateNotePanel() {
  sspADP = Panel(this, "sspADP", kLowerLeftFrame);
  auto* note = Caption(sspADP, QStringLiteral("Note:"), QRect(8, 5, 34, 16));
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  Caption(sspADP, QStringLiteral("Allowable negative differential pressure"), QRect(42, 5, 244, 16))
      ->setFont(bold);
  // The note's texts in a smaller face, to fit the frame it covers.
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  Caption(sspADP,
          QStringLiteral("Choked orifice conditions commence at approximately 0.35 bar     (5.076 "
                         "psi) differential pressure under vacuum conditions."),
          QRect(8, 21, 274, 40), true)
      ->setFont(small);
  Caption(sspADP,
          QStringLiteral("It is therefore imperative to ensure that the air valves are correctly "
                         "sized for vacuum conditions, taking the limitations of the air valve, "
                         "pipeline seals and pipeline material into account."),
          QRect(8, 62, 274, 40), true)
      ->setFont(small);
  Caption(sspADP,
          QStringLiteral("The maximum allowable negative differential pressure is set at 0.35 bar "
                         "(5.076 psi)"),
          QRect(8, 106, 200, 40), true)
      ->setFont(small);
  sscOK =
      Button(sspADP, "sscOK", QStringLiteral("&OK"), QStringLiteral("OK"), QRect(214, 113, 68, 26));
}

void frmGeneral::CreateTypicalPanels() {
  // Over the pipe characteristics and the navigation buttons.
  const QRect place(302, 126, 280, kLowerRightFrame.bottom() + 1 - 126);
  auto build = [&](const char* name, std::string_view title, std::string_view question,
                   const char* namesArray, std::array<QLabel*, 11>& names, const char* valuesArray,
                   std::array<QLabel*, 11>& values) {
    QFrame* panel = Panel(this, name, place);
    auto* heading = Caption(panel, QString::fromUtf8(title.data(), static_cast<int>(title.size())),
                            QRect(10, 6, 260, 18));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    const auto& table = TypicalPipeValueTable();
    for (int k = 0; k < PipeMaterialCount; ++k) {
      const TypicalPipeValues& row = table[static_cast<std::size_t>(k)];
      const int y = 28 + 20 * k;
      names[static_cast<std::size_t>(k)] =
          Named(new QLabel(
                    QString::fromUtf8(row.panelName.data(), static_cast<int>(row.panelName.size())),
                    panel),
                "");
      names[static_cast<std::size_t>(k)]->setObjectName(ControlName(namesArray, k));
      names[static_cast<std::size_t>(k)]->setGeometry(24, y, 120, 18);
      values[static_cast<std::size_t>(k)] = new QLabel(panel);
      values[static_cast<std::size_t>(k)]->setObjectName(ControlName(valuesArray, k));
      values[static_cast<std::size_t>(k)]->setGeometry(160, y, 90, 18);
    }
    Caption(panel, QString::fromUtf8(question.data(), static_cast<int>(question.size())),
            QRect(10, 250, 260, 30), true);
    return panel;
  };
  sspRupture = build("sspRupture", RupturePanelTitle, RupturePanelQuestion, "lblTypicalRupture",
                     lblTypicalRupture, "lblTRPercentage", lblTRPercentage);
  for (int k = 0; k < PipeMaterialCount; ++k) {
    const std::string_view shown =
        TypicalPipeValueTable()[static_cast<std::size_t>(k)].ruptureShown;
    lblTRPercentage[static_cast<std::size_t>(k)]->setText(
        QString::fromUtf8(shown.data(), static_cast<int>(shown.size())));
  }
  sscYes = Button(sspRupture, "sscYes", QStringLiteral("&Yes"),
                  QStringLiteral("Use the typical rupture rate"), QRect(60, 280, 70, 26));
  sscNo = Button(sspRupture, "sscNo", QStringLiteral("&No"),
                 QStringLiteral("Don't use the typical rupture rate"), QRect(150, 280, 70, 26));
  sspKValue = build("sspKValue", RoughnessPanelTitle, RoughnessPanelQuestion, "lblTypicalKValue",
                    lblTypicalKValue, "lblk", lblk);
  sscYesK = Button(sspKValue, "sscYesK", QStringLiteral("&Yes"),
                   QStringLiteral("Use the typical rupture rate"), QRect(60, 280, 70, 26));
  sscNoK = Button(sspKValue, "sscNoK", QStringLiteral("&No"),
                  QStringLiteral("Don't use the typical rupture rate"), QRect(150, 280, 70, 26));
  MarkRow(lblTypicalRupture, lblTRPercentage, -1);
  MarkRow(lblTypicalKValue, lblk, -1);
}

void frmGeneral::FillUnitLists() {
  comFluidType->SetItems(FluidTypeItems());
  comFlowrate->SetItems(FlowUnits().Texts());
  comFillrate->SetItems(VelocityUnits().Texts());
  comKValueUnit->SetItems(SmallLengthUnits().Texts());
  comDPressure->SetItems(PressureUnits().Texts());
  comReleaseDistanceUnit->SetItems(GeneralLengthUnits().Texts());
  comTemperatureUnit->SetItems(TemperatureUnits().Texts());
  comElevationUnits->SetItems(GeneralLengthUnits().Texts());
  comPipeMaterial->SetItems(PipeMaterialItems());
}

void frmGeneral::WireEdits() {
  for (QLineEdit* box : {txtFlowrate, txtFillrate, txtTemperature, txtElevation, txtKValue,
                         txtDPressure, txtReleaseDistance}) {
    FilterTypedKeys(*box, NumericBoxTakes);
  }
  for (QLineEdit* box : {txtProject, txtDesigner, txtFlowrate, txtFillrate, txtTemperature,
                         txtElevation, txtKValue, txtDPressure, txtReleaseDistance}) {
    connect(box, &QLineEdit::textChanged, this, &frmGeneral::Invalidate);
  }
  connect(txtDescription, &QPlainTextEdit::textChanged, this, &frmGeneral::Invalidate);
  connect(dtpDate, &QDateEdit::dateChanged, this, &frmGeneral::Invalidate);
  for (ListBox* list :
       {comFluidType, comFlowrate, comFillrate, comTemperatureUnit, comElevationUnits,
        comKValueUnit, comReleaseDistanceUnit, comValveClass, comStandarized}) {
    connect(list, &ListBox::Click, this, &frmGeneral::Invalidate);
  }
  connect(comDPressure, &ListBox::Click, this, &frmGeneral::comDPressure_Click);
  connect(comPipeMaterial, &ListBox::Click, this, &frmGeneral::comPipeMaterial_Click);
  connect(vscRupture, &QScrollBar::valueChanged, this, &frmGeneral::vscRupture_Change);

  for (QWidget* control : {static_cast<QWidget*>(txtDPressure), static_cast<QWidget*>(comFluidType),
                           static_cast<QWidget*>(txtFillrate)}) {
    control->installEventFilter(this);
  }

  connect(sscProfile, &QPushButton::clicked, this, &frmGeneral::sscProfile_Click);
  connect(sscEconomic, &QPushButton::clicked, this, &frmGeneral::sscEconomic_Click);
  connect(sscResults, &QPushButton::clicked, this, &frmGeneral::sscResults_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmGeneral::sscHelp_Click);
  connect(sscOK, &QPushButton::clicked, this, &frmGeneral::sscOK_Click);
  connect(sscYes, &QPushButton::clicked, this, &frmGeneral::sscYes_Click);
  connect(sscNo, &QPushButton::clicked, this, &frmGeneral::sscNo_Click);
  connect(sscYesK, &QPushButton::clicked, this, &frmGeneral::sscYesK_Click);
  connect(sscNoK, &QPushButton::clicked, this, &frmGeneral::sscNoK_Click);
}

void frmGeneral::WireHints() {
  for (QWidget* control :
       std::initializer_list<QWidget*>{txtProject,         txtDesigner,
                                       txtDescription,     dtpDate,
                                       comFluidType,       txtFlowrate,
                                       comFlowrate,        txtFillrate,
                                       comFillrate,        comPipeMaterial,
                                       txtKValue,          comKValueUnit,
                                       txtDPressure,       comDPressure,
                                       txtReleaseDistance, comReleaseDistanceUnit,
                                       txtElevation,       comElevationUnits,
                                       txtTemperature,     comTemperatureUnit,
                                       comValveClass,      comStandarized,
                                       sscProfile,         sscEconomic,
                                       sscResults,         sscHelp}) {
    host_.HintOnFocus(*control);
  }
  host_.HintOnFocus(*vscRupture, lblRupture);
  host_.HintOnPointer(*lblRupture);
  host_.HintOnBackground(*this, QStringLiteral("Enter the project General Data"));
}

GeneralFormData frmGeneral::Snapshot() const {
  GeneralFormData g;
  g.txtProject = txtProject->text().toStdString();
  g.txtDesigner = txtDesigner->text().toStdString();
  g.txtDescription = txtDescription->toPlainText().toStdString();
  g.txtKValue = txtKValue->text().toStdString();
  g.txtFlowrate = txtFlowrate->text().toStdString();
  g.txtFillrate = txtFillrate->text().toStdString();
  g.txtDPressure = txtDPressure->text().toStdString();
  g.txtReleaseDistance = txtReleaseDistance->text().toStdString();
  g.txtTemperature = txtTemperature->text().toStdString();
  g.txtElevation = txtElevation->text().toStdString();
  const QDate date = dtpDate->date();
  g.dtpDate = text::Date{date.year(), date.month(), date.day()};
  g.comFluidType = comFluidType->currentIndex();
  g.comPipeMaterial = comPipeMaterial->currentIndex();
  g.comKValueUnit = comKValueUnit->currentIndex();
  g.comFlowrate = comFlowrate->currentIndex();
  g.comFillrate = comFillrate->currentIndex();
  g.comDPressure = comDPressure->currentIndex();
  g.comReleaseDistanceUnit = comReleaseDistanceUnit->currentIndex();
  g.comTemperatureUnit = comTemperatureUnit->currentIndex();
  g.comElevationUnits = comElevationUnits->currentIndex();
  g.comValveClass = comValveClass->currentIndex();
  g.comStandarized = comStandarized->currentIndex();
  g.vscRupture = vscRupture->value();
  return g;
}

bool frmGeneral::ApplyControlStep(const FillStep& step) { return ApplyStepToControl(*this, step); }

void frmGeneral::Invalidate() { host_.InvalidateResults(); }

bool frmGeneral::eventFilter(QObject* watched, QEvent* event) {
  // A window being hidden takes the focus away without the user leaving the box.
  if (event->type() == QEvent::FocusOut && !refocusing_ && !pending_ && isVisible() &&
      LeavesTheBox(*static_cast<QFocusEvent*>(event))) {
    if (watched == txtDPressure) {
      txtDPressure_LostFocus();
    } else if (watched == comFluidType) {
      comFluidType_LostFocus();
    } else if (watched == txtFillrate) {
      txtFillrate_Validate();
    }
  }
  return ProjectForm::eventFilter(watched, event);
}

void frmGeneral::mousePressEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint()) == nullptr) {
    Form_MouseDown(event->button(), event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);
}

void frmGeneral::Form_MouseDown(Qt::MouseButton button, const QPoint& screenPosition) {
  if (button == Qt::RightButton) host_.PopUpFileMenu(screenPosition);
}

void frmGeneral::ApplyPressureCap() {
  const std::optional<std::string> capped = qkiro::CapDifferentialPressure(
      txtDPressure->text().toStdString(), comDPressure->currentIndex());
  if (!capped) return;
  txtDPressure->setText(QString::fromStdString(*capped));
  sspADP->show();
  sspADP->raise();
}

void frmGeneral::comDPressure_Click() {
  ApplyPressureCap();
  Invalidate();
}

void frmGeneral::txtDPressure_LostFocus() {
  if (txtDPressure->text().isEmpty()) {
    Refuse(EmptyDifferentialPressureNotice(), txtDPressure);
    return;
  }
  ApplyPressureCap();
}

void frmGeneral::comFluidType_LostFocus() {
  ProjectState& state = host_.state();
  const FluidFocusOut out =
      FluidTypeLostFocus(comFluidType->currentIndex(), state.FluidType, state.USUnits);
  if (out.rebuildLists) {
    comValveClass->SetItems(out.valveClasses);
    comValveClass->SetListIndex(0);
    comStandarized->SetItems(out.standardSizes);
    comStandarized->SetListIndex(0);
  }
  state.FluidType = out.FluidType;
  host_.Profile().SetProfilePictures();
}

void frmGeneral::txtFillrate_Validate() {
  if (FillingVelocityAccepted(txtFillrate->text().toStdString())) return;
  Refuse(ValueRequiredNotice(), txtFillrate);
}

void frmGeneral::Refuse(const Notice& notice, QWidget* box) {
  if (pending_) return;
  pending_ = Refusal{notice, box};
  refusalTimer_.start(0);
}

void frmGeneral::ShowPendingRefusal() {
  refusalTimer_.stop();
  if (!pending_) return;
  // The click that moved the focus ends first, so that the message box does not swallow it.
  if (QApplication::mouseButtons() != Qt::NoButton) {
    refusalTimer_.start(20);
    return;
  }
  const Refusal refusal = *pending_;
  refocusing_ = true;
  host_.platform().messages.Show(refusal.notice);
  if (refusal.box && isVisible()) refusal.box->setFocus(Qt::OtherFocusReason);
  pending_.reset();
  // Focus changes that the message box and the refocus cause are no leaving of a box.
  QTimer::singleShot(0, this, [this] { refocusing_ = false; });
}

void frmGeneral::vscRupture_Change() {
  Invalidate();
  lblRupture->setText(QString::fromStdString(RuptureCaption(vscRupture->value())));
}

void frmGeneral::sscProfile_Click() {
  host_.ShowAtTopLeft(ProjectWindow::Profile);
  host_.Hide(ProjectWindow::General);
}

void frmGeneral::sscEconomic_Click() {
  host_.ShowAtTopLeft(ProjectWindow::Economic);
  host_.Hide(ProjectWindow::General);
}

void frmGeneral::sscResults_Click() { host_.ShowResultsOrAnalysis(); }

void frmGeneral::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kGeneralData); }

void frmGeneral::sscOK_Click() { sspADP->hide(); }

}  // namespace qkiro
