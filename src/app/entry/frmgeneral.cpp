/*
 * Builds the general-data window control by control, passes its inputs on as one snapshot and
 * reacts to their edits. Edits go through InputChanged, and ChangeMayGo lets the host decide
 * whether results may be dropped for them; handlers with further effects go on only if the change
 * stands. Two boxes are also checked when the user leaves them: a failed check is kept in
 * pending_, and a timer shows its message once the event has ended. Three panels lie hidden over
 * the frames until a note or a question needs them.
 */
#include "app/entry/frmgeneral.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/common/command_button.h"
#include "app/common/correction_focus.h"
#include "app/common/covering_panel.h"
#include "app/common/file_text_box.h"
#include "app/common/fill_apply.h"
#include "app/common/focus_mark.h"
#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/common/list_box.h"
#include "app/common/path_label.h"
#include "app/common/text_room.h"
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
#include "platform/user_place.h"

namespace qkiro {
namespace {

// A place within the window in twips.
struct TwipsPlace {
  // Brace lists depend on this order, which is also the order in which Frame and Panel take their
  // place.
  int left, top, width, height;
};

// The frames under the flow and the pipe characteristics.
constexpr TwipsPlace kLowerLeftFrame{90, 4380, 4350, 2280};
// Both lower frames share top and height and end at 6660. The left one ends at 4440, which leaves
// a gap of 90 before this one.
constexpr TwipsPlace kLowerRightFrame{4530, 4380, 4200, 2280};

}  // namespace

frmGeneral::frmGeneral(QMdiArea& area, EntryHost& host)
    : ProjectForm(area, QStringLiteral("frmGeneral"), QStringLiteral("  GENERAL DATA"), 8970, 7110),
      host_(host) {
  // Set before any control is created, because CreateNotePanel derives its smaller face from
  // font().
  setFont(DataWindowFont());
  // One start gives one call. ShowPendingRefusal starts the timer again itself when it has to wait
  // longer.
  refusalTimer_.setSingleShot(true);
  connect(&refusalTimer_, &QTimer::timeout, this, &frmGeneral::ShowPendingRefusal);

  // The order matters. The panels come after the frames because Qt stacks a later child above its
  // earlier siblings, and they must cover those frames. The lists are filled before WireEdits, so
  // whatever the filling emits reaches no handler of this window. The wiring comes last, since it
  // dereferences the controls.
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
  Label(this, QStringLiteral("File name :"), 120, 120, 930, 240);
  lblFileName = Coloured(Named(Placed(new PathLabel(this), 1080, 120, 7140, 240), "lblFileName"),
                         draw::DarkBlue);
  sscHelp = Control(new QToolButton(this), "sscHelp", QStringLiteral("Help"), 8340, 60, 390, 390);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);
  sscHelp->setIconSize(QSize(18, 18));

  Label(this, QStringLiteral("Project name"), 120, 480, 1350, 300);
  txtProject =
      TextBox(this, "txtProject", QStringLiteral("Enter the project name"), 1500, 465, 4950, 315);
  Label(this, QStringLiteral("Designer"), 120, 840, 1350, 300);
  txtDesigner = TextBox(this, "txtDesigner", QStringLiteral("Enter the designer's name"), 1500, 825,
                        3150, 315);
  Label(this, QStringLiteral("Date"), 4890, 840, 480, 300);
  // Its pop-up and format set before it is placed, for its edit field to follow the place.
  auto* date = new DateBox(this);
  dtpDate = Control(date, "dtpDate", QStringLiteral("Enter/select the date"), 5400, 825, 1650, 315);
  Label(this, QStringLiteral("Description"), 120, 1200, 1350, 300);
  txtDescription =
      MultiLineBox(this, "txtDescription", QStringLiteral("Enter a description of the project"),
                   1500, 1185, 7200, 600);
  // Each box takes what its field of the file keeps.
  KeepFileText(*txtProject, ProjectNameWidth, host_.refusedKeys());
  KeepFileText(*txtDesigner, DesignerWidth, host_.refusedKeys());
  KeepFileText(*txtDescription, DescriptionWidth, host_.refusedKeys());
}

void frmGeneral::CreateFlowFrame() {
  auto* frame = Frame(this, "", QStringLiteral("Flow characteristics"), 90, 1890, 4350, 2400);
  // Positions count from the frame, which is the parent. The rows are 405 apart: 330, 735, 1140,
  // 1545 and 1950; only the last label starts higher, at 1890, to have room for two lines. A text
  // box ends at 2100 + 840 = 2940, 60 before its unit list.
  Label(frame, QStringLiteral("Fluid type"), 120, 330, 1950, 315);
  comFluidType =
      List(frame, "comFluidType", QStringLiteral("Select the fluid type"), 2100, 330, 2130, 330);
  Label(frame, QStringLiteral("Operating flow rate"), 120, 735, 1950, 315);
  txtFlowrate = TextBox(frame, "txtFlowrate", QStringLiteral("Enter the operating flowrate"), 2100,
                        735, 840, 315);
  comFlowrate = List(frame, "comFlowrate", QStringLiteral("Select the operating flowrate units"),
                     3000, 735, 1230, 330);
  Label(frame, QStringLiteral("Filling velocity"), 120, 1140, 1950, 315);
  txtFillrate = TextBox(frame, "txtFillrate", QStringLiteral("Enter the filling velocity"), 2100,
                        1140, 840, 315);
  comFillrate = List(frame, "comFillrate", QStringLiteral("Select the filling velocity units"),
                     3000, 1140, 1230, 330);
  Label(frame, QStringLiteral("Temperature"), 120, 1545, 1950, 315);
  txtTemperature = TextBox(frame, "txtTemperature", QStringLiteral("Enter the average temperature"),
                           2100, 1545, 840, 315);
  comTemperatureUnit = List(frame, "comTemperatureUnit",
                            QStringLiteral("Select the temperature units"), 3000, 1545, 1230, 330);
  WordWrapped(Label(frame, QStringLiteral("Elevation to calculate the vacuum pressure"), 120, 1890,
                    1950, 450));
  txtElevation = TextBox(frame, "txtElevation",
                         QStringLiteral("Enter the elevation with which to calculate the vacuum "
                                        "pressure"),
                         2100, 1950, 840, 315);
  comElevationUnits = List(frame, "comElevationUnits", QStringLiteral("Select the elevation units"),
                           3000, 1950, 1230, 330);
}

void frmGeneral::CreatePipeFrame() {
  auto* frame = Frame(this, "", QStringLiteral("Pipe characteristics"), 4530, 1890, 4200, 2400);
  Label(frame, QStringLiteral("Pipe material"), 120, 330, 1650, 315);
  comPipeMaterial = List(frame, "comPipeMaterial", QStringLiteral("Select the pipe material"), 1800,
                         330, 2250, 330);
  WordWrapped(Label(frame, QStringLiteral("Estimated pipe rupture (as a % of pipe area)"), 120, 840,
                    2250, 510));
  vscRupture =
      Control(new QScrollBar(Qt::Vertical, frame), "vscRupture", QString(), 2490, 750, 255, 690);
  // The value is the percentage itself, so no scaling is needed anywhere. From 20, an arrow step
  // down the bar gives 25 and a page step gives 30.
  vscRupture->setRange(0, 100);
  vscRupture->setSingleStep(5);
  vscRupture->setPageStep(10);
  // Reached by Tab like every other input; the arrow keys then step it.
  vscRupture->setFocusPolicy(Qt::StrongFocus);
  MarkFocus(*vscRupture);
  lblRupture =
      Control(new QLabel(frame), "lblRupture",
              QStringLiteral("Scroll to the estimated pipe rupture size"), 2850, 945, 750, 300);
  WordWrapped(Label(frame, QStringLiteral("Absolute pipe roughness (ks)"), 120, 1650, 1650, 510));
  txtKValue =
      TextBox(frame, "txtKValue", QStringLiteral("Enter the pipe roughness"), 1800, 1740, 960, 315);
  comKValueUnit = List(frame, "comKValueUnit", QStringLiteral("Select the pipe roughness units"),
                       2850, 1740, 1200, 330);
}

// The criteria frame and the navigation frame share the columns of the two frames above them,
// so that the typical-value panels over the right column leave the criteria usable.
void frmGeneral::CreateCriteriaFrame() {
  const TwipsPlace& place = kLowerLeftFrame;
  auto* frame = Frame(this, "fraCriteria", QStringLiteral("Air valve selection criteria"),
                      place.left, place.top, place.width, place.height);
  WordWrapped(Label(frame, QStringLiteral("Allowable negative differential pressure"), 120, 270,
                    1920, 420));
  txtDPressure =
      TextBox(frame, "txtDPressure", QStringLiteral("Enter the allowable differential pressure"),
              2100, 330, 840, 315);
  comDPressure =
      List(frame, "comDPressure", QStringLiteral("Select the differential pressure units"), 3000,
           330, 1230, 330);
  WordWrapped(Label(frame,
                    QStringLiteral("The spacing between valves releasing air under operating "
                                   "pressures is set at"),
                    120, 720, 1920, 810));
  txtReleaseDistance =
      TextBox(frame, "txtReleaseDistance",
              QStringLiteral("Enter the default spacing between air valves"), 2100, 945, 840, 315);
  comReleaseDistanceUnit =
      List(frame, "comReleaseDistanceUnit", QStringLiteral("Select the spacing distance units"),
           3000, 945, 1230, 330);
  Label(frame, QStringLiteral("Valve pressure class"), 120, 1530, 1920, 315);
  comValveClass = List(frame, "comValveClass",
                       QStringLiteral("Select whether the valve class should be calculated or the "
                                      "selected"),
                       2100, 1530, 2130, 330);
  Label(frame, QStringLiteral("Standardize the valve size"), 120, 1890, 1980, 315);
  comStandarized = List(frame, "comStandarized",
                        QStringLiteral("Select whether the valve size should be standarized"), 2100,
                        1890, 2130, 330);
}

void frmGeneral::CreateNavigation() {
  const TwipsPlace& place = kLowerRightFrame;
  auto* frame = Frame(this, "", QString(), place.left, place.top, place.width, place.height);
  sscProfile = Button(frame, "sscProfile", QStringLiteral("&Profile Data"),
                      QStringLiteral("Go to Profile Data Screen"), 1050, 210, 2100, 510);
  sscEconomic = Button(frame, "sscEconomic", QStringLiteral("&Economic Data"),
                       QStringLiteral("Go to Economic Data Screen"), 1050, 870, 2100, 510);
  sscResults = Button(frame, "sscResults", QStringLiteral("&Results"),
                      QStringLiteral("Go to Results Screen"), 1050, 1530, 2100, 510);
}

void frmGeneral::CreateNotePanel() {
  const TwipsPlace& place = kLowerLeftFrame;
  // The same rectangle as the criteria frame, so the note covers that frame exactly and leaves the
  // rest of the window in reach. It stays hidden until ApplyPressureCap shows it.
  sspADP = Panel(this, "sspADP", place.left, place.top, place.width, place.height);
  sspADP->hide();
  KeepCoveredFromKeys(*sspADP);
  Bold(Label(sspADP, QStringLiteral("Note:"), 120, 75, 510, 240));
  Bold(Label(sspADP, QStringLiteral("Allowable negative differential pressure"), 630, 75, 3660,
             240));
  // The note's texts in a smaller face, to fit the frame it covers.
  QFont small = font();
  // A face of 10 points becomes 9. This needs a font sized in points: for one sized in pixels
  // pointSizeF returns -1.
  small.setPointSizeF(small.pointSizeF() * 0.9);
  WordWrapped(Label(sspADP,
                    QStringLiteral("Choked orifice conditions commence at approximately 0.35 bar "
                                   "    (5.076 psi) differential pressure under vacuum "
                                   "conditions."),
                    120, 315, 4110, 600))
      ->setFont(small);
  WordWrapped(Label(sspADP,
                    QStringLiteral("It is therefore imperative to ensure that the air valves are "
                                   "correctly sized for vacuum conditions, taking the limitations "
                                   "of the air valve, pipeline seals and pipeline material into "
                                   "account."),
                    120, 930, 4110, 600))
      ->setFont(small);
  WordWrapped(Label(sspADP,
                    QStringLiteral("The maximum allowable negative differential pressure is set "
                                   "at 0.35 bar (5.076 psi)"),
                    120, 1590, 3000, 600))
      ->setFont(small);
  sscOK =
      Button(sspADP, "sscOK", QStringLiteral("&OK"), QStringLiteral("OK"), 3210, 1695, 1020, 390);
}

void frmGeneral::CreateTypicalPanels() {
  // Over the pipe characteristics and the navigation buttons.
  const int top = 1890;
  // 4380 + 2280 - 1890 = 4770, so the panels reach from the top of the pipe frame to the bottom of
  // the navigation frame. A change of kLowerRightFrame carries over to them.
  const int height = kLowerRightFrame.top + kLowerRightFrame.height - top;
  // Builds one question panel: title, a row for each material, the question. Both label arrays
  // come in by reference and are filled here. The value labels stay empty, because the two panels
  // show different figures; the caller also adds the buttons.
  auto build = [&](const char* name, std::string_view title, std::string_view question,
                   const char* namesArray, std::array<QLabel*, 11>& names, const char* valuesArray,
                   std::array<QLabel*, 11>& values) {
    QFrame* panel = Panel(this, name, kLowerRightFrame.left, top, kLowerRightFrame.width, height);
    panel->hide();
    KeepCoveredFromKeys(*panel);
    // The length is passed along because a string_view need not end in a zero byte.
    Bold(Label(panel, QString::fromUtf8(title.data(), static_cast<int>(title.size())), 150, 90,
               3900, 270));
    const auto& table = TypicalPipeValueTable();
    // PipeMaterialCount must not exceed 11, the size of the label arrays. With 11 materials the
    // last row has k = 10 and y = 3420, and ends at 3690, before the question at 3750.
    for (int k = 0; k < PipeMaterialCount; ++k) {
      const TypicalPipeValues& row = table[static_cast<std::size_t>(k)];
      const int y = 420 + 300 * k;
      names[static_cast<std::size_t>(k)] = Named(
          Label(panel,
                QString::fromUtf8(row.panelName.data(), static_cast<int>(row.panelName.size())),
                360, y, 1800, 270),
          ControlName(namesArray, k));
      values[static_cast<std::size_t>(k)] =
          Named(Label(panel, QString(), 2400, y, 1350, 270), ControlName(valuesArray, k));
    }
    WordWrapped(Label(panel, QString::fromUtf8(question.data(), static_cast<int>(question.size())),
                      150, 3750, 3900, 450));
    return panel;
  };
  sspRupture = build("sspRupture", RupturePanelTitle, RupturePanelQuestion, "lblTypicalRupture",
                     lblTypicalRupture, "lblTRPercentage", lblTRPercentage);
  // The rupture figures are ready-made texts of the table, so they are set once here. The labels
  // in lblk get no text in this method.
  for (int k = 0; k < PipeMaterialCount; ++k) {
    const std::string_view shown =
        TypicalPipeValueTable()[static_cast<std::size_t>(k)].ruptureShown;
    lblTRPercentage[static_cast<std::size_t>(k)]->setText(
        QString::fromUtf8(shown.data(), static_cast<int>(shown.size())));
  }
  sscYes = Button(sspRupture, "sscYes", QStringLiteral("&Yes"),
                  QStringLiteral("Use the typical rupture rate"), 900, 4200, 1050, 390);
  sscNo = Button(sspRupture, "sscNo", QStringLiteral("&No"),
                 QStringLiteral("Don't use the typical rupture rate"), 2250, 4200, 1050, 390);
  sspKValue = build("sspKValue", RoughnessPanelTitle, RoughnessPanelQuestion, "lblTypicalKValue",
                    lblTypicalKValue, "lblk", lblk);
  sscYesK = Button(sspKValue, "sscYesK", QStringLiteral("&Yes"),
                   QStringLiteral("Use the typical rupture rate"), 900, 4200, 1050, 390);
  sscNoK = Button(sspKValue, "sscNoK", QStringLiteral("&No"),
                  QStringLiteral("Don't use the typical rupture rate"), 2250, 4200, 1050, 390);
  MarkRow(lblTypicalRupture, lblTRPercentage, -1);
  MarkRow(lblTypicalKValue, lblk, -1);
}

void frmGeneral::FillUnitLists() {
  // comValveClass and comStandarized are missing here because their items depend on the fluid:
  // comFluidType_Click sets them. Snapshot passes on positions, not texts, so a changed order of
  // items changes what a stored position means.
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
  // The filter judges keys as they are typed. It cannot tell that a box was left empty, which is
  // why two of these boxes are checked again on leaving.
  for (QLineEdit* box : {txtFlowrate, txtFillrate, txtTemperature, txtElevation, txtKValue,
                         txtDPressure, txtReleaseDistance}) {
    FilterTypedKeys(*box, NumericBoxTakes, host_.refusedKeys(), NumericBoxHint);
    FitToText(box);
  }
  // txtDPressure is left out because txtDPressure_Change calls InputChanged itself; a connection
  // here as well would report each edit twice.
  for (QLineEdit* box : {txtProject, txtDesigner, txtFlowrate, txtFillrate, txtTemperature,
                         txtElevation, txtKValue, txtReleaseDistance}) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { (void)InputChanged(*box); });
  }
  connect(txtDPressure, &QLineEdit::textChanged, this, &frmGeneral::txtDPressure_Change);
  connect(txtDescription, &QPlainTextEdit::textChanged, this,
          [this] { (void)InputChanged(*txtDescription); });
  connect(dtpDate, &QDateEdit::dateChanged, this, [this] { (void)InputChanged(*dtpDate); });
  // comFluidType and comDPressure are left out for the same reason: their handlers need the answer
  // of InputChanged before they go on.
  for (ListBox* list : {comFlowrate, comFillrate, comTemperatureUnit, comElevationUnits,
                        comKValueUnit, comReleaseDistanceUnit, comValveClass, comStandarized}) {
    connect(list, &ListBox::Click, this, [this, list] { (void)InputChanged(*list); });
  }
  // These are the same 23 inputs that Snapshot reads. A new input needs an entry here, a
  // connection that reports its changes and a line in Snapshot.
  RememberInputs({txtProject,        txtDesigner,        txtDescription,
                  dtpDate,           txtFlowrate,        txtFillrate,
                  txtTemperature,    txtElevation,       txtKValue,
                  txtDPressure,      txtReleaseDistance, comFluidType,
                  comFlowrate,       comFillrate,        comTemperatureUnit,
                  comElevationUnits, comKValueUnit,      comReleaseDistanceUnit,
                  comValveClass,     comStandarized,     comDPressure,
                  comPipeMaterial,   vscRupture});
  connect(comFluidType, &ListBox::Click, this, &frmGeneral::comFluidType_Click);
  connect(comDPressure, &ListBox::Click, this, &frmGeneral::comDPressure_Click);
  connect(comPipeMaterial, &ListBox::Click, this, &frmGeneral::comPipeMaterial_Click);
  connect(vscRupture, &QScrollBar::valueChanged, this, &frmGeneral::vscRupture_Change);

  // Checked as the user leaves them for another control (a window being hidden, a question or a
  // click on the title bar is no leaving); the focus changes that a refusal's message and its
  // refocus cause are none either. A check on leaving only tells the user: what a choice brings
  // comes with the choice, since a click on a title bar or a Save straight from the box is no
  // leaving.
  const auto whenLeft = [this](QWidget& control, void (frmGeneral::*check)()) {
    WhenUserLeaves(control, [this, check] {
      // While one refusal waits, other boxes are not checked. A user who leaves an empty
      // txtDPressure and at once also leaves txtFillrate gets one message, not two.
      if (!refocusing_ && !pending_ && isVisible()) (this->*check)();
    });
  };
  whenLeft(*txtDPressure, &frmGeneral::txtDPressure_LostFocus);
  whenLeft(*txtFillrate, &frmGeneral::txtFillrate_Validate);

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
  // vscRupture was created with an empty hint text, so it is paired here with the caption label,
  // which has one.
  HintFrom(*vscRupture, *lblRupture);
  host_.HintOnPointer(*lblRupture);
  host_.HintOnPointer(*lblFileName);
  host_.HintOnBackground(*this, QStringLiteral("Enter the project General Data"));
}

GeneralFormData frmGeneral::Snapshot() const {
  // Nothing is parsed or checked here: an empty box gives an empty string, and numbers stay as
  // typed. Readers need the unit position next to a number to know what it means.
  GeneralFormData g;
  g.txtProject = txtProject->text().toStdString();
  g.txtDesigner = txtDesigner->text().toStdString();
  g.txtDescription = FileText(*txtDescription).toStdString();
  g.txtKValue = txtKValue->text().toStdString();
  g.txtFlowrate = txtFlowrate->text().toStdString();
  g.txtFillrate = txtFillrate->text().toStdString();
  g.txtDPressure = txtDPressure->text().toStdString();
  g.txtReleaseDistance = txtReleaseDistance->text().toStdString();
  g.txtTemperature = txtTemperature->text().toStdString();
  g.txtElevation = txtElevation->text().toStdString();
  const QDate date = dtpDate->date();
  g.dtpDate = text::Date{date.year(), date.month(), date.day()};
  // The calendar date above is filled in either case. dtpDateHeld is set only when the date box
  // holds a text of its own, and otherwise keeps its default.
  if (const std::optional<QString> held = dtpDate->Held()) g.dtpDateHeld = held->toStdString();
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

bool frmGeneral::ChangeMayGo(QWidget& /*input*/, const std::function<void()>& takeBack) {
  // The input itself plays no part: a change of any of them puts the same results at stake.
  // takeBack is the way to undo the change and goes to the host unused.
  return host_.DiscardResults(takeBack);
}

QWidget* frmGeneral::FirstBox() const { return txtProject; }

void frmGeneral::mousePressEvent(QMouseEvent* event) {
  // Qt passes a press that a child ignores up to its parent, so this is also called for presses on
  // labels and frames. childAt then finds that child, and the menu opens only on bare background.
  if (childAt(event->position().toPoint()) == nullptr) {
    Form_MouseDown(event->button(), event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);
}

void frmGeneral::Form_MouseDown(Qt::MouseButton button, const QPoint& screenPosition) {
  if (button == Qt::RightButton) host_.PopUpFileMenu(screenPosition);
}

void frmGeneral::ApplyPressureCap() {
  // The unit goes in with the text because the same number is a different pressure in another
  // unit: the note gives the limit as 0.35 bar or 5.076 psi. No value back means that the text may
  // stay, and then neither the box nor the note is touched.
  const std::optional<std::string> capped = qkiro::CapDifferentialPressure(
      txtDPressure->text().toStdString(), comDPressure->currentIndex());
  if (!capped) return;
  SetProgramText(*txtDPressure, QString::fromStdString(*capped));
  // The user typing there goes on after the cap, not inside it; the note's OK gives the keyboard
  // back to that place.
  if (UserIsIn(*txtDPressure)) {
    txtDPressure->setCursorPosition(static_cast<int>(txtDPressure->text().size()));
  }
  sspADP->show();
  // Raised as well as shown, since the note must lie above the criteria frame in the same place.
  // It is a plain panel and not a dialog, so the code goes on without waiting for its OK.
  sspADP->raise();
}

void frmGeneral::comDPressure_Click() {
  if (!InputChanged(*comDPressure)) return;
  // A new unit alone can bring a number over the limit: 5 is below 5.076 in psi but above 0.35 in
  // bar.
  ApplyPressureCap();
}

void frmGeneral::txtDPressure_Change() {
  // What the user types or pastes is capped as it comes in; a text the program sets (a fill, a
  // change put back) is not an entry of the user's.
  const bool entered = txtDPressure->isModified();
  if (!InputChanged(*txtDPressure) || !entered) return;
  ApplyPressureCap();
}

void frmGeneral::txtDPressure_LostFocus() {
  // Only emptiness is left to check here, because a value that is too high has already been capped
  // while it was entered.
  if (txtDPressure->text().isEmpty()) Refuse(EmptyDifferentialPressureNotice(), txtDPressure);
}

void frmGeneral::comFluidType_Click() {
  // A change the user declined leaves the lists as they are.
  if (!InputChanged(*comFluidType)) return;
  ProjectState& state = host_.state();
  // The call compares the new choice with the fluid held so far, so state.FluidType must keep its
  // old value until this has returned.
  const FluidChoice out =
      FluidTypeChosen(comFluidType->currentIndex(), state.FluidType, state.USUnits);
  // Without a rebuild both lists keep what the user chose. After one, the old positions may not
  // fit the new items, so both go back to the first.
  if (out.rebuildLists) {
    comValveClass->SetItems(out.valveClasses);
    comValveClass->SetListIndex(0);
    comStandarized->SetItems(out.standardSizes);
    comStandarized->SetListIndex(0);
  }
  state.FluidType = out.FluidType;
  // Called last, when the state already holds the new fluid.
  host_.Profile().SetProfilePictures();
}

void frmGeneral::txtFillrate_Validate() {
  if (FillingVelocityAccepted(txtFillrate->text().toStdString())) return;
  // The text stays as it is; the refusal only tells the user and brings the focus back.
  Refuse(ValueRequiredNotice(), txtFillrate);
}

void frmGeneral::Refuse(const Notice& notice, QWidget* box) {
  // The first refusal wins, and a later one is dropped until the first has been shown. The zero
  // timer then runs when control is back in the event loop, so no message box opens in the middle
  // of a focus change.
  if (pending_) return;
  pending_ = Refusal{notice, box};
  refusalTimer_.start(0);
}

void frmGeneral::ShowPendingRefusal() {
  // A direct call can come while the timer is still running; stopping it prevents a second run for
  // the same refusal.
  refusalTimer_.stop();
  if (!pending_) return;
  // The click that moved the focus ends first, so that the message box does not swallow it.
  if (QApplication::mouseButtons() != Qt::NoButton) {
    // Looks again every 20 ms until the button is released. pending_ stays set meanwhile, so no
    // other refusal can take its place.
    refusalTimer_.start(20);
    return;
  }
  // A copy is used because pending_ has to stay set until the message is closed and the focus is
  // back: Refuse and the checks on leaving both turn away while it is set.
  const Refusal refusal = *pending_;
  refocusing_ = true;
  host_.platform().messages.Show(refusal.notice);
  // The message box runs an event loop of its own, in which the window may be hidden or the box
  // destroyed. The QPointer is null in the latter case, and the focus is then left alone.
  if (refusal.box && isVisible()) FocusForCorrection(refusal.box);
  pending_.reset();
  // Focus changes that the message box and the refocus cause are no leaving of a box.
  QTimer::singleShot(0, this, [this] { refocusing_ = false; });
}

void frmGeneral::vscRupture_Change() {
  // The caption follows the value, also one a No has put back.
  (void)InputChanged(*vscRupture);
  lblRupture->setText(QString::fromStdString(RuptureCaption(vscRupture->value())));
}

void frmGeneral::sscProfile_Click() {
  // The other window is shown before this one is hidden, so there is no moment with both out of
  // sight.
  host_.ShowAtTopLeft(ProjectWindow::Profile);
  host_.Hide(ProjectWindow::General);
}

void frmGeneral::sscEconomic_Click() {
  host_.ShowAtTopLeft(ProjectWindow::Economic);
  host_.Hide(ProjectWindow::General);
}

// Unlike the other two navigation buttons, this one does not hide the window itself; what is shown
// next is up to the host.
void frmGeneral::sscResults_Click() { host_.ShowResultsOrAnalysis(); }

void frmGeneral::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kGeneralData); }

// Nothing is left to apply: the capped text was already in the box when the note appeared.
void frmGeneral::sscOK_Click() { sspADP->hide(); }

void frmGeneral::CloseNotes() {
  // An open question goes unanswered, as its No leaves it.
  for (QFrame* panel : {sspADP, sspRupture, sspKValue}) panel->hide();
}

}  // namespace qkiro
