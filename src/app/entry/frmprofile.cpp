/*
 * Builds the profile window out of its controls, wires their signals and answers its options, unit
 * lists and buttons. The constructor creates everything first and connects last. After that a
 * change of an option or unit goes through InputChanged, which can refuse it, before the handler
 * touches the project state or rebuilds the grid. Snapshot reads the controls for the project
 * procedures, and ApplyControlStep writes them from fill steps, so the two are the way out and the
 * way in for the window's data. The project state, the other windows, saving and messages are
 * reached through the host, which must outlive the window.
 */
#include "app/entry/frmprofile.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/common/command_button.h"
#include "app/common/display_list_painter.h"
#include "app/common/file_text_box.h"
#include "app/common/fill_apply.h"
#include "app/common/form_controls.h"
#include "app/common/list_box.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmdeleterow.h"
#include "app/entry/window_font.h"
#include "app/pictures/control_point_legend.h"
#include "app/pictures/picture_catalogue.h"
#include "core/entry/key_filters.h"
#include "core/model/form_fill.h"
#include "core/model/general_form.h"
#include "core/model/message_titles.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "platform/platform.h"

namespace qkiro {

frmProfile::frmProfile(QMdiArea& area, EntryHost& host)
    : ProjectForm(area, QStringLiteral("frmProfile"), QStringLiteral("  PROFILE DATA"), 9210, 7200),
      host_(host) {
  setFont(DataWindowFont());
  // Repeats every second once started; nothing in the constructor starts it.
  tmrChange.setInterval(1000);
  tmrChange.setSingleShot(false);
  connect(&tmrChange, &QTimer::timeout, this, &frmProfile::tmrChange_Timer);

  CreateGrid();
  CreateLegend();
  CreateExistingValveFrame();
  CreateButtonsAndUnits();
  CreateControlPointPanel();
  // Comes last because it dereferences the controls made above; whatever the unit lists signal
  // while they are filled therefore reaches no handler of this window.
  Wire();
}

void frmProfile::CreateGrid() {
  msgProfile = Control(new CellGrid(this), "msgProfile", QString(), 120, 240, 8955, 3615);
  msgProfile->SetRowHeights(ProfileHeadingRowHeight, ProfileDataRowHeight);
  msgProfile->SetListener(this);

  // One editor serves all cells. It stays hidden until it is opened over the current cell, and
  // editRow_ and editCol_ say which cell that is.
  txtCell = Named(new QLineEdit(this), "txtCell");
  txtCell->setFrame(false);
  QPalette palette = txtCell->palette();
  palette.setColor(QPalette::Base, QColor(255, 192, 192));
  palette.setColor(QPalette::Text, ColourOf(draw::Blue));
  txtCell->setPalette(palette);
  txtCell->hide();
  // The window's eventFilter sees the editor's events before the editor itself does.
  txtCell->installEventFilter(this);
  // The lambda reads editCol_ at each check rather than a copy taken here, so the same editor
  // follows the rules of whichever column it currently lies over.
  CheckUserEdits(*txtCell,
                 [this](std::string_view text) { return TypeableGridText(editCol_, text); });
  // Taken right after CheckUserEdits, so the pointer is the validator in place at this moment. It
  // is kept beside fileText_ so that either can be set on the editor by column.
  numberText_ = txtCell->validator();
  // A paste a number column cannot take is refused whole, and one into a description leaves out
  // what the file cannot hold, each with the signal of a refused key.
  SignalRefusals(*txtCell, host_.refusedKeys(),
                 [this] { return HintText(GridColumnHint(editCol_)); });
  fileText_ = FileTextValidator(txtCell);
  // textChanged, unlike textEdited, also fires when code sets the text, so txtCell_Change runs for
  // both.
  connect(txtCell, &QLineEdit::textChanged, this, &frmProfile::txtCell_Change);

  lblMessage =
      Named(Label(this, HintText(ControlPointCellHint), 5640, 35, 3375, 195), "lblMessage");
  lblMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Coloured(lblMessage, draw::Red);
  lblMessage->hide();
}

// The legend and the existing-valve frame occupy the same rectangle. Exactly one is meant to show:
// optNew_Click and optExisting_Click swap them, and fraOld starts hidden.
void frmProfile::CreateLegend() {
  fraNew = Frame(this, "fraNew", "Control point legend", 120, 4080, 8415, 975);
  // Four columns of pictures at their own size, Nothing first, each naming its kind in its tip.
  const ControlPointLegend legend =
      AddControlPointLegend(*fraNew, KindSpelling::Grid, {.nothing = true, .tips = true});
  // Four columns take 90 + 4 * 2055 = 8310 of the frame's 8415 units of width; a wider column
  // would push the last captions out of the frame.
  constexpr int ColumnWidth = 2055;
  for (int kind = 0; kind < ControlKindCount; ++kind) {
    const LegendEntry& entry = legend[static_cast<std::size_t>(kind)];
    // Kinds 0 to 3 fill the upper row and the rest the lower one. Kind 5 gives 5 % 4 = 1, so its
    // picture stands at left 90 + 2055 = 2145, top 615, and its caption starts at 2715.
    const int left = 90 + (kind % 4) * ColumnWidth;
    const int top = kind < 4 ? 285 : 615;
    Placed(entry.picture, left, top, 540, 300);
    Placed(entry.caption, left + 570, top, ColumnWidth - 600, 300);
  }
  // The picture labels are kept so that SetProfilePictures can exchange their pictures when the
  // fluid differs, without building the legend again.
  imgCP = LegendPictures(legend);
  imgPipeline = Placed(Named(new QLabel(fraNew), "imgPipeline"), 0, 0, 540, 180);
  imgPipeline->hide();
}

void frmProfile::CreateExistingValveFrame() {
  fraOld = Frame(this, "fraOld", "Existing air valve details", 120, 4080, 8415, 975);
  fraOld->hide();
  optArea = OptionButton(fraOld, "optArea", " Air valve area", QString(), 150, 300, 2250, 270);
  optDiameter =
      OptionButton(fraOld, "optDiameter", " Air valve diameter", QString(), 150, 600, 2250, 270);
  // The label is empty and comAD has no items until optArea_Click or optDiameter_Click fills both
  // for the chosen kind of size.
  lblAD = Named(Label(fraOld, QString(), 3000, 240, 3300, 270), "lblAD");
  comAD = List(fraOld, "comAD", "Select the diameter units", 3000, 540, 1500, 330);
}

void frmProfile::CreateButtonsAndUnits() {
  sscHelp = Control(new QToolButton(this), "sscHelp", QString(), 8700, 4200, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PressOnEnter(*sscHelp);
  sscHelp->setIconSize(QSize(18, 18));

  Frame3 = Frame(this, "Frame3", QString(), 120, 5160, 1455, 1515);
  sscAdd =
      Button(Frame3, "sscAdd", "&Add row", "Add a row to the profile grid", 120, 120, 1215, 390);
  sscDelete = Button(Frame3, "sscDelete", "&Delete row", "Delete a row from the profile grid", 120,
                     570, 1215, 390);
  sscView =
      Button(Frame3, "sscView", "&View profile", "View the pipeline profile", 120, 1020, 1215, 390);

  // The caption takes two lines, so it stands inside the frame rather than on its line.
  Frame4 = Frame(this, "Frame4", QString(), 1635, 5160, 2250, 1515);
  Wrapped(Label(Frame4, "Select and enter the required data", 150, 120, 1950, 450));
  optNew = OptionButton(Frame4, "optNew", "New pipeline data",
                        "Select to enter the new pipeline data", 150, 630, 2025, 300);
  optExisting = OptionButton(Frame4, "optExisting", "Existing pipeline data",
                             "Select to enter the existing pipeline data", 150, 1020, 2025, 300);
  // Greyed out against the user's clicks only: a check set by code still emits toggled and so
  // reaches optExisting_Click.
  optExisting->setEnabled(false);

  Frame1 = Frame(this, "Frame1", "Profile Units", 3960, 5160, 5115, 975);
  // Three columns, each a third of the frame's 341 pixels.
  constexpr int Third = 1695;
  // Column 2 starts at 120 + 2 * 1695 = 3510 and its list is 1695 - 240 = 1455 wide, so it ends at
  // 4965, inside the frame's 5115.
  auto unitList = [&](int column, const char* caption, const char* name, const char* hint) {
    const int left = 120 + column * Third;
    Label(Frame1, caption, left, 255, Third - 180, 240);
    return List(Frame1, name, hint, left, 510, Third - 240, 330);
  };
  comDiameterUnits = unitList(0, "Diameter units", "comDiameterUnits", "Select the diameter units");
  comCoordinatesUnitX =
      unitList(1, "Distance units", "comCoordinatesUnitX", "Select the distance units");
  comCoordinatesUnitY =
      unitList(2, "Level units", "comCoordinatesUnitY",
               "Select the level units (pipe invert, reservoir water level etc.)");
  // Snapshot reports these choices as positions, not texts, so the order of the items is part of
  // the data: reordering them changes what a stored position means.
  comDiameterUnits->SetItems(DiameterUnits().Texts());
  comCoordinatesUnitX->SetItems(ProfileLengthUnits().Texts());
  comCoordinatesUnitY->SetItems(ProfileLengthUnits().Texts());

  frmControls = Frame(this, "frmControls", QString(), 3960, 6075, 5115, 615);
  sscProject = Button(frmControls, "sscProject", "&General Data", "Go to General Data Screen", 120,
                      120, Third - 240, 390);
  sscEconomic = Button(frmControls, "sscEconomic", "&Economic Data", "Go to Economic Data Screen",
                       120 + Third, 120, Third - 240, 390);
  sscResults = Button(frmControls, "sscResults", "&Results", "Go to Results Screen",
                      120 + 2 * Third, 120, Third - 240, 390);
}

void frmProfile::Wire() {
  for (ListBox* list : {comDiameterUnits, comCoordinatesUnitX, comCoordinatesUnitY, comAD}) {
    // The answer is dropped on purpose: unlike the options, these lists have no further work to do
    // after an accepted change.
    connect(list, &ListBox::Click, this, [this, list] { (void)InputChanged(*list); });
  }
  // These are the same eight controls that the handlers here pass to InputChanged; a new input of
  // that sort belongs in this list as well.
  RememberInputs({comDiameterUnits, comCoordinatesUnitX, comCoordinatesUnitY, comAD, optNew,
                  optExisting, optArea, optDiameter});
  // Switching options emits toggled twice, once for the option going off and once for the one
  // going on. Only the latter may run the handler, or each switch would do the work of both modes.
  connect(optNew, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optNew_Click();
  });
  connect(optExisting, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optExisting_Click();
  });
  // A cell's text and the rows are the profile's data; its colours and current cell are not.
  // The key, click or row command that changes them has asked about valve edits already.
  const QAbstractItemModel* cells = msgProfile->model();
  connect(
      cells, &QAbstractItemModel::dataChanged, this,
      [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
        // An empty role list is Qt's way of saying that any role may have changed, so it counts as
        // a change of text.
        if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)) {
          emit InputEdited();
        }
      });
  connect(cells, &QAbstractItemModel::rowsInserted, this, &frmProfile::InputEdited);
  connect(cells, &QAbstractItemModel::rowsRemoved, this, &frmProfile::InputEdited);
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

  host_.HintOnPointer(*optNew);
  host_.HintOnPointer(*optExisting);
  host_.HintOnBackground(*this, QStringLiteral("Enter the project Profile Data"));
}

// Reads the controls only. An entry still open in the control-point panel is not yet in the rows,
// so a caller that needs it calls TakeControlPointEntry first, as sscView_Click does.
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

// Returns true when the step was carried out. The grid and the one known call are handled here,
// and other steps go on to ApplyStepToControl; a call by another name is turned down with false.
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
    // A checked option emits no toggled when it is checked again, so its handler is called
    // directly; otherwise a fill that keeps the same mode would leave the grid, frames or size
    // list as they were. An unchecked option falls through and runs its handler by the signal.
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

// Which input changed makes no difference, since each one invalidates the results alike. takeBack
// goes to the host to undo the change if the user keeps the results.
bool frmProfile::ChangeMayGo(QWidget& /*input*/, const std::function<void()>& takeBack) {
  return host_.DiscardResults(takeBack);
}

QWidget* frmProfile::FirstBox() const { return msgProfile; }

// Any FluidType other than 0 selects the sewage pictures. Nothing here watches the fluid, so this
// has to be called again after it changes.
void frmProfile::SetProfilePictures() {
  const bool sewage = host_.state().FluidType != 0;
  ShowControlPointPictures(imgCP, sewage, LegendFit::OwnSize);
  imgPipeline->setPixmap(Picture(WindowPicture::PipelineLegend, 0, sewage));
}

void frmProfile::mousePressEvent(QMouseEvent* event) {
  // A press that a child ignores is passed up to its parent, so the check keeps the file menu to
  // the bare background of the window.
  if (childAt(event->position().toPoint()) == nullptr) {
    Form_MouseDown(event->button(), event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);
}

void frmProfile::Form_MouseDown(Qt::MouseButton button, const QPoint& screenPosition) {
  if (button == Qt::RightButton) host_.PopUpFileMenu(screenPosition);
}

void frmProfile::optNew_Click() {
  // Asked before anything else: on a refusal the state, the frames and the grid must all stay as
  // they are.
  if (!InputChanged(*optNew)) return;
  host_.state().ExistingPipeline = 0;
  fraOld->hide();
  fraNew->show();
  // Reading comes before showing, because ShowProfileGrid rebuilds the grid from the working
  // profile and cell texts not yet read would be lost. The current cell returns to row 1, column
  // 1.
  ReadProfileGrid();
  ShowProfileGrid();
}

void frmProfile::optExisting_Click() {
  if (!InputChanged(*optExisting)) return;
  host_.state().ExistingPipeline = 1;
  fraOld->show();
  fraNew->hide();
  ReadProfileGrid();
  ShowProfileGrid();
}

void frmProfile::optArea_Click() {
  if (!InputChanged(*optArea)) return;
  lblAD->setText(QString::fromStdString(ExistingValveSizeCaption(false)));
  comAD->SetItems(ExistingValveSizeItems(false));
  // The items must be in before one can be selected. The unit is set afresh at each switch,
  // position 1 for US units and 0 otherwise, so an earlier choice in the list does not carry over.
  comAD->SetListIndex(host_.state().USUnits != 0 ? 1 : 0);
}

void frmProfile::optDiameter_Click() {
  if (!InputChanged(*optDiameter)) return;
  lblAD->setText(QString::fromStdString(ExistingValveSizeCaption(true)));
  comAD->SetItems(ExistingValveSizeItems(true));
  comAD->SetListIndex(host_.state().USUnits != 0 ? 1 : 0);
}

// Despite the caption the row is inserted, not appended; AddProfileRow is the separate operation.
void frmProfile::sscAdd_Click() { InsertProfileRow(); }

void frmProfile::sscDelete_Click() {
  // The dialog lives on the stack, and Exec blocks until it closes, so it cannot outlast this
  // call.
  frmDeleteRow dialog(*this, host_.platform(), this);
  host_.platform().modal.Exec(dialog);
}

void frmProfile::sscView_Click() {
  // The view saves the project: the results go as the file is written, valve edits on them on
  // the user's word; a No, or a save that writes nothing, stops the view with the results kept.
  // The view reads the data: the panel's open entry first, as its OK would take it.
  if (!TakeControlPointEntry()) return;
  ProjectState& state = host_.state();
  state.ProfileViewReady = 0;
  // Evaluated anew at each call: once to choose between the two ways of saving, and again after
  // SaveProjectAs, where a label still reading as new means nothing was written even if the call
  // returned true.
  auto neverSaved = [this] { return host_.state().GeneralFileLabel == NewProjectFileLabel; };
  // A save that writes nothing (refused, failed or cancelled) has said why: the view stops.
  if (neverSaved()) {
    host_.platform().messages.Show(
        Message{ProjectTitle, "The project must first be saved before the profile can be viewed",
                MessageIcon::Warning, MessageButtons::Ok});
    if (!host_.SaveProjectAs() || neverSaved()) return;
  } else if (!host_.SaveProject()) {
    return;
  }
  // Cleared again after the save, so that a 1 found below was set after this point and not left
  // over from earlier.
  state.ProfileViewReady = 0;
  host_.ValidateAnalysisInput();
  // An older view is closed even when the input check fails, so it cannot stay open showing
  // outdated data.
  host_.CloseProfileView();
  if (state.ProfileViewReady == 1) {
    host_.Hide(ProjectWindow::Profile);
    // The result is kept because the general window is hidden either way; on failure the profile
    // window, hidden just above, has to be brought back or neither would be showing.
    const bool opened = host_.OpenProfileView();
    host_.Hide(ProjectWindow::General);
    // Without a view to look at, the profile stays in front.
    if (!opened) host_.ShowAtTopLeft(ProjectWindow::Profile);
  }
  // The results went with the save: nothing is asked here.
  (void)host_.DiscardResults();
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
