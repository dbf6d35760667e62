// The valve editing room of the results window: the pointer over the profile plot, the
// position-details panel over it, and its Delete, Move and combine commands on the theoretic
// table.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "app/common/covering_panel.h"
#include "app/common/focus_mark.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "app/results/frmresults.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"
#include "core/draw/colours.h"
#include "core/editing/valve_combine.h"
#include "core/editing/valve_edit.h"
#include "core/graphs/closeup_graph.h"
#include "core/model/message_titles.h"
#include "core/model/project_state.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"
#include "platform/platform.h"

namespace qkiro {

namespace {

constexpr int kPanelWidth = 12945;
constexpr int kRingRadius = 120;

QString UnitValue(double value, std::int16_t unitCode) {
  std::string out = text::Format(value, "#0.000");
  out += ' ';
  out += ProfileLengthUnits().Text(unitCode);
  return QString::fromStdString(out);
}

// A selection kept from another table may lie beyond this one.
std::int16_t Clamped(std::int16_t point, const AnalysisTable& table) {
  return static_cast<std::int16_t>(
      std::clamp<int>(point, 1, std::max<int>(1, table.AnalysisPointCount)));
}

// The keys of a horizontal slider as the pipeline lies on the plot: Left, Up and Page Up move
// upstream, Right, Down and Page Down downstream, Home and End to the ends.
class SliderKeys : public QObject {
 public:
  explicit SliderKeys(QScrollBar& slider) : QObject(&slider), slider_(slider) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &slider_ || event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key.key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
      case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
      case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
      case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
      case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
      default:
        return false;
    }
    slider_.triggerAction(action);
    return true;
  }

 private:
  QScrollBar& slider_;
};

void SetOption(QRadioButton* option, bool on) {
  option->setAutoExclusive(false);
  option->setChecked(on);
  option->setAutoExclusive(true);
}

}  // namespace

void frmResults::CreateDetailsPanel() {
  sspDetails = ThinPanel(picGraph, "sspDetails", 0, 0, 3600, 5355);
  lblSelected = Named(Label(sspDetails, "Nr: 1", 120, 120, 1800, 255), "lblSelected");
  optUP = OptionButton(sspDetails, "optUP", "Upstream", QString(), 120, 420, 1500, 255);
  optDown = OptionButton(sspDetails, "optDown", "Downstream", QString(), 1680, 420, 1500, 255);
  // The panel gives them the focus as it opens, where the style marks only a Tab's.
  MarkFocus(*optUP);
  MarkFocus(*optDown);
  Label(sspDetails, "Distance :", 120, 780, 960, 225);
  lblDetailX = Named(Label(sspDetails, "", 1140, 780, 2340, 225), "lblDetailX");
  Label(sspDetails, "Elevation :", 120, 1020, 960, 225);
  lblDetailY = Named(Label(sspDetails, "", 1140, 1020, 2340, 225), "lblDetailY");
  Label(sspDetails, "Descripton :", 120, 1260, 960, 225);
  lblDetailDescription =
      Wrapped(Named(Label(sspDetails, "", 120, 1500, 3360, 690), "lblDetailDescription"));
  imgDetails = Control(new QLabel(sspDetails), "imgDetails", QString(), 120, 2400, 2520, 1500);

  sscDelete = Button(sspDetails, "sscDelete", "&Delete", "Delete this valve", 2760, 2400, 915, 300);
  sscMove = Button(sspDetails, "sscMove", "&Move", "Move this valve", 2760, 2760, 915, 300);
  sscCombine =
      Button(sspDetails, "sscCombine", "Com&bine", "Combine this valve", 2760, 3120, 915, 300);
  // Its own access letter: P names Profile Data on this window.
  sscPrevious =
      Button(sspDetails, "sscPrevious", "Previo&us", "Previous point", 2760, 3480, 915, 300);
  sscNext = Button(sspDetails, "sscNext", "&Next", "Next valve", 2760, 3840, 915, 300);
  sscCancel = Button(sspDetails, "sscCancel", "&Cancel", "Cancel and return to profile", 2760, 4200,
                     915, 300);

  lblMove =
      Named(Label(sspDetails, "This selected valve should be moved where:", 120, 4560, 3480, 225),
            "lblMove");
  hscMoveDistance = Control(new QScrollBar(Qt::Horizontal, sspDetails), "hscMoveDistance",
                            QString(), 120, 4860, 2520, 255);
  hscMoveDistance->setRange(0, 4000);
  hscMoveDistance->setValue(NoShiftValue);
  hscMoveDistance->setSingleStep(1);
  hscMoveDistance->setPageStep(100);
  MarkFocus(*hscMoveDistance);
  // Tab and a click give it the focus, for the arrow and page keys.
  hscMoveDistance->setFocusPolicy(Qt::StrongFocus);
  hscMoveDistance->installEventFilter(new SliderKeys(*hscMoveDistance));
  lblMoveDistance = Named(Label(sspDetails, "0.00", 2700, 4860, 840, 255), "lblMoveDistance");

  picMoveGraph = PictureBox(sspDetails, "picMoveGraph", 3720, 240, 9135, 4815);
  picMoveGraph->installEventFilter(this);
  CreateCombinePanel();
  HoldKeysWhileShown(*sspDetails, *sscCancel);

  connect(picGraph, &GraphWidget::pointerMoved, this,
          [this](double x, double y) { picGraph_MouseMove(x, y); });
  connect(picGraph, &GraphWidget::pointerReleased, this,
          [this](double x, double y, Qt::MouseButton button) { picGraph_MouseUp(x, y, button); });
  // A side option reacts when it is turned on, by the user or from code.
  connect(optUP, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optUP_Click();
  });
  connect(optDown, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optDown_Click();
  });
  connect(sscDelete, &QPushButton::clicked, this, &frmResults::sscDelete_Click);
  connect(sscMove, &QPushButton::clicked, this, &frmResults::sscMove_Click);
  connect(sscCombine, &QPushButton::clicked, this, &frmResults::sscCombine_Click);
  connect(sscPrevious, &QPushButton::clicked, this, &frmResults::sscPrevious_Click);
  connect(sscNext, &QPushButton::clicked, this, &frmResults::sscNext_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmResults::sscCancel_Click);
  connect(hscMoveDistance, &QScrollBar::valueChanged, this, &frmResults::hscMoveDistance_Change);
}

void frmResults::CreateCombinePanel() {
  sspCombine = ThinPanel(sspDetails, "sspCombine", 120, 1845, 2640, 3375);
  QLabel* intro = Label(sspCombine,
                        "Air valves located close together can be combined into a single "
                        "location: Combine with valve on:",
                        120, 120, 2400, 855);
  intro->setWordWrap(true);
  sscCombineLeft = Button(sspCombine, "sscCombineLeft", "&Left",
                          "Click to combine valve on left with this valve", 140, 1080, 1155, 300);
  sscCombineRight = Button(sspCombine, "sscCombineRight", "&Right",
                           "Click to combine valve on right with this one", 1340, 1080, 1155, 300);
  lblCombine = Wrapped(Named(Label(sspCombine, "", 240, 1560, 2175, 1215), "lblCombine"));
  sscCancelCombine = Button(sspCombine, "sscCancelCombine", "&Cancel",
                            "Cancel and return to the profile plot", 140, 2880, 1155, 300);
  sscOK = Button(sspCombine, "sscOK", "&OK", "Return to the profile plot", 1340, 2880, 1155, 300);
  connect(sscCombineLeft, &QPushButton::clicked, this, &frmResults::sscCombineLeft_Click);
  connect(sscCancelCombine, &QPushButton::clicked, this, &frmResults::sscCancelCombine_Click);
  connect(sscOK, &QPushButton::clicked, this, &frmResults::sscOK_Click);
}

// ---- The pointer over the plot

frmResults::PointerHit frmResults::HitOnShownPlot(double x, double y,
                                                   std::int16_t current) const {
  const ShownPlot& shown = *plotShown_;
  const GraphFrame& f = shown.frame;
  PointerHit hit;
  hit.point = current;
  const auto left = static_cast<std::int16_t>(f.GraphLeft + FrameInset);
  const auto right = static_cast<std::int16_t>(f.GraphRight + FrameInset);
  const auto top = static_cast<std::int16_t>(f.GraphTop - FrameInset);
  const auto bottom = static_cast<std::int16_t>(f.GraphBottom - FrameInset);
  hit.across = x >= left && x <= right;
  if (!hit.across) return hit;
  const AnalysisTable& table =
      shown.member == ProfileMember::New ? *session_.table : *session_.optimized;
  const double u = PointerDistance(x, f.GraphLeft, f.GraphScaleX, f.GraphOriginX);
  hit.point = Clamped(
      NearestPoint(table, session_.si->DistanceFactor, u, shown.first, shown.last, current), table);
  hit.within = y >= top && y <= bottom;
  return hit;
}

void frmResults::picGraph_MouseMove(double x, double y) {
  // The open panel covers the graph: what reaches it through the panel is not the graph's.
  if (!sspDetails->isHidden()) return;
  const ProjectState& state = host_.state();
  const bool theoretic = optNew->isChecked();
  // The redraw takes the last ring away; readout, search and ring are the plot's on show.
  if (!RedrawShownPlot(theoretic ? ProfileMember::New : ProfileMember::Optimized)) return;
  const GraphFrame& f = plotShown_->frame;
  const auto left = static_cast<std::int16_t>(f.GraphLeft + FrameInset);
  const auto bottom = static_cast<std::int16_t>(f.GraphBottom - FrameInset);
  const QString outOfRange = QStringLiteral("Out of range");
  std::int16_t& selected = theoretic ? session_.SelectedPoint : session_.SelectedPointOptimized;
  const PointerHit hit = HitOnShownPlot(x, y, selected);
  if (!hit.across) {
    lblX->setText(outOfRange);
    lblY->setText(outOfRange);
    return;
  }
  lblX->setText(UnitValue((x - left) / f.GraphScaleX + f.GraphOriginX, state.DistanceUnit));
  selected = hit.point;
  lblSelected->setText(QStringLiteral("Nr: %1").arg(selected));

  if (!hit.within) {
    lblY->setText(outOfRange);
    lblX->setText(outOfRange);
    return;
  }
  // The ring goes on the drawing on show; the next redraw takes it away.
  draw::Primitive ring;
  ring.kind = draw::PrimitiveKind::Circle;
  ring.x1 = (*session_.GraphPointX)[static_cast<std::size_t>(selected)];
  ring.y1 = (*session_.GraphPointY)[static_cast<std::size_t>(selected)];
  ring.x2 = kRingRadius;
  ring.pen.colour = draw::SelectionRing;
  ring.pen.width = 2;
  picGraph->displayList().items.push_back(ring);
  picGraph->update();
  lblY->setText(UnitValue((bottom - y) / f.GraphScaleY + f.GraphOriginY, state.LevelUnit));
}

void frmResults::picGraph_MouseUp(double x, double y, Qt::MouseButton button) {
  if (button != Qt::LeftButton || !sspDetails->isHidden()) return;
  const bool theoretic = optNew->isChecked();
  const ProfileMember member = theoretic ? ProfileMember::New : ProfileMember::Optimized;
  const AnalysisTable& table = theoretic ? *session_.table : *session_.optimized;
  if (!plotShown_ || plotShown_->member != member) return;
  // The release opens what lies under it, never a selection kept from an earlier move: nothing
  // where the pointer is off the data area, where no ring would be drawn.
  std::int16_t& selected = theoretic ? session_.SelectedPoint : session_.SelectedPointOptimized;
  const PointerHit hit = HitOnShownPlot(x, y, Clamped(selected, table));
  if (!hit.within) return;
  const std::int16_t point = hit.point;
  selected = point;
  lblSelected->setText(QStringLiteral("Nr: %1").arg(point));
  PlaceInTwips(sspDetails, 0, 0, kPanelWidth, 5355);
  const SideOptions side = ChooseSide(
      table, point,
      {optUP->isEnabled(), optDown->isEnabled(), optUP->isChecked(), optDown->isChecked()});
  optUP->setEnabled(side.upEnabled);
  optDown->setEnabled(side.downEnabled);
  const bool turnUp = side.upOn && !optUP->isChecked();
  const bool turnDown = side.downOn && !optDown->isChecked();
  {
    // The side is turned on quietly: the details below are its reaction, close-up drawn once.
    const QSignalBlocker quietUp(optUP);
    const QSignalBlocker quietDown(optDown);
    if (turnUp) optUP->setChecked(true);
    if (turnDown) optDown->setChecked(true);
  }
  if (theoretic) {
    FillPositionDetails();
  } else {
    // A side turned on holds the slider at no shift, as a click on that side does.
    if (turnUp || turnDown) FillPositionDetails();
    FillPositionDetailsOptimized();
  }
  DrawMoveGraph(!theoretic);
  // Shown once filled, so that the focus goes to its first control as it now stands.
  sspDetails->show();
  sspDetails->raise();
  // The plot again, without the pointer's ring.
  (void)RedrawShownPlot(member);
}

// ---- The details panel

int frmResults::ShownSide() const {
  if (optUP->isChecked()) return 1;
  if (optDown->isChecked()) return 2;
  return 0;
}

void frmResults::ShowSideTexts(const AnalysisTable& table, std::int16_t point, int side) {
  const ProjectState& state = host_.state();
  const SIValues& si = *session_.si;
  const auto p = static_cast<std::size_t>(point);
  const auto s = static_cast<std::size_t>(side);
  lblDetailX->setText(UnitValue(
      static_cast<float>(table.AnalysisChainage[p][s] / si.DistanceFactor), state.DistanceUnit));
  lblDetailY->setText(
      UnitValue(static_cast<float>(table.AnalysisLevel[p][s] / si.LevelFactor), state.LevelUnit));
  const std::string description =
      text::Trim(table.ValveDescription[p][s]) + " (" + text::Trim(table.ValveSizeText[p][s]) + ")";
  lblDetailDescription->setText(QString::fromStdString(description));
  imgDetails->setPixmap(Picture(WindowPicture::ValveDetail, 0, state.FluidType != 0));
  imgDetails->show();
}

void frmResults::ShowSlider() {
  const ProjectState& state = host_.state();
  const MoveSlider& slider = details_.slider;
  {
    const QSignalBlocker quiet(hscMoveDistance);
    hscMoveDistance->setRange(slider.min, slider.max);
    hscMoveDistance->setValue(slider.value);
  }
  // The caption always names the shift the move will quote, unit included.
  details_.slider.shiftCaption =
      ShiftCaption(slider.value, ProfileLengthUnits().Text(state.DistanceUnit));
  lblMoveDistance->setText(QString::fromStdString(details_.slider.shiftCaption));
}

void frmResults::ShowPositionDetails() {
  FillPositionDetails();
  DrawMoveGraph(!optNew->isChecked());
}

void frmResults::FillPositionDetails() {
  const ProjectState& state = host_.state();
  const std::string_view unit = ProfileLengthUnits().Text(state.DistanceUnit);
  const int side = ShownSide();
  if (optNew->isChecked()) {
    const AnalysisTable& table = *session_.table;
    const std::int16_t p = Clamped(session_.SelectedPoint, table);
    ShowSideTexts(table, p, side == 0 ? 1 : side);
    ShowTheoreticDetails(details_, table, p, side, session_.si->DistanceFactor, unit);
    if (side != 0) {
      const bool editable = IsEditableValve(table.AnalysisValveCode[p][side]);
      // Delete acts on the side shown; a move takes the point's moving side only.
      const bool movable = editable && side == MovingSide(p);
      sscDelete->setEnabled(editable);
      for (QWidget* control :
           std::initializer_list<QWidget*>{sscMove, hscMoveDistance, lblMove, lblMoveDistance})
        control->setEnabled(movable);
    }
    sscCombine->setEnabled(false);
    ShowSlider();
    return;
  }
  // The optimized pipeline is shown, not edited: the texts of the side chosen, no shift.
  const AnalysisTable& optimized = *session_.optimized;
  ShowSideTexts(optimized, Clamped(session_.SelectedPointOptimized, optimized),
                side == 0 ? 1 : side);
  ResetSlider(details_.slider, MoveWindow{}, unit);
  ShowSlider();
}

void frmResults::FillPositionDetailsOptimized() {
  const AnalysisTable& optimized = *session_.optimized;
  const std::int16_t p = Clamped(session_.SelectedPointOptimized, optimized);
  for (QWidget* control : std::initializer_list<QWidget*>{
           sscDelete, sscMove, sscCombine, hscMoveDistance, lblMove, lblMoveDistance})
    control->setEnabled(false);
  const int side = ShownSide();
  ShowSideTexts(optimized, p, side == 0 ? 1 : side);
  ShowOptimizedDetails(details_, optimized, p, session_.si->DistanceFactor);
}

CloseupRequest frmResults::MoveGraphRequest(bool optimized) const {
  const SIValues& si = *session_.si;
  CloseupRequest r = ProjectCloseupRequest(optimized, host_.state());
  r.first = details_.window.first;
  r.last = details_.window.last;
  r.selected = details_.selectedValvePoint;
  r.hydraulic = chkHydraulic->isChecked();
  r.staticLine = chkStatic->isChecked();
  r.width = picMoveGraph->innerWidthTwips();
  r.height = picMoveGraph->innerHeightTwips();
  r.flow = session_.table->EnteredPointFlow[1];
  r.flowFactor = si.FlowFactor;
  r.distanceFactor = si.DistanceFactor;
  r.levelFactor = si.LevelFactor;
  if (!optimized) r.shift = (details_.slider.value - NoShiftValue) / 100.0;
  return r;
}

// The close-up keeps its frame to itself: the plot's pointer readouts go on reading the plot's.
void frmResults::DrawMoveGraph(bool optimized) {
  const CloseupDrawing drawing = drawings_->DrawCloseup(MoveGraphRequest(optimized), *picMoveGraph);
  if (!drawing.drawn) return;
  lblKValue->setText(QString::fromStdString(drawing.kValueCaption));
  lblFlow->setText(QString::fromStdString(drawing.flowCaption));
}

void frmResults::DrawNewMoveGraph() { DrawMoveGraph(false); }

void frmResults::optUP_Click() { ShowPositionDetails(); }
void frmResults::optDown_Click() { ShowPositionDetails(); }
void frmResults::sscPrevious_Click() { ShowPositionDetails(); }
void frmResults::sscNext_Click() {}

void frmResults::hscMoveDistance_Change() {
  const ProjectState& state = host_.state();
  (void)SetSliderValue(details_.slider, hscMoveDistance->value(),
                       ProfileLengthUnits().Text(state.DistanceUnit));
  lblMoveDistance->setText(QString::fromStdString(details_.slider.shiftCaption));
  if (optNew->isChecked()) DrawNewMoveGraph();
}

void frmResults::DetailsReset() {
  SetOption(optDown, false);
  SetOption(optUP, false);
  optDown->setEnabled(false);
  optUP->setEnabled(false);
  for (QWidget* control : std::initializer_list<QWidget*>{
           sscCombine, sscMove, sscDelete, hscMoveDistance, lblMove, lblMoveDistance})
    control->setEnabled(false);
}

void frmResults::sscCancel_Click() {
  sspDetails->hide();
  DetailsReset();
}

// ---- After an edit

void frmResults::TableChanged(TableEdit edit) {
  const bool rebuilt = edit == TableEdit::LineRebuilt;
  // A valve changed in place keeps the stretch on show, whatever the lists hold; a rebuilt line
  // is shown whole, and drawing it whole keeps its print image on the way.
  if (rebuilt) {
    session_.GraphFromLists = 0;
    DrawNewGraph();
  } else {
    (void)RedrawShownPlot(ProfileMember::New);
  }
  // The printed plot shows the whole line as it now stands.
  if (!rebuilt) drawings_->RenewPrintImage(PlotRequest(ProfileMember::New));
  FillResultsGrid();
  if (rebuilt) FillDistanceLists();
  ShowComments(lstCommentsNew, rtbCommentsNew, session_.NewCommentsShown());
  // A hidden panel draws its close-up when it next opens.
  if (!sspDetails->isHidden()) DrawNewMoveGraph();
}

// ---- Delete and Move

void frmResults::sscDelete_Click() {
  // No way back but a new run, which drops every other edit: Yes only on purpose.
  if (host_.platform().messages.AskBeforeLoss(ProgramTitle,
                                              "Are you sure you want to delete this valve from "
                                              "the results? This change cannot be undone.")) {
    sspDetails->hide();
    const int side = optUP->isChecked() ? 1 : 2;
    const ValveEditResult result =
        RemoveAirValve(*session_.table, details_.removeValvePoint, side, host_.state().FluidType);
    for (const Notice& notice : result.engine.notices) host_.ShowNotice(notice);
    if (result.changed) TableChanged(TableEdit::ValveInPlace);
  }
  DetailsReset();
}

void frmResults::sscMove_Click() {
  if (session_.table->AnalysisPointCount >= MaxAnalysisPoints) {
    host_.ShowNotice(Notice{ProgramTitle, std::string(MoveTableFullText), NoticeIcon::Information});
    return;
  }
  if (host_.platform().messages.AskBeforeLoss(ProgramTitle,
                                              "Are you sure you want to move this valve to the "
                                              "selected position? The valve cannot be moved "
                                              "again or moved back.")) {
    sspDetails->hide();
    const ValveEditResult result =
        MoveAirValve(host_.state(), *session_.si, *session_.table, details_.selectedValvePoint,
                     details_.slider.shiftCaption);
    for (const Notice& notice : result.engine.notices) host_.ShowNotice(notice);
    if (result.changed) TableChanged(TableEdit::LineRebuilt);
  }
  DetailsReset();
}

// ---- Combine

void frmResults::sscCombine_Click() {
  sspCombine->show();
  sscCombineLeft->setEnabled(details_.selectedValvePoint != 1);
  sscCombineRight->setEnabled(details_.selectedValvePoint != session_.table->AnalysisPointCount);
  DetailsReset();
}

void frmResults::sscCombineLeft_Click() {
  const ProjectState& state = host_.state();
  const CombineResult result = CombineAirValves(*session_.table, details_.selectedValvePoint,
                                                state.SystemType, state.USUnits);
  if (result.label) lblCombine->setText(QString::fromStdString(*result.label));
  if (result.rebuild) TableChanged(TableEdit::LineRebuilt);
}

void frmResults::sscOK_Click() {
  sspCombine->hide();
  sspDetails->hide();
  DetailsReset();
}

void frmResults::sscCancelCombine_Click() { sscOK_Click(); }

}  // namespace qkiro
