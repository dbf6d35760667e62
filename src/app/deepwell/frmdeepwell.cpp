/*
 * Builds the deep well window, collects its inputs and shows the sizing worked out from them. The
 * constructor makes the controls, connects them and then loads the defaults, in that order. An
 * edit goes through Input_Change, which collapses the old results before it tells listeners. The
 * results button runs AnalyseDeepWell, which hands a Snapshot of the controls to the sizing code
 * and applies the fill steps that come back. The result labels are the store of the shown results:
 * ReportSnapshot reads its result texts from them.
 */
#include "app/deepwell/frmdeepwell.h"

#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <span>
#include <string_view>
#include <vector>

#include "app/common/covering_panel.h"
#include "app/common/file_text_box.h"
#include "app/common/fill_apply.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/list_box.h"
#include "app/common/path_label.h"
#include "app/common/text_room.h"
#include "app/common/typed_keys.h"
#include "app/pictures/picture_catalogue.h"
#include "core/deepwell/deep_well_project.h"
#include "core/deepwell/deep_well_sizing.h"
#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "core/text/box_number.h"
#include "core/text/format.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// The braces reach the vector's range constructor, which builds an owned string from each view; a
// view does not turn into a std::string implicitly.
std::vector<std::string> Texts(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

// The size goes along because a view need not end in a null character.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Connect follows the Create calls because it uses the control pointers they set. Form_Load comes
// last, so that the selections it makes find their handlers connected.
frmDeepWell::frmDeepWell(QMdiArea& area, Platform& platform, ProjectState& state,
                         RefusedKeySignal& refusedKeys)
    : ProjectForm(area, QStringLiteral("frmDeepWell"), QStringLiteral(" DEEP WELL SYSTEM"),
                  DeepWellWindowWidth, DeepWellWindowHeight),
      platform_(platform),
      state_(state),
      refusedKeys_(refusedKeys) {
  // Child widgets inherit the window's font unless they are given one of their own.
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, 700));
  CreateHeader();
  CreateInputs();
  CreateInstallation();
  CreateResults();
  Connect();
  Form_Load();
}

// Captions wrap their words and are named as the window's code knows them, Label3(1) and so on.
void frmDeepWell::CreateHeader() {
  // The four numbers are left, top, width and height in twips: 1065 by 360 is 71 by 24 pixels.
  WordWrapped(Named(Label(this, "File name :", 105, 45, 1065, 360), ControlName("Label1", 0)));
  // Widening to texts leaves a path label alone (WidthForTexts gives 0), so a long path has to fit
  // this room of 437 pixels.
  lblFileName = Named(Placed(new PathLabel(this), 1140, 60, 6555, 495), "lblFileName");
  WordWrapped(lblFileName);
  sscHelp = Button(this, "sscHelp", QString(), "Help", 7920, 30, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  // 15 twips make a line one pixel thick. Line1 at 8400 parts the inputs from the results, whose
  // frame starts at 8520.
  Line(this, "Line1", 8400, 0, 15, 7250);
  Line(this, "Line2", 0, 660, 8400, 15);
  Line(this, "Line3", 0, 2520, 8400, 15);

  WordWrapped(Named(Label(this, "Project name", 105, 825, 1290, 210), ControlName("Label3", 3)));
  txtProject = TextBox(this, "txtProject", "Enter the project name", 1695, 780, 6495, 315);
  WordWrapped(Named(Label(this, "Designer", 105, 1200, 975, 270), ControlName("Label3", 1)));
  txtDesigner = TextBox(this, "txtDesigner", "Enter the designer's name", 1700, 1185, 2985, 315);
  WordWrapped(Named(Label(this, "Date", 5340, 1230, 750, 225), ControlName("Label3", 0)));
  // Its style set before it is placed, so that its edit field takes the room the place leaves.
  auto* date = new DateBox(this);
  // Today's date goes in before dateChanged is connected, so it does not count as an edit.
  date->setDate(QDate::currentDate());
  dtpDate = Control(date, "dtpDate", "Enter/select the date", 6000, 1185, 2235, 315);
  WordWrapped(Named(Label(this, "Description", 105, 1680, 1290, 255), ControlName("Label3", 2)));
  txtDescription = MultiLineBox(this, "txtDescription", "Enter a description of the project", 1695,
                                1680, 4740, 675);
  // Each box takes what its field of the file keeps.
  KeepFileText(*txtProject, ProjectNameWidth, refusedKeys_);
  KeepFileText(*txtDesigner, DesignerWidth, refusedKeys_);
  KeepFileText(*txtDescription, DescriptionWidth, refusedKeys_);
}

void frmDeepWell::CreateInputs() {
  WordWrapped(
      Named(Label(this, "Pump maximum flow rate", 120, 2700, 2415, 315), ControlName("Label6", 0)));
  txtFlowrate =
      TextBox(this, "txtFlowrate", "Enter the maximum pump flow rate", 120, 2940, 735, 315);
  comFlowrate =
      List(this, "comFlowrate", "Select the maximum pump flow rate units", 960, 2940, 2310, 315);
  // The order of the items matters: Form_Load selects a unit by its index in the defaults, and
  // Snapshot passes the chosen index on, not the text.
  comFlowrate->SetItems(FlowUnits().Texts());
  WordWrapped(
      Named(Label(this, "Pump operating head", 120, 3300, 2055, 315), ControlName("Label6", 6)));
  txtHead = TextBox(this, "txtHead", "Enter the pump operating head", 120, 3540, 735, 315);
  comHeadUnits =
      List(this, "comHeadUnits", "Select the pump operating head units", 960, 3540, 975, 315);
  comHeadUnits->SetItems(HeadUnits().Texts());

  WordWrapped(Named(Label(this, "Ground level", 120, 3990, 2415, 255), ControlName("Label6", 2)));
  txtGroundLevel = TextBox(this, "txtGroundLevel", "Enter the ground level", 2760, 3960, 855, 315);
  // One unit list serves the four levels: ground, water rest, operating and pump intake. It takes
  // its items from HeadUnits, so an index means the same unit here as in comHeadUnits.
  comLevelUnits = List(this, "comLevelUnits", "Select the elevation units", 3735, 3960, 1095, 315);
  comLevelUnits->SetItems(HeadUnits().Texts());
  WordWrapped(
      Named(Label(this, "Water rest level", 120, 4350, 2415, 255), ControlName("Label6", 3)));
  txtWaterRestLevel =
      TextBox(this, "txtWaterRestLevel", "Enter the water rest level", 2760, 4320, 855, 315);
  WordWrapped(Named(Label(this, "Minimum operating water level", 120, 4710, 2775, 375),
                    ControlName("Label6", 4)));
  txtOperatingLevel = TextBox(this, "txtOperatingLevel", "Enter the minimum operating water level",
                              2760, 4680, 855, 315);
  WordWrapped(
      Named(Label(this, "Pump intake level", 120, 5070, 2415, 255), ControlName("Label6", 1)));
  txtPumpLevel =
      TextBox(this, "txtPumpLevel", "Enter the pump installation level", 2760, 5040, 855, 315);
  WordWrapped(
      Named(Label(this, "Diameter of deep well", 120, 5430, 2415, 255), ControlName("Label6", 5)));
  txtDiameterDW =
      TextBox(this, "txtDiameterDW", "Enter the diameter of the deep well", 2760, 5400, 855, 315);
  comDiameterUnits =
      List(this, "comDiameterUnits", "Select the diameter units", 3720, 5400, 1095, 315);
  comDiameterUnits->SetItems(DiameterUnits().Texts());
  WordWrapped(Named(Label(this, "Fluid type", 120, 5790, 1065, 255), "Label5"));
  comFluidType = List(this, "comFluidType", "Select the fluid type", 2760, 5760, 1455, 315);
  comFluidType->SetItems(Texts(FluidTexts));

  // The two buttons are children of this frame and placed from its corner: sscNotes at 120, 240
  // stands at 240, 6360 in the window, before the frame's own border is counted.
  Frame2 = Control(new QFrame(this), "Frame2", QString(), 120, 6120, 3495, 795);
  Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  sscNotes = Button(Frame2, "sscNotes", "&Notes", "View notes on the analyses performed", 120, 240,
                    1575, 375);
  sscResults =
      Button(Frame2, "sscResults", "&Results", "Go to Results Screen", 1800, 240, 1575, 375);
}

void frmDeepWell::CreateInstallation() {
  Label2 = WordWrapped(Named(Label(this, "Installation", 5160, 2700, 1065, 315), "Label2"));
  comInstallation =
      List(this, "comInstallation", "Select to view installation types", 5160, 2940, 2895, 315);
  comInstallation->SetItems(Texts(InstallationTexts));
  GdViewerInstallation = Bordered(
      Control(new QLabel(this), "GdViewerInstallation", QString(), 5160, 3360, 2895, 3735));
  GdViewerInstallation->setAlignment(Qt::AlignCenter);

  // The notes lie over the installation picture while they are shown.
  fraNotes = Frame(this, "fraNotes", "Notes", 5160, 3360, 2895, 3735);
  // A child widget does not paint its background by default, so without this the installation
  // picture would show between the lines of the notes.
  fraNotes->setAutoFillBackground(true);
  WordWrapped(Named(Label(fraNotes,
                          "The pump maximum flow rate is the flow during startup with no system "
                          "pressure (default is 125% of operating flow rate of the pump)",
                          120, 360, 2655, 1095),
                    ControlName("Label1", 2)));
  WordWrapped(
      Named(Label(fraNotes, "Allowable negative pressure has been set to 0.35 bar (5.076 psi).",
                  120, 1560, 2655, 735),
            "Label4"));
  sscOK = Button(fraNotes, "sscOK", "&OK", "OK", 1800, 3240, 915, 315);
  // Hiding the frame hides its labels and the OK button with it, so sscNotes_Click has just the
  // frame to show.
  fraNotes->hide();
  KeepCoveredFromKeys(*fraNotes);
}

void frmDeepWell::CreateResults() {
  Frame1 = Frame(this, "Frame1", "Calculated results:", 8520, 120, 3855, 2055);
  // The texts given to the result labels here last until Form_Load, where ResetDeepWellResults
  // writes the collapsed ones.
  lblRequiredValve = WordWrapped(
      Named(Label(Frame1, " Air valve required", 120, 240, 3615, 615), "lblRequiredValve"));
  // The frames are nested, so offsets add up: lblConnectorA at 120, 240 lies at 8520 + 120 + 120 =
  // 8760 from the left of the window and 120 + 840 + 240 = 1200 from its top.
  fraDimensions =
      Frame(Frame1, "fraDimensions", "Optimum collector dimensions", 120, 840, 2775, 1095);
  lblConnectorA =
      WordWrapped(Named(Label(fraDimensions, "A = ", 120, 240, 2175, 255), "lblConnectorA"));
  lblConnectorB =
      WordWrapped(Named(Label(fraDimensions, "B = ", 120, 480, 2175, 255), "lblConnectorB"));
  lblConnectorC =
      WordWrapped(Named(Label(fraDimensions, "C = ", 120, 720, 2175, 255), "lblConnectorC"));
  // A child of the window, not of Frame1: it starts at 2280, below the frame's lower edge at 120 +
  // 2055 = 2175.
  GdViewerResults =
      Bordered(Control(new QLabel(this), "GdViewerResults", QString(), 8520, 2280, 3855, 4815));
  GdViewerResults->setAlignment(Qt::AlignCenter);
}

void frmDeepWell::Connect() {
  for (QLineEdit* box : {txtFlowrate, txtHead, txtGroundLevel, txtWaterRestLevel, txtOperatingLevel,
                         txtPumpLevel, txtDiameterDW}) {
    // This must come before the CheckUserEdits call below. FilterTypedKeys sets a validator made
    // from the single-character rule, and the later call replaces it with the whole-text rule; the
    // other way round, the single-character rule would win. The key filter asks the box for its
    // validator at each key, so it follows the replacement.
    FilterTypedKeys(*box, NumberCharacterTakes, refusedKeys_, NumberStartHint);
    // Where a sign, a point or an E may stand depends on the whole text.
    CheckUserEdits(*box, TypedNumberStart);
    // The room is reckoned from the number the program gives the box, so typing a long number does
    // not ask for a wider window.
    FitToText(box);
    // textChanged also fires for text set from code with SetProgramText, so a filled box collapses
    // the results just as a typed one does. PutBoxText blocks the signal and leaves them standing.
    connect(box, &QLineEdit::textChanged, this, &frmDeepWell::Input_Change);
  }
  // The description fields count as input too: changing the project name or the designer collapses
  // the results.
  for (QLineEdit* box : {txtProject, txtDesigner}) {
    connect(box, &QLineEdit::textChanged, this, &frmDeepWell::Input_Change);
  }
  connect(txtDescription, &QPlainTextEdit::textChanged, this, &frmDeepWell::Input_Change);
  connect(dtpDate, &QDateEdit::dateChanged, this, &frmDeepWell::Input_Change);
  // comInstallation is left out because its own handler calls Input_Change after changing the
  // pictures; listed here as well, it would report each choice twice.
  for (ListBox* list : {comFluidType, comFlowrate, comHeadUnits, comLevelUnits, comDiameterUnits}) {
    connect(list, &ListBox::Click, this, &frmDeepWell::Input_Change);
  }
  connect(comInstallation, &ListBox::Click, this, &frmDeepWell::comInstallation_Click);
  connect(sscResults, &QPushButton::clicked, this, &frmDeepWell::sscResults_Click);
  connect(sscNotes, &QPushButton::clicked, this, &frmDeepWell::sscNotes_Click);
  connect(sscOK, &QPushButton::clicked, this, &frmDeepWell::sscOK_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmDeepWell::sscHelp_Click);
}

void frmDeepWell::Form_Load() {
  // The unit defaults of the preference; every selection collapses the results.
  const DeepWellRecord defaults = DeepWellDefaults(state_.USUnits, text::Date{});
  // Of the defaults just the four unit indices are used. The record was made with an empty date,
  // and dtpDate keeps the current date set in CreateHeader.
  comFluidType->SetListIndex(0);
  comFlowrate->SetListIndex(defaults.DeepWellFlowRateUnit);
  comDiameterUnits->SetListIndex(defaults.DeepWellDiameterUnit);
  comLevelUnits->SetListIndex(defaults.DeepWellLevelUnit);
  comHeadUnits->SetListIndex(defaults.DeepWellHeadUnit);
  comInstallation->SetListIndex(0);
  // Kind 0 matches the installation selected just above.
  ShowPicture(*GdViewerResults,
              PicturePath(WindowPicture::DeepWellResultsFile, platform_.program.Folder(), 0));
  // Called outright, so the window starts collapsed whatever the selections above have signalled.
  ResetDeepWellResults();
}

// ---- Snapshot and fills

DeepWellFormData frmDeepWell::Snapshot() const {
  // Number boxes are passed on as text, not parsed: an empty box gives an empty string, and a
  // number typed halfway goes over as it stands.
  DeepWellFormData data;
  data.txtProject = txtProject->text().toStdString();
  data.txtDesigner = txtDesigner->text().toStdString();
  const QDate date = dtpDate->date();
  data.dtpDate = text::Date{date.year(), date.month(), date.day()};
  // Without a held text, dtpDateHeld keeps its initial value and the date above stands alone.
  if (const std::optional<QString> held = dtpDate->Held()) data.dtpDateHeld = held->toStdString();
  data.txtDescription = FileText(*txtDescription).toStdString();
  data.txtFlowrate = txtFlowrate->text().toStdString();
  data.txtHead = txtHead->text().toStdString();
  data.txtGroundLevel = txtGroundLevel->text().toStdString();
  data.txtWaterRestLevel = txtWaterRestLevel->text().toStdString();
  data.txtOperatingLevel = txtOperatingLevel->text().toStdString();
  data.txtPumpLevel = txtPumpLevel->text().toStdString();
  data.txtDiameterDW = txtDiameterDW->text().toStdString();
  data.comFluidType = comFluidType->currentIndex();
  data.comFlowrate = comFlowrate->currentIndex();
  data.comHeadUnits = comHeadUnits->currentIndex();
  data.comLevelUnits = comLevelUnits->currentIndex();
  data.comDiameterUnits = comDiameterUnits->currentIndex();
  data.comInstallation = comInstallation->currentIndex();
  return data;
}

reports::DeepWellReport frmDeepWell::ReportSnapshot() const {
  // The results are copied from the labels, so the report says what the window shows; after an
  // edit those are the collapsed texts. The file name comes from the state, not from lblFileName.
  return {Snapshot(),
          state_.DeepWellFileLabel,
          lblRequiredValve->text().toStdString(),
          {lblConnectorA->text().toStdString(), lblConnectorB->text().toStdString(),
           lblConnectorC->text().toStdString()}};
}

bool frmDeepWell::ApplyControlStep(const FillStep& step) { return ApplyStepToControl(*this, step); }

QWidget* frmDeepWell::FirstBox() const { return txtProject; }

// ---- Handlers

void frmDeepWell::ResetDeepWellResults() {
  // Runs at every edit, so it must bear repeating: it writes fixed texts and returns the window to
  // the width the constructor gave it. It does not emit InputEdited, which lets Form_Load use it
  // without reporting an edit.
  lblConnectorA->setText(Q(CollapsedConnectorA));
  lblConnectorB->setText(Q(CollapsedConnectorB));
  lblConnectorC->setText(Q(CollapsedConnectorC));
  lblRequiredValve->setText(Q(CollapsedRequiredValve));
  SetWidthTwips(DeepWellWindowWidth);
}

void frmDeepWell::Input_Change() {
  // The results go first, so a listener called directly by InputEdited that takes a ReportSnapshot
  // gets no results of the earlier inputs.
  ResetDeepWellResults();
  emit InputEdited();
}

void frmDeepWell::AnalyseDeepWell() {
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function. The inputs are read once, before any fill step can change a control.
  const DeepWellSizing sizing = qkiro::AnalyseDeepWell(Snapshot(), state_);
  if (sizing.notice) platform_.messages.Show(*sizing.notice);
  // The result of a step is dropped, so the loop goes on to the remaining steps whatever one of
  // them returns.
  for (const FillStep& step : sizing.fill.steps) (void)ApplyFillStep(step);
  // The focus moves after the fill is in place; an empty field name leaves the keyboard where it
  // is.
  if (!sizing.field.empty()) FocusControl(sizing.field);
}

void frmDeepWell::ShowPicture(QLabel& viewer, const std::string& path) {
  const QPixmap picture = LoadPicture(path);
  // A picture that cannot be loaded leaves the viewer with the one it had.
  if (picture.isNull()) return;
  // Fits the picture inside the viewer's border, enlarging a small one as well. In a content area
  // of 191 by 247, a picture of 400 by 400 becomes 191 by 191. It is scaled once, here, and does
  // not follow a later change of the viewer's size.
  viewer.setPixmap(
      picture.scaled(viewer.contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmDeepWell::comInstallation_Click() {
  // One index picks both pictures, so the installation and the results drawing stay a pair.
  const int kind = comInstallation->currentIndex();
  const std::string folder = platform_.program.Folder();
  ShowPicture(*GdViewerInstallation,
              PicturePath(WindowPicture::DeepWellInstallationFile, folder, kind));
  ShowPicture(*GdViewerResults, PicturePath(WindowPicture::DeepWellResultsFile, folder, kind));
  // The installation is part of the Snapshot, so choosing one makes the shown results out of date
  // like any other edit.
  Input_Change();
}

void frmDeepWell::sscResults_Click() { AnalyseDeepWell(); }

void frmDeepWell::sscNotes_Click() {
  fraNotes->show();
  // Puts the notes in front of every sibling they overlap, the installation picture among them.
  fraNotes->raise();
}

void frmDeepWell::sscOK_Click() { fraNotes->hide(); }

// Does the same as the OK button; hiding notes that are already hidden changes nothing.
void frmDeepWell::CloseNotes() { fraNotes->hide(); }

void frmDeepWell::sscHelp_Click() { platform_.help.ShowTopic(help_topic::kDeepWell); }

}  // namespace qkiro
