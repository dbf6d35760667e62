#include "app/deepwell/frmdeepwell.h"

#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <span>
#include <string_view>
#include <vector>

#include "app/common/command_button.h"
#include "app/common/fill_apply.h"
#include "app/common/fonts.h"
#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "core/deepwell/deep_well_project.h"
#include "core/deepwell/deep_well_sizing.h"
#include "core/model/form_fill.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "core/text/format.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name, int element = -1, const char* tip = nullptr) {
  widget->setObjectName(ControlName(name, element));
  if (tip != nullptr) widget->setToolTip(QString::fromUtf8(tip));
  return widget;
}

QLabel* NewLabel(QWidget* parent, const char* name, int element, const char* caption) {
  auto* label = Named(new QLabel(QString::fromUtf8(caption), parent), name, element);
  label->setWordWrap(true);
  return label;
}

QLineEdit* NewBox(QWidget* parent, const char* name, const char* tip) {
  return Named(new QLineEdit(parent), name, -1, tip);
}

ListBox* NewList(QWidget* parent, const char* name, const char* tip,
                 const std::vector<std::string>& items) {
  auto* list = Named(new ListBox(parent), name, -1, tip);
  list->SetItems(items);
  return list;
}

std::vector<std::string> Texts(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

QFrame* Line(QWidget* parent, const char* name, bool vertical) {
  auto* line = Named(new QFrame(parent), name);
  line->setFrameStyle((vertical ? QFrame::VLine : QFrame::HLine) | QFrame::Plain);
  return line;
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

frmDeepWell::frmDeepWell(QMdiArea& area, Platform& platform, ProjectState& state)
    : ProjectForm(area, QStringLiteral("frmDeepWell"), QStringLiteral(" DEEP WELL SYSTEM"),
                  DeepWellWindowWidth, DeepWellWindowHeight),
      platform_(platform),
      state_(state) {
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, 700));
  CreateHeader();
  CreateInputs();
  CreateInstallation();
  CreateResults();
  Connect();
  Form_Load();
}

void frmDeepWell::CreateHeader() {
  PlaceInTwips(NewLabel(this, "Label1", 0, "File name :"), 105, 45, 1065, 360);
  lblFileName = NewLabel(this, "lblFileName", -1, "");
  PlaceInTwips(lblFileName, 1140, 60, 6555, 495);
  sscHelp = CommandButton(this, QStringLiteral("sscHelp"), QString(), QStringLiteral("Help"));
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PlaceInTwips(sscHelp, 7920, 30, 375, 375);
  PlaceInTwips(Line(this, "Line1", true), 8400, 0, 15, 7250);
  PlaceInTwips(Line(this, "Line2", false), 0, 660, 8400, 15);
  PlaceInTwips(Line(this, "Line3", false), 0, 2520, 8400, 15);

  PlaceInTwips(NewLabel(this, "Label3", 3, "Project name"), 105, 825, 1290, 210);
  txtProject = NewBox(this, "txtProject", "Enter the project name");
  PlaceInTwips(txtProject, 1695, 780, 6495, 315);
  PlaceInTwips(NewLabel(this, "Label3", 1, "Designer"), 105, 1200, 975, 270);
  txtDesigner = NewBox(this, "txtDesigner", "Enter the designer's name");
  PlaceInTwips(txtDesigner, 1700, 1185, 2985, 315);
  PlaceInTwips(NewLabel(this, "Label3", 0, "Date"), 5340, 1230, 750, 225);
  dtpDate =
      Named(new QDateEdit(QDate::currentDate(), this), "dtpDate", -1, "Enter/select the date");
  dtpDate->setCalendarPopup(true);
  dtpDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  PlaceInTwips(dtpDate, 6000, 1185, 2235, 315);
  PlaceInTwips(NewLabel(this, "Label3", 2, "Description"), 105, 1680, 1290, 255);
  txtDescription =
      Named(new QPlainTextEdit(this), "txtDescription", -1, "Enter a description of the project");
  PlaceInTwips(txtDescription, 1695, 1680, 4740, 675);
}

void frmDeepWell::CreateInputs() {
  PlaceInTwips(NewLabel(this, "Label6", 0, "Pump maximum flow rate"), 120, 2700, 2415, 315);
  txtFlowrate = NewBox(this, "txtFlowrate", "Enter the maximum pump flow rate");
  PlaceInTwips(txtFlowrate, 120, 2940, 735, 315);
  comFlowrate =
      NewList(this, "comFlowrate", "Select the maximum pump flow rate units", FlowUnits().Texts());
  PlaceInTwips(comFlowrate, 960, 2940, 2310, 315);
  PlaceInTwips(NewLabel(this, "Label6", 6, "Pump operating head"), 120, 3300, 2055, 315);
  txtHead = NewBox(this, "txtHead", "Enter the pump operating head");
  PlaceInTwips(txtHead, 120, 3540, 735, 315);
  comHeadUnits =
      NewList(this, "comHeadUnits", "Select the pump operating head units", HeadUnits().Texts());
  PlaceInTwips(comHeadUnits, 960, 3540, 975, 315);

  PlaceInTwips(NewLabel(this, "Label6", 2, "Ground level"), 120, 3990, 2415, 255);
  txtGroundLevel = NewBox(this, "txtGroundLevel", "Enter the ground level");
  PlaceInTwips(txtGroundLevel, 2760, 3960, 855, 315);
  comLevelUnits = NewList(this, "comLevelUnits", "Select the elevation units", HeadUnits().Texts());
  PlaceInTwips(comLevelUnits, 3735, 3960, 1095, 315);
  PlaceInTwips(NewLabel(this, "Label6", 3, "Water rest level"), 120, 4350, 2415, 255);
  txtWaterRestLevel = NewBox(this, "txtWaterRestLevel", "Enter the water rest level");
  PlaceInTwips(txtWaterRestLevel, 2760, 4320, 855, 315);
  PlaceInTwips(NewLabel(this, "Label6", 4, "Minimum operating water level"), 120, 4710, 2775, 375);
  txtOperatingLevel = NewBox(this, "txtOperatingLevel", "Enter the minimum operating water level");
  PlaceInTwips(txtOperatingLevel, 2760, 4680, 855, 315);
  PlaceInTwips(NewLabel(this, "Label6", 1, "Pump intake level"), 120, 5070, 2415, 255);
  txtPumpLevel = NewBox(this, "txtPumpLevel", "Enter the pump installation level");
  PlaceInTwips(txtPumpLevel, 2760, 5040, 855, 315);
  PlaceInTwips(NewLabel(this, "Label6", 5, "Diameter of deep well"), 120, 5430, 2415, 255);
  txtDiameterDW = NewBox(this, "txtDiameterDW", "Enter the diameter of the deep well");
  PlaceInTwips(txtDiameterDW, 2760, 5400, 855, 315);
  comDiameterUnits =
      NewList(this, "comDiameterUnits", "Select the diameter units", DiameterUnits().Texts());
  PlaceInTwips(comDiameterUnits, 3720, 5400, 1095, 315);
  PlaceInTwips(NewLabel(this, "Label5", -1, "Fluid type"), 120, 5790, 1065, 255);
  comFluidType = NewList(this, "comFluidType", "Select the fluid type", Texts(FluidTexts));
  PlaceInTwips(comFluidType, 2760, 5760, 1455, 315);

  Frame2 = Named(new QFrame(this), "Frame2");
  Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  PlaceInTwips(Frame2, 120, 6120, 3495, 795);
  sscNotes = CommandButton(Frame2, QStringLiteral("sscNotes"), QStringLiteral("&Notes"),
                           QStringLiteral("View notes on the analyses performed"));
  PlaceInTwips(sscNotes, 120, 240, 1575, 375);
  sscResults = CommandButton(Frame2, QStringLiteral("sscResults"), QStringLiteral("&Results"),
                             QStringLiteral("Go to Results Screen"));
  PlaceInTwips(sscResults, 1800, 240, 1575, 375);
}

void frmDeepWell::CreateInstallation() {
  Label2 = NewLabel(this, "Label2", -1, "Installation");
  PlaceInTwips(Label2, 5160, 2700, 1065, 315);
  comInstallation = NewList(this, "comInstallation", "Select to view installation types",
                            Texts(InstallationTexts));
  PlaceInTwips(comInstallation, 5160, 2940, 2895, 315);
  GdViewerInstallation = Named(new QLabel(this), "GdViewerInstallation");
  GdViewerInstallation->setAlignment(Qt::AlignCenter);
  GdViewerInstallation->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceInTwips(GdViewerInstallation, 5160, 3360, 2895, 3735);

  // The notes lie over the installation picture while they are shown.
  fraNotes = Named(new QGroupBox(QStringLiteral("Notes"), this), "fraNotes");
  fraNotes->setAutoFillBackground(true);
  PlaceInTwips(fraNotes, 5160, 3360, 2895, 3735);
  PlaceInTwips(NewLabel(fraNotes, "Label1", 2,
                        "The pump maximum flow rate is the flow during startup with no system "
                        "pressure (default is 125% of operating flow rate of the pump)"),
               120, 360, 2655, 1095);
  PlaceInTwips(NewLabel(fraNotes, "Label4", -1,
                        "Allowable negative pressure has been set to 0.35 bar (5.076 psi)."),
               120, 1560, 2655, 735);
  sscOK =
      CommandButton(fraNotes, QStringLiteral("sscOK"), QStringLiteral("&OK"), QStringLiteral("OK"));
  PlaceInTwips(sscOK, 1800, 3240, 915, 315);
  fraNotes->hide();
}

void frmDeepWell::CreateResults() {
  Frame1 = Named(new QGroupBox(QStringLiteral("Calculated results:"), this), "Frame1");
  PlaceInTwips(Frame1, 8520, 120, 3855, 2055);
  lblRequiredValve = NewLabel(Frame1, "lblRequiredValve", -1, " Air valve required");
  PlaceInTwips(lblRequiredValve, 120, 240, 3615, 615);
  fraDimensions =
      Named(new QGroupBox(QStringLiteral("Optimum collector dimensions"), Frame1), "fraDimensions");
  PlaceInTwips(fraDimensions, 120, 840, 2775, 1095);
  lblConnectorA = NewLabel(fraDimensions, "lblConnectorA", -1, "A = ");
  PlaceInTwips(lblConnectorA, 120, 240, 2175, 255);
  lblConnectorB = NewLabel(fraDimensions, "lblConnectorB", -1, "B = ");
  PlaceInTwips(lblConnectorB, 120, 480, 2175, 255);
  lblConnectorC = NewLabel(fraDimensions, "lblConnectorC", -1, "C = ");
  PlaceInTwips(lblConnectorC, 120, 720, 2175, 255);
  GdViewerResults = Named(new QLabel(this), "GdViewerResults");
  GdViewerResults->setAlignment(Qt::AlignCenter);
  GdViewerResults->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceInTwips(GdViewerResults, 8520, 2280, 3855, 4815);
}

void frmDeepWell::Connect() {
  for (QLineEdit* box : {txtFlowrate, txtHead, txtGroundLevel, txtWaterRestLevel, txtOperatingLevel,
                         txtPumpLevel, txtDiameterDW}) {
    lastValid_[box] = QString();
    connect(box, &QLineEdit::textChanged, this, [this, box] { NumericBox_Change(*box); });
  }
  for (QLineEdit* box : {txtProject, txtDesigner}) {
    connect(box, &QLineEdit::textChanged, this, &frmDeepWell::ResetDeepWellResults);
  }
  connect(txtDescription, &QPlainTextEdit::textChanged, this, &frmDeepWell::ResetDeepWellResults);
  connect(dtpDate, &QDateEdit::dateChanged, this, &frmDeepWell::ResetDeepWellResults);
  for (ListBox* list : {comFluidType, comFlowrate, comHeadUnits, comLevelUnits, comDiameterUnits}) {
    connect(list, &ListBox::Click, this, &frmDeepWell::ResetDeepWellResults);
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
  comFluidType->SetListIndex(0);
  comFlowrate->SetListIndex(defaults.DeepWellFlowRateUnit);
  comDiameterUnits->SetListIndex(defaults.DeepWellDiameterUnit);
  comLevelUnits->SetListIndex(defaults.DeepWellLevelUnit);
  comHeadUnits->SetListIndex(defaults.DeepWellHeadUnit);
  comInstallation->SetListIndex(0);
  ShowPicture(*GdViewerResults,
              PicturePath(WindowPicture::DeepWellResultsFile, platform_.program.Folder(), 0));
  ResetDeepWellResults();
}

// ---- Snapshot and fills

DeepWellFormData frmDeepWell::Snapshot() const {
  DeepWellFormData data;
  data.txtProject = txtProject->text().toStdString();
  data.txtDesigner = txtDesigner->text().toStdString();
  const QDate date = dtpDate->date();
  data.dtpDate = text::Date{date.year(), date.month(), date.day()};
  data.txtDescription = txtDescription->toPlainText().toStdString();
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
  return {Snapshot(),
          state_.DeepWellFileLabel,
          lblRequiredValve->text().toStdString(),
          {lblConnectorA->text().toStdString(), lblConnectorB->text().toStdString(),
           lblConnectorC->text().toStdString()}};
}

bool frmDeepWell::ApplyControlStep(const FillStep& step) { return ApplyStepToControl(*this, step); }

// ---- Handlers

void frmDeepWell::ResetDeepWellResults() {
  lblConnectorA->setText(Q(CollapsedConnectorA));
  lblConnectorB->setText(Q(CollapsedConnectorB));
  lblConnectorC->setText(Q(CollapsedConnectorC));
  lblRequiredValve->setText(Q(CollapsedRequiredValve));
  SetWidthTwips(DeepWellWindowWidth);
}

void frmDeepWell::AnalyseDeepWell() {
  const DeepWellSizing sizing = qkiro::AnalyseDeepWell(Snapshot(), state_);
  if (sizing.notice) platform_.messages.Show(*sizing.notice);
  for (const FillStep& step : sizing.fill.steps) (void)ApplyFillStep(step);
}

void frmDeepWell::NumericBox_Change(QLineEdit& box) {
  const QString text = box.text();
  QString& last = lastValid_[&box];
  if (text.isEmpty() || text::ParseNumber(text.toStdString())) {
    last = text;
  } else {
    // Its own last number comes back, the cursor after it; the change passes here once more.
    box.setText(last);
    box.setCursorPosition(static_cast<int>(last.size()));
    return;
  }
  ResetDeepWellResults();
}

void frmDeepWell::ShowPicture(QLabel& viewer, const std::string& path) {
  const QPixmap picture = LoadPicture(path);
  if (picture.isNull()) return;
  viewer.setPixmap(
      picture.scaled(viewer.contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmDeepWell::comInstallation_Click() {
  const int kind = comInstallation->currentIndex();
  const std::string folder = platform_.program.Folder();
  ShowPicture(*GdViewerInstallation,
              PicturePath(WindowPicture::DeepWellInstallationFile, folder, kind));
  ShowPicture(*GdViewerResults, PicturePath(WindowPicture::DeepWellResultsFile, folder, kind));
  ResetDeepWellResults();
}

void frmDeepWell::sscResults_Click() { AnalyseDeepWell(); }

void frmDeepWell::sscNotes_Click() {
  fraNotes->show();
  fraNotes->raise();
}

void frmDeepWell::sscOK_Click() { fraNotes->hide(); }

void frmDeepWell::sscHelp_Click() { platform_.help.ShowTopic(help_topic::kDeepWell); }

}  // namespace qkiro
