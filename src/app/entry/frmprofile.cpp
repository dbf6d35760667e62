#include "app/entry/frmprofile.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/common/fill_apply.h"
#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmdeleterow.h"
#include "app/entry/window_font.h"
#include "app/pictures/control_point_legend.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/form_fill.h"
#include "core/model/general_form.h"
#include "core/model/message_titles.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

QRect Twips(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

template <typename Control>
Control* Named(Control* control, const QString& name, const QString& hint = QString()) {
  control->setObjectName(name);
  if (!hint.isEmpty()) control->setToolTip(hint);
  return control;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    const QRect& place) {
  auto* button = Named(new QPushButton(caption, parent), QString::fromUtf8(name), hint);
  button->setGeometry(place);
  return button;
}

}  // namespace

frmProfile::frmProfile(QMdiArea& area, EntryHost& host)
    : ProjectForm(area, QStringLiteral("frmProfile"), QStringLiteral("  PROFILE DATA"), 9210, 7200),
      host_(host) {
  setFont(DataWindowFont());
  tmrChange.setInterval(1000);
  tmrChange.setSingleShot(false);
  connect(&tmrChange, &QTimer::timeout, this, &frmProfile::tmrChange_Timer);

  CreateGrid();
  CreateLegend();
  CreateExistingValveFrame();
  CreateButtonsAndUnits();
  CreateControlPointPanel();
  Wire();
}

void frmProfile::CreateGrid() {
  msgProfile = Named(new CellGrid(this), QStringLiteral("msgProfile"));
  msgProfile->setGeometry(Twips(120, 240, 8955, 3615));
  msgProfile->SetRowHeights(ProfileHeadingRowHeight, ProfileDataRowHeight);
  msgProfile->SetListener(this);

  txtCell = Named(new QLineEdit(this), QStringLiteral("txtCell"));
  txtCell->setFrame(false);
  QPalette palette = txtCell->palette();
  palette.setColor(QPalette::Base, QColor(255, 192, 192));
  palette.setColor(QPalette::Text, QColor(0, 0, 255));
  txtCell->setPalette(palette);
  txtCell->hide();
  txtCell->installEventFilter(this);
  // The cell follows the editor: every change of its text, typed, deleted or pasted.
  connect(txtCell, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (editing_) msgProfile->SetTextMatrix(editRow_, editCol_, text);
  });

  lblMessage = Named(new QLabel(QStringLiteral("Double click or press space bar to edit"), this),
                     QStringLiteral("lblMessage"));
  lblMessage->setGeometry(Twips(5640, 35, 3375, 195));
  lblMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette red = lblMessage->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  lblMessage->setPalette(red);
  lblMessage->hide();
}

void frmProfile::CreateLegend() {
  fraNew =
      Named(new QGroupBox(QStringLiteral("Control point legend"), this), QStringLiteral("fraNew"));
  fraNew->setGeometry(Twips(120, 4080, 8415, 975));
  const int columnWidth = (TwipsToPixels(8415) - 12) / 4;
  for (int kind = 0; kind < 8; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    const int x = 6 + (kind % 4) * columnWidth;
    const int y = kind < 4 ? 18 : 40;
    imgCP[k] = Named(new QLabel(fraNew), ControlName("imgCP", kind),
                     ControlKindText(kind, KindSpelling::Listed));
    imgCP[k]->setGeometry(x, y, 36, 20);
    auto* caption = new QLabel(ControlKindText(kind, KindSpelling::Grid), fraNew);
    caption->setGeometry(x + 38, y, columnWidth - 40, 20);
  }
  imgPipeline = Named(new QLabel(fraNew), QStringLiteral("imgPipeline"));
  imgPipeline->setGeometry(0, 0, 36, 12);
  imgPipeline->hide();
}

void frmProfile::CreateExistingValveFrame() {
  fraOld = Named(new QGroupBox(QStringLiteral("Existing air valve details"), this),
                 QStringLiteral("fraOld"));
  fraOld->setGeometry(Twips(120, 4080, 8415, 975));
  fraOld->hide();
  optArea =
      Named(new QRadioButton(QStringLiteral(" Air valve area"), fraOld), QStringLiteral("optArea"));
  optArea->setGeometry(10, 20, 150, 18);
  optDiameter = Named(new QRadioButton(QStringLiteral(" Air valve diameter"), fraOld),
                      QStringLiteral("optDiameter"));
  optDiameter->setGeometry(10, 40, 150, 18);
  lblAD = Named(new QLabel(fraOld), QStringLiteral("lblAD"));
  lblAD->setGeometry(200, 16, 220, 18);
  comAD = Named(new ListBox(fraOld), QStringLiteral("comAD"),
                QStringLiteral("Select the diameter units"));
  comAD->setGeometry(200, 36, 100, 22);
}

void frmProfile::CreateButtonsAndUnits() {
  sscHelp = Named(new QToolButton(this), QStringLiteral("sscHelp"));
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscHelp->setIconSize(QSize(18, 18));
  sscHelp->setGeometry(Twips(8700, 4200, 375, 375));

  Frame3 = new QGroupBox(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  Frame3->setGeometry(Twips(120, 5160, 1455, 1515));
  sscAdd = Button(Frame3, "sscAdd", QStringLiteral("&Add row"),
                  QStringLiteral("Add a row to the profile grid"), QRect(8, 8, 81, 26));
  sscDelete = Button(Frame3, "sscDelete", QStringLiteral("&Delete row"),
                     QStringLiteral("Delete a row from the profile grid"), QRect(8, 38, 81, 26));
  sscView = Button(Frame3, "sscView", QStringLiteral("&View profile"),
                   QStringLiteral("View the pipeline profile"), QRect(8, 68, 81, 26));

  Frame4 = new QGroupBox(QStringLiteral("Select and enter the"), this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  Frame4->setGeometry(Twips(1635, 5160, 2250, 1515));
  auto* required = new QLabel(QStringLiteral("required data"), Frame4);
  required->setGeometry(10, 18, 130, 16);
  optNew = Named(new QRadioButton(QStringLiteral("New pipeline data"), Frame4),
                 QStringLiteral("optNew"), QStringLiteral("Select to enter the new pipeline data"));
  optNew->setGeometry(10, 42, 135, 20);
  optExisting = Named(new QRadioButton(QStringLiteral("Existing pipeline data"), Frame4),
                      QStringLiteral("optExisting"),
                      QStringLiteral("Select to enter the existing pipeline data"));
  optExisting->setGeometry(10, 68, 135, 20);
  optExisting->setEnabled(false);

  Frame1 = new QGroupBox(QStringLiteral("Profile Units"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(Twips(3960, 5160, 5115, 975));
  const int third = TwipsToPixels(5115) / 3;
  auto unitList = [&](int column, const char* caption, const char* name, const QString& hint) {
    auto* label = new QLabel(QString::fromUtf8(caption), Frame1);
    label->setGeometry(8 + column * third, 16, third - 12, 16);
    auto* list = Named(new ListBox(Frame1), QString::fromUtf8(name), hint);
    list->setGeometry(8 + column * third, 34, third - 16, 22);
    return list;
  };
  comDiameterUnits = unitList(0, "Diameter units", "comDiameterUnits",
                              QStringLiteral("Select the diameter units"));
  comCoordinatesUnitX = unitList(1, "Distance units", "comCoordinatesUnitX",
                                 QStringLiteral("Select the distance units"));
  comCoordinatesUnitY =
      unitList(2, "Level units", "comCoordinatesUnitY",
               QStringLiteral("Select the level units (pipe invert, reservoir water level etc.)"));
  comDiameterUnits->SetItems(DiameterUnits().Texts());
  comCoordinatesUnitX->SetItems(ProfileLengthUnits().Texts());
  comCoordinatesUnitY->SetItems(ProfileLengthUnits().Texts());

  frmControls = new QGroupBox(this);
  frmControls->setObjectName(QStringLiteral("frmControls"));
  frmControls->setGeometry(Twips(3960, 6075, 5115, 615));
  sscProject = Button(frmControls, "sscProject", QStringLiteral("&General Data"),
                      QStringLiteral("Go to General Data Screen"), QRect(8, 8, third - 16, 26));
  sscEconomic =
      Button(frmControls, "sscEconomic", QStringLiteral("&Economic Data"),
             QStringLiteral("Go to Economic Data Screen"), QRect(8 + third, 8, third - 16, 26));
  sscResults =
      Button(frmControls, "sscResults", QStringLiteral("&Results"),
             QStringLiteral("Go to Results Screen"), QRect(8 + 2 * third, 8, third - 16, 26));
}

void frmProfile::Wire() {
  for (ListBox* list : {comDiameterUnits, comCoordinatesUnitX, comCoordinatesUnitY, comAD}) {
    connect(list, &ListBox::Click, this, &frmProfile::Invalidate);
  }
  connect(optNew, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optNew_Click();
  });
  connect(optExisting, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optExisting_Click();
  });
  connect(optArea, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optArea_Click();
  });
  connect(optDiameter, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optDiameter_Click();
  });
  connect(sscAdd, &QPushButton::clicked, this, &frmProfile::sscAdd_Click);
  connect(sscDelete, &QPushButton::clicked, this, &frmProfile::sscDelete_Click);
  connect(sscView, &QPushButton::clicked, this, &frmProfile::sscView_Click);
  connect(sscProject, &QPushButton::clicked, this, &frmProfile::sscProject_Click);
  connect(sscEconomic, &QPushButton::clicked, this, &frmProfile::sscEconomic_Click);
  connect(sscResults, &QPushButton::clicked, this, &frmProfile::sscResults_Click);
  connect(sscHelp, &QToolButton::clicked, this, &frmProfile::sscHelp_Click);

  for (QWidget* control : std::initializer_list<QWidget*>{
           comDiameterUnits, comCoordinatesUnitX, comCoordinatesUnitY, optNew, optExisting, sscAdd,
           sscDelete, sscView, sscProject, sscEconomic, sscResults}) {
    host_.HintOnFocus(*control);
  }
  host_.HintOnPointer(*optNew);
  host_.HintOnPointer(*optExisting);
  host_.HintOnBackground(*this, QStringLiteral("Enter the project Profile Data"));
}

ProfileFormData frmProfile::Snapshot() const {
  ProfileFormData p;
  p.rows = msgProfile->DataRows();
  p.comDiameterUnits = comDiameterUnits->currentIndex();
  p.comCoordinatesUnitX = comCoordinatesUnitX->currentIndex();
  p.comCoordinatesUnitY = comCoordinatesUnitY->currentIndex();
  p.comAD = comAD->currentIndex();
  p.optArea = optArea->isChecked();
  p.optDiameter = optDiameter->isChecked();
  p.optNew = optNew->isChecked();
  p.optExisting = optExisting->isChecked();
  return p;
}

bool frmProfile::ApplyControlStep(const FillStep& step) {
  if (step.action == FillAction::ShowProfileGrid) {
    ShowProfileGrid(step.grid);
    return true;
  }
  if (step.action == FillAction::Call) {
    if (step.control != "SetProfilePictures") return false;
    SetProfilePictures();
    return true;
  }
  if (step.action == FillAction::Select && step.value != 0) {
    // Selecting the option that is selected already runs its Click all the same.
    auto* option = findChild<QRadioButton*>(QString::fromStdString(step.control));
    if (option != nullptr && option->isChecked()) {
      if (option == optNew) optNew_Click();
      if (option == optExisting) optExisting_Click();
      if (option == optArea) optArea_Click();
      if (option == optDiameter) optDiameter_Click();
      return true;
    }
  }
  return ApplyStepToControl(*this, step);
}

void frmProfile::Invalidate() { host_.InvalidateResults(); }

void frmProfile::SetProfilePictures() {
  const bool sewage = host_.state().FluidType != 0;
  for (int kind = 0; kind < 8; ++kind) {
    imgCP[static_cast<std::size_t>(kind)]->setPixmap(
        Picture(WindowPicture::ControlPointLegend, kind, sewage));
  }
  imgPipeline->setPixmap(Picture(WindowPicture::PipelineLegend, 0, sewage));
}

void frmProfile::mousePressEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint()) == nullptr) {
    Form_MouseDown(event->button(), event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);
}

void frmProfile::Form_MouseDown(Qt::MouseButton button, const QPoint& screenPosition) {
  if (button == Qt::RightButton) host_.PopUpFileMenu(screenPosition);
}

void frmProfile::optNew_Click() {
  host_.state().ExistingPipeline = 0;
  fraOld->hide();
  fraNew->show();
  ReadProfileGrid();
  ShowProfileGrid();
}

void frmProfile::optExisting_Click() {
  host_.state().ExistingPipeline = 1;
  fraOld->show();
  fraNew->hide();
  ReadProfileGrid();
  ShowProfileGrid();
}

void frmProfile::optArea_Click() {
  lblAD->setText(QString::fromStdString(ExistingValveSizeCaption(false)));
  comAD->SetItems(ExistingValveSizeItems(false));
  comAD->SetListIndex(host_.state().USUnits != 0 ? 1 : 0);
  Invalidate();
}

void frmProfile::optDiameter_Click() {
  lblAD->setText(QString::fromStdString(ExistingValveSizeCaption(true)));
  comAD->SetItems(ExistingValveSizeItems(true));
  comAD->SetListIndex(host_.state().USUnits != 0 ? 1 : 0);
  Invalidate();
}

void frmProfile::sscAdd_Click() { InsertProfileRow(); }

void frmProfile::sscDelete_Click() {
  frmDeleteRow dialog(*this, host_.platform(), this);
  host_.platform().modal.Exec(dialog);
}

void frmProfile::sscView_Click() {
  // The view ends with the results discarded; valve edits on them go only when the user agrees.
  if (!host_.ValveEditsMayGo()) return;
  ProjectState& state = host_.state();
  state.ProfileViewReady = 0;
  auto neverSaved = [this] { return host_.state().GeneralFileLabel == NewProjectFileLabel; };
  if (neverSaved()) {
    host_.platform().messages.Show(
        Message{ProjectTitle, "The project must first be saved before the profile can be viewed",
                MessageIcon::Warning, MessageButtons::Ok});
    host_.SaveProjectAs();
    if (neverSaved()) return;
  } else {
    host_.SaveProject();
  }
  state.ProfileViewReady = 0;
  host_.ValidateAnalysisInput();
  host_.CloseProfileView();
  if (state.ProfileViewReady == 1) {
    host_.Hide(ProjectWindow::Profile);
    const bool opened = host_.OpenProfileView();
    host_.Hide(ProjectWindow::General);
    // Without a view to look at, the profile stays in front.
    if (!opened) host_.ShowAtTopLeft(ProjectWindow::Profile);
  }
  host_.InvalidateResults();
}

void frmProfile::sscProject_Click() {
  host_.Hide(ProjectWindow::Profile);
  host_.ShowAtTopLeft(ProjectWindow::General);
}

void frmProfile::sscEconomic_Click() {
  host_.ShowAtTopLeft(ProjectWindow::Economic);
  host_.Hide(ProjectWindow::Profile);
}

void frmProfile::sscResults_Click() { host_.ShowResultsOrAnalysis(); }

void frmProfile::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kProfile); }

}  // namespace qkiro
