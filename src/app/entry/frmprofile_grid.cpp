// The profile grid of the profile window: the profile arrays in and out, the row operations,
// and the editing the grid itself lacks (the editor over the current cell, Enter and the arrow
// keys, the numeric columns, the row menu).
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "app/common/correction_focus.h"
#include "app/common/paste_road.h"
#include "app/common/text_room.h"
#include "app/common/typed_keys.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmprofile.h"
#include "core/entry/grid_moves.h"
#include "core/entry/grid_rows.h"
#include "core/entry/key_filters.h"
#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"
#include "core/shell/record_images.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

const QColor kCurrentCell(255, 192, 192);

// Virtual key codes of the keys the handlers look at.
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;
constexpr int kF2 = 113;
// A line edit's own limit: no limit a cell of the grid reaches.
constexpr int kNoEditorLimit = 32767;

// A text as the editor takes it: a padded description without its padding, so that what is
// typed stays within the width the save keeps.
QString EditorText(int column, QString text) {
  if (!IsPaddedTextColumn(column)) return text;
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  text.truncate(end);
  return text;
}

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return kLeft;
    case Qt::Key_Up:
      return kUp;
    case Qt::Key_Right:
      return kRight;
    case Qt::Key_Down:
      return kDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Escape:
      return kEscKey;
    case Qt::Key_F2:
      return kF2;
    default:
      return 0;
  }
}

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

// The profile arrays and the grid.

void frmProfile::ShowProfileGrid() { ShowProfileGrid(qkiro::ShowProfileGrid(host_.state())); }

void frmProfile::ShowProfileGrid(const ProfileGridContent& content) {
  // An editor or a control-point panel left open over the old grid would write into the new
  // one.
  CloseCellEditor();
  DropControlPointPanel();
  msgProfile->ClearTexts();
  msgProfile->SetContent(content.rows);
  for (int c = 0; c < ProfileGridColumns; ++c) {
    msgProfile->SetColWidth(c, content.columnWidths[static_cast<std::size_t>(c)]);
  }
  msgProfile->SetCell(1, 1);
}

void frmProfile::ReadProfileGrid() {
  qkiro::ReadProfileGrid(msgProfile->DataRows(), host_.state(), host_.images().project);
  msgProfile->SetCell(1, 1);
}

void frmProfile::QueryProfileGrid() { (void)msgProfile->CurrentCellRect(); }

void frmProfile::ShowRefusedPoint(int point, int column) {
  if (point < 1 || point > msgProfile->LastRow()) return;
  CloseCellEditor();
  DropControlPointPanel();
  if (column > 0 && column < ProfileGridColumns) {
    msgProfile->SetCell(point, column);
  } else {
    msgProfile->SetRow(point);
  }
  QueryProfileGrid();
  FocusForCorrection(msgProfile);
}

void frmProfile::PutRows(const std::vector<ProfileGridRow>& rows) { msgProfile->SetContent(rows); }

bool frmProfile::RowsMayChange() {
  // The results go before the rows move, on the user's word about valve edits.
  return host_.DiscardResults();
}

bool frmProfile::CellMayTake(const QString& text) {
  // A description the cell holds already, its padding aside, changes no data.
  const int col = msgProfile->Col();
  if (EditorText(col, msgProfile->Text()) == EditorText(col, text)) return true;
  return host_.DiscardResults();
}

bool frmProfile::CellsReadWhole() {
  const std::optional<InputFailure> refused = CheckProfileCells(msgProfile->DataRows());
  if (!refused) return true;
  host_.platform().messages.Show(Message{refused->title, refused->text, MessageIcon::Warning});
  ShowRefusedPoint(refused->point, refused->column);
  return false;
}

void frmProfile::AddProfileRow() {
  std::vector<ProfileGridRow> grid = msgProfile->Content();
  if (!AppendProfileRow(grid)) {
    host_.platform().messages.Show(ProfileFullNotice());
    return;
  }
  // The rows go through the working variables: a cell that is no number would come back as 0.
  if (!CellsReadWhole() || !RowsMayChange()) return;
  PutRows(grid);
  msgProfile->SetRow(msgProfile->LastRow());
  QueryProfileGrid();
  CloseCellEditor();
  ReadProfileGrid();
  ShowProfileGrid();
}

void frmProfile::InsertProfileRow() {
  std::vector<ProfileGridRow> grid = msgProfile->Content();
  if (!GridHasRoom(grid)) {
    host_.platform().messages.Show(ProfileFullNotice());
    return;
  }
  if (!qkiro::InsertProfileRow(grid, msgProfile->Row(), host_.state().SystemType)) return;
  if (!CellsReadWhole() || !RowsMayChange()) return;
  PutRows(grid);
  CloseCellEditor();
  ReadProfileGrid();
  ShowProfileGrid();
}

void frmProfile::DeleteProfileRow() {
  std::vector<ProfileGridRow> grid = msgProfile->Content();
  if (!GridAllowsDelete(grid)) return;
  const int r = msgProfile->Row();
  if (r < 1 || r > msgProfile->LastRow()) return;
  if (RowHoldsData(grid[static_cast<std::size_t>(r)])) {
    const Notice question = DeleteRowQuestion(r);
    if (!host_.platform().messages.AskBeforeLoss(question.title, question.text)) return;
  }
  if (!RowsMayChange()) return;
  const int last = msgProfile->LastRow();
  RemoveProfileRow(grid, r);
  if (r == last) msgProfile->SetRow(CurrentRowAfterRemoving(r, last));
  PutRows(grid);
  CloseEditorAfterRemoving(r);
}

void frmProfile::DeleteLastProfileRow() {
  std::vector<ProfileGridRow> grid = msgProfile->Content();
  if (!GridAllowsDelete(grid)) return;
  const int last = msgProfile->LastRow();
  if (RowHoldsData(grid[static_cast<std::size_t>(last)])) {
    const Notice question = DeleteRowQuestion(last);
    if (!host_.platform().messages.AskBeforeLoss(question.title, question.text)) return;
  }
  if (!RowsMayChange()) return;
  if (msgProfile->Row() == last) msgProfile->SetRow(last - 1);
  RemoveProfileRow(grid, last);
  PutRows(grid);
  CloseEditorAfterRemoving(last);
}

void frmProfile::CloseEditorAfterRemoving(int removedRow) {
  // From the removed row down, the editor's cell now holds another point or is gone; its text
  // is in the cell already.
  if (editing_ && editRow_ >= removedRow) CloseCellEditor();
  // The panel writes into the current row, which now holds another point.
  DropControlPointPanel();
}

// The grid's events.

void frmProfile::msgProfile_EnterCell() {
  msgProfile->Tag = msgProfile->Text();
  msgProfile->SetCellBackColor(msgProfile->Row(), msgProfile->Col(), kCurrentCell);
  if (const auto tip = CellEditorToolTip(msgProfile->Col(), host_.state().ExistingPipeline)) {
    txtCell->setToolTip(QString::fromStdString(*tip));
  }
}

void frmProfile::msgProfile_LeaveCell() {
  const QPalette::ColorRole role = msgProfile->Row() > 0 ? QPalette::Base : QPalette::Button;
  msgProfile->SetCellBackColor(msgProfile->Row(), msgProfile->Col(),
                               msgProfile->palette().color(role));
}

void frmProfile::msgProfile_LostFocus() {
  msgProfile->SetCellBackColor(msgProfile->Row(), msgProfile->Col(),
                               msgProfile->palette().color(QPalette::Base));
}

void frmProfile::msgProfile_KeyDown(int keyCode) {
  if (keyCode == kF2) BeginCellEdit();
  if (IsControlPointColumn(msgProfile->Col())) {
    lblMessage->show();
    tmrChange.start();
  }
}

void frmProfile::msgProfile_KeyPress(int& character) {
  const int col = msgProfile->Col();
  // A decimal comma types the point of the number that replaces the cell's text.
  if (IsNumericGridColumn(col) && NumberBoxCharacter(character, {}) != character) {
    character = NumberBoxCharacter(character, {});
    typedText_ = QString(QChar(static_cast<char16_t>(character)));
  }
  // A character typed on the grid replaces the cell's whole text.
  if (!GridColumnTakes(col, character)) {
    character = 0;
    KeyRefused(*msgProfile, col);
    return;
  }
  // A character that changes the cell's text asks about valve edits before the cell takes it;
  // the others only move or open the editor or the panel, and drop nothing.
  if (character == BackspaceChar) {
    QString text = EditorText(msgProfile->Col(), msgProfile->Text());
    if (!text.isEmpty()) text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
    if (!CellMayTake(text)) {
      character = 0;
      return;
    }
    if (EditorText(col, msgProfile->Text()) != text) msgProfile->SetText(text);
    BeginCellEdit();
  } else if (character == EnterChar) {
    character = 0;
    AdvanceGridCell();
  } else if (character == EscChar) {
    // nothing further
  } else if (IsControlPointColumn(col)) {
    if (character == SpaceChar) {
      OpenControlPointPanel();
    } else {
      sspControlPoint->hide();
    }
    character = 0;
  } else {
    const QString typed =
        typedText_.isEmpty() ? QString(QChar(static_cast<char16_t>(character))) : typedText_;
    if (!CellMayTake(typed)) {
      character = 0;
      return;
    }
    if (EditorText(col, msgProfile->Text()) != typed) msgProfile->SetText(typed);
    BeginCellEdit();
  }
}

void frmProfile::PasteOnCell() {
  if (IsControlPointColumn(msgProfile->Col())) {
    host_.refusedKeys().KeyRefused(*msgProfile, HintText(ControlPointCellHint));
    return;
  }
  // The editor takes the paste over the cell's whole text, through its checks and their signal,
  // and asks about valve edits as any change of it does.
  OpenCellEditor();
  const QString before = txtCell->text();
  txtCell->selectAll();
  PasteClipboard(*txtCell);
  if (txtCell->text() == before) {
    // Nothing taken: the grid keeps the keyboard, as after a key it refuses.
    CloseCellEditor();
    return;
  }
  txtCell->setFocus(Qt::OtherFocusReason);
}

void frmProfile::KeyRefused(QWidget& box, int column) {
  host_.refusedKeys().KeyRefused(box, HintText(GridColumnHint(column)));
}

void frmProfile::msgProfile_KeyUp(int keyCode) {
  if (keyCode != kEnterKey) return;
  const bool entered = enterDown_;
  enterDown_ = false;
  if (!entered || msgProfile->Row() != msgProfile->LastRow()) return;
  const int rows = msgProfile->Rows();
  AddProfileRow();
  if (msgProfile->Rows() == rows) return;  // refused: the profile is full
  msgProfile->SetCol(1);
  msgProfile->SetRow(msgProfile->LastRow());
}

void frmProfile::msgProfile_DblClick() {
  // Opening the panel changes nothing: its entry asks as it changes the row.
  if (IsControlPointColumn(msgProfile->Col())) {
    OpenControlPointPanel();
  } else {
    sspControlPoint->hide();
  }
}

void frmProfile::msgProfile_MouseDown(Qt::MouseButton button, int row, int column,
                                      const QPoint& screenPosition) {
  CloseCellEditor();
  // Below the last row there is no row for the menu to act on.
  if (button == Qt::RightButton && column == 0 && row >= 1) {
    // Insert and Delete act on the current row: the row whose number was clicked.
    msgProfile->SetCell(row, 1);
    host_.PopUpGridRowsMenu(screenPosition);
  }
}

void frmProfile::msgProfile_Scroll() { CloseCellEditor(); }

void frmProfile::tmrChange_Timer() {
  lblMessage->hide();
  tmrChange.stop();
}

bool frmProfile::GridKeyPress(QKeyEvent& event) {
  if (IsEnter(event)) enterDown_ = true;
  const int keyCode = VirtualKey(event.key());
  msgProfile_KeyDown(keyCode);
  if (event.matches(QKeySequence::Paste)) {
    PasteOnCell();
    return true;
  }
  const std::optional<int> typed = TypedCharacter(event);
  if (!typed) return keyCode == kF2;
  int character = *typed;
  // Control characters other than Backspace, Enter and Esc change nothing on the grid.
  if (character < SpaceChar && character != BackspaceChar && character != EnterChar &&
      character != EscChar) {
    return true;
  }
  typedText_ = event.text();
  msgProfile_KeyPress(character);
  typedText_.clear();
  return true;
}

void frmProfile::GridKeyRelease(QKeyEvent& event) {
  if (event.isAutoRepeat()) return;
  msgProfile_KeyUp(VirtualKey(event.key()));
}

// The editor.

void frmProfile::BeginCellEdit() {
  OpenCellEditor();
  txtCell->setCursorPosition(static_cast<int>(txtCell->text().size()));
  txtCell->setFocus(Qt::OtherFocusReason);
}

void frmProfile::OpenCellEditor() {
  // An editor still open elsewhere has its text in its cell already; nothing set below may reach
  // that cell or this one through it.
  editing_ = false;
  const QRect cell = msgProfile->CurrentCellRect();
  txtCell->setGeometry(QRect(msgProfile->mapTo(this, cell.topLeft()), cell.size()));
  editRow_ = msgProfile->Row();
  editCol_ = msgProfile->Col();
  // The descriptions take no more than the file keeps: typing stops there, and a longer text
  // pasted in shows cut, as it will be kept.
  const int limit = GridColumnMaxLength(editCol_);
  txtCell->setMaxLength(limit > 0 ? limit : kNoEditorLimit);
  // Nor a character the file's code page cannot hold; a number column what typing could give.
  txtCell->setValidator(limit > 0 ? static_cast<const QValidator*>(fileText_) : numberText_);
  // The cell keeps its padding until the user edits it: padding is no edit of the profile.
  SetProgramText(*txtCell, EditorText(msgProfile->Col(), msgProfile->Text()));
  editing_ = true;
  txtCell->show();
  txtCell->raise();
}

void frmProfile::CloseCellEditor() {
  const bool edited = editing_;
  editing_ = false;
  txtCell->hide();
  // The column shows the edited text whole at once.
  if (edited) WidenColumnsToTexts(*msgProfile);
}

ProfileGridPlace frmProfile::PlaceInGrid() const {
  return {msgProfile->Row(), msgProfile->Col(), editing_, !sspControlPoint->isHidden()};
}

void frmProfile::ReturnToGridPlace(const ProfileGridPlace& place) {
  if (place.row < 1) return;
  msgProfile->SetCell(place.row, place.col);
  if (place.panel) {
    ShowControlPointPanel();
  } else if (place.editor) {
    OpenCellEditor();
  }
}

void frmProfile::AdvanceGridCell() {
  const GridCell at{msgProfile->Row(), msgProfile->Col()};
  const GridCell to = qkiro::AdvanceGridCell(at, msgProfile->LastRow());
  if (to != at) msgProfile->SetCell(to.row, to.col);
  QueryProfileGrid();
}

bool frmProfile::txtCell_KeyDown(int keyCode) {
  std::optional<EditorArrow> arrow;
  if (keyCode == kLeft) arrow = EditorArrow::Left;
  if (keyCode == kUp) arrow = EditorArrow::Up;
  if (keyCode == kRight) arrow = EditorArrow::Right;
  if (keyCode == kDown) arrow = EditorArrow::Down;
  bool done = false;
  if (arrow) {
    const EditorArrowResult result =
        EditorArrowKey(*arrow, txtCell->cursorPosition(), static_cast<int>(txtCell->text().size()),
                       GridCell{msgProfile->Row(), msgProfile->Col()}, msgProfile->LastRow());
    if (result.close) {
      msgProfile->setFocus(Qt::OtherFocusReason);
      CloseCellEditor();
      done = true;
    }
    if (result.moveTo) msgProfile->SetCell(result.moveTo->row, result.moveTo->col);
  } else if (keyCode == kEscKey) {
    SetProgramText(*txtCell, EditorText(editCol_, msgProfile->Tag));
    txtCell->setCursorPosition(static_cast<int>(txtCell->text().size()));
    done = true;
  }
  QueryProfileGrid();
  return done;
}

void frmProfile::txtCell_Change(const QString& text) {
  // The cell follows the editor: every change of its text, typed, deleted or pasted, on the
  // user's word about valve edits. The editor shows the cell's text while the question is up.
  if (!editing_) return;
  const QString cell = EditorText(editCol_, msgProfile->TextMatrix(editRow_, editCol_));
  if (cell == text) return;
  bool takenBack = false;
  const bool goes = host_.DiscardResults([&] {
    PutBoxText(*txtCell, cell);
    takenBack = true;
  });
  if (!goes) return;
  if (takenBack) PutBoxText(*txtCell, text);
  msgProfile->SetTextMatrix(editRow_, editCol_, text);
}

void frmProfile::txtCell_KeyPress(int& character) {
  if (IsEditShortcut(character)) return;  // a paste is checked whole (CheckUserEdits)
  if (IsNumericGridColumn(editCol_) && TypeDecimalPoint(*txtCell, character)) {
    character = 0;
    return;
  }
  // The character replaces the selection, or goes in at the caret.
  QString kept = txtCell->text();
  int position = txtCell->cursorPosition();
  if (txtCell->hasSelectedText()) {
    position = txtCell->selectionStart();
    kept.remove(position, txtCell->selectedText().size());
  }
  if (!GridColumnTakes(editCol_, character, kept.toStdString(),
                       static_cast<std::size_t>(position))) {
    character = 0;
    KeyRefused(*txtCell, editCol_);
    return;
  }
  if (character == EnterChar) {
    character = 0;
    msgProfile->setFocus(Qt::OtherFocusReason);
    CloseCellEditor();
    AdvanceGridCell();
  } else if (character == EscChar) {
    character = 0;  // the text is the entry text again already
  }
}

bool frmProfile::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtCell && event->type() == QEvent::KeyPress) {
    auto& key = *static_cast<QKeyEvent*>(event);
    if (IsEnter(key)) enterDown_ = true;
    if (txtCell_KeyDown(VirtualKey(key.key()))) return true;
    if (const std::optional<int> typed = TypedCharacter(key)) {
      int character = *typed;
      txtCell_KeyPress(character);
      if (character == 0) return true;
    }
    return false;
  }
  if (event->type() == QEvent::KeyPress &&
      std::find(optCP.begin(), optCP.end(), qobject_cast<QRadioButton*>(watched)) != optCP.end()) {
    if (const int key = static_cast<QKeyEvent*>(event)->key();
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
      return ArrowOnOption(*watched, *event);
    }
  }
  return ProjectForm::eventFilter(watched, event);
}

}  // namespace qkiro
