#pragma once
// The profile window of a pipeline project: the profile grid with its cell editor and
// control-point panel, the profile units, the pipeline-data mode, the control-point legend,
// the row buttons, the profile view and the navigation to the other data windows.

#include <QTimer>
#include <array>

#include "app/common/project_form.h"
#include "app/entry/cell_grid.h"
#include "core/model/profile_form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QValidator;

namespace qkiro {

struct ControlPointWrite;

class EntryHost;
class ListBox;
struct FillStep;
struct ProfileGridContent;

// What becomes of the control-point panel once a road took its entry: a save keeps it open, for
// the user to go on in it once the file is written.
enum class PanelAfterTake { Closes, KeepOpen };

// The user's place in the profile's grid: the current cell, and the editor or the control-point
// panel open on it.
struct ProfileGridPlace {
  int row = 0;
  int col = 0;
  bool editor = false;
  bool panel = false;
};

class frmProfile : public ProjectForm, private CellGridListener {
  Q_OBJECT
 public:
  frmProfile(QMdiArea& area, EntryHost& host);

  // The snapshot the project procedures read: the grid's data rows as texts, the positions and
  // the options.
  [[nodiscard]] ProfileFormData Snapshot() const;

  // The grid and the profile arrays.
  // Builds the grid from the working profile (ShowProfileGrid of the project model).
  void ShowProfileGrid();
  // Puts a grid content in: texts, rows, widths, headings; then row 1, column 1 is current.
  void ShowProfileGrid(const ProfileGridContent& content);
  // Reads the grid into the working profile and the record image; row 1, column 1 current.
  void ReadProfileGrid();
  // Row operations. Adding and inserting refuse a row beyond the 400th with a message.
  void AddProfileRow();
  void InsertProfileRow();
  void DeleteProfileRow();
  // "Delete the last row of the profile" of the grid's row menu.
  void DeleteLastProfileRow();
  // Brings the current cell into view.
  void QueryProfileGrid();
  // A point the input check refused: its row current and in view (and the refused cell, when a
  // column is named), the grid focused, so that the next key edits it.
  void ShowRefusedPoint(int point, int column = 0);

  // The legend pictures of the project's fluid, from the picture catalogue.
  void SetProfilePictures();

  // Event handlers. Key codes are the virtual key codes (Left 37 ... F2 113), characters
  // their codes (Backspace 8, Enter 13, Esc 27); a key-press handler drops a character by
  // setting it to 0.
  void Form_MouseDown(Qt::MouseButton button, const QPoint& screenPosition);
  void msgProfile_EnterCell();
  void msgProfile_LeaveCell();
  void msgProfile_LostFocus();
  void msgProfile_KeyDown(int keyCode);
  void msgProfile_KeyPress(int& character);
  void msgProfile_KeyUp(int keyCode);
  void msgProfile_DblClick();
  // row and column under the pointer: a data row from 1, column 0 the point numbers; -1 where
  // there is none.
  void msgProfile_MouseDown(Qt::MouseButton button, int row, int column,
                            const QPoint& screenPosition);
  void msgProfile_Scroll();
  // True when the key is done with and goes no further into the editor.
  bool txtCell_KeyDown(int keyCode);
  void txtCell_KeyPress(int& character);
  void txtCell_Change(const QString& text);
  void tmrChange_Timer();
  void optNew_Click();
  void optExisting_Click();
  void optArea_Click();
  void optDiameter_Click();
  void sscAdd_Click();
  void sscDelete_Click();
  void sscView_Click();
  void sscProject_Click();
  void sscEconomic_Click();
  void sscResults_Click();
  void sscHelp_Click();
  // The control-point panel.
  void ShowControlPointFields();
  void optCP_Click(int index);
  void sscOK_Click();
  // The entry the control-point panel holds open, taken as its OK takes it, for a road that
  // reads the data: true when the panel is closed or its entry went into the row; false after
  // the panel's own refusal, the panel left open as it was.
  [[nodiscard]] bool TakeControlPointEntry(PanelAfterTake after = PanelAfterTake::Closes);

  // Where the user is in the grid now.
  [[nodiscard]] ProfileGridPlace PlaceInGrid() const;
  // The place again in the grid filled anew (a save reads the project back): the cell, and the
  // editor or the panel open on it with the cell's texts, the keyboard left where it is.
  void ReturnToGridPlace(const ProfileGridPlace& place);

  // The grid, its editor and the hint over the control-point columns.
  CellGrid* msgProfile = nullptr;
  QLineEdit* txtCell = nullptr;
  QLabel* lblMessage = nullptr;
  QTimer tmrChange;
  // The control-point panel.
  QFrame* sspControlPoint = nullptr;
  std::array<QRadioButton*, 8> optCP{};
  QPushButton* sscOK = nullptr;
  QFrame* Line2 = nullptr;
  QFrame* linCP = nullptr;
  QLabel* lblDescriptionHeading = nullptr;  // over the value column of the wide panel
  QLabel* lblDrainageHeading = nullptr;
  QLineEdit* txtDrainage = nullptr;
  QLabel* lblDrainage = nullptr;
  QLabel* lblIDrainageHeading = nullptr;
  QLineEdit* txtIDrainage = nullptr;
  QLabel* lblIDrainage = nullptr;
  QLabel* lblOfftakeHeading = nullptr;
  QLineEdit* txtOfftake = nullptr;
  QLabel* lblOfftake = nullptr;
  QLabel* lblReservoirHeading = nullptr;
  QLineEdit* txtReservoir = nullptr;
  QLabel* lblReservoir = nullptr;
  // The legend, or the existing air-valve details in its place.
  QGroupBox* fraNew = nullptr;
  std::array<QLabel*, 8> imgCP{};
  QLabel* imgPipeline = nullptr;
  QGroupBox* fraOld = nullptr;
  QRadioButton* optArea = nullptr;
  QRadioButton* optDiameter = nullptr;
  QLabel* lblAD = nullptr;
  ListBox* comAD = nullptr;
  QToolButton* sscHelp = nullptr;
  // Row buttons, pipeline-data mode, units, navigation.
  QGroupBox* Frame3 = nullptr;
  QPushButton* sscAdd = nullptr;
  QPushButton* sscDelete = nullptr;
  QPushButton* sscView = nullptr;
  QGroupBox* Frame4 = nullptr;
  QRadioButton* optNew = nullptr;
  QRadioButton* optExisting = nullptr;
  QGroupBox* Frame1 = nullptr;
  ListBox* comDiameterUnits = nullptr;
  ListBox* comCoordinatesUnitX = nullptr;
  ListBox* comCoordinatesUnitY = nullptr;
  QGroupBox* frmControls = nullptr;
  QPushButton* sscProject = nullptr;
  QPushButton* sscEconomic = nullptr;
  QPushButton* sscResults = nullptr;

 protected:
  // A change of the data drops the results: edits made on them go only when the user agrees.
  [[nodiscard]] bool ChangeMayGo(QWidget& input, const std::function<void()>& takeBack) override;
  // A fill step for a control of this window: control writes, the grid, SetProfilePictures.
  [[nodiscard]] bool ApplyControlStep(const FillStep& step) override;
  // The grid, on its current cell: the first cell of a new or opened project.
  [[nodiscard]] QWidget* FirstBox() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void CreateGrid();
  void CreateControlPointPanel();
  void CreateLegend();
  void CreateExistingValveFrame();
  void CreateButtonsAndUnits();
  void Wire();
  // Cell editing.
  void BeginCellEdit();
  // The editor over the current cell with the cell's text, without the keyboard.
  void OpenCellEditor();
  void AdvanceGridCell();
  // Hides the editor; the cell already holds the editor's text.
  void CloseCellEditor();
  // A paste on the grid replaces the cell's text as a character typed there does: the cell's
  // editor opens with what it takes of the paste; one it takes nothing of leaves the grid as it
  // was. A control-point cell takes none, and says where it is chosen.
  void PasteOnCell();
  // A key the grid or its editor refused in the column: the signal of every number box.
  void KeyRefused(QWidget& box, int column);
  // After a row went: an open editor at or below it no longer lies over the cell it writes, and
  // an open control-point panel closes.
  void CloseEditorAfterRemoving(int removedRow);
  void OpenControlPointPanel();
  // The panel over the grid with the current row's kind and value, without the keyboard.
  void ShowControlPointPanel();
  // The current row's control-point kind and value texts, trimmed.
  [[nodiscard]] ControlPointWrite RowControlPoint() const;
  // The panel closed without writing, the grid enabled: its row changed under it.
  void DropControlPointPanel();
  // The panel's entry checked and written into the current row as its OK writes it, the panel
  // closed unless `after` keeps it open; false after the panel's refusal.
  [[nodiscard]] bool EnterControlPoint(PanelAfterTake after);
  // Before a row operation changes the rows: false when the user keeps valve edits that the
  // change would drop; else the results are gone.
  [[nodiscard]] bool RowsMayChange();
  // Whether the current cell may take the text: at once when it holds it already, its padding
  // aside, else on the user's word about valve edits, which drops the results.
  [[nodiscard]] bool CellMayTake(const QString& text);
  // Before the rows are read into the working variables and shown again: false, with the
  // message and the refused cell current, where a cell would not read back as typed.
  [[nodiscard]] bool CellsReadWhole();
  // The grid's rows as texts, changed by a row operation, put back.
  void PutRows(const std::vector<ProfileGridRow>& rows);
  [[nodiscard]] QLineEdit* ValueBox(int kind) const;
  // An arrow key on a control-point option, handled by the option first; true when it took the
  // key.
  bool ArrowOnOption(QObject& option, QEvent& event);
  [[nodiscard]] int SelectedKind() const;

  // CellGridListener.
  void GridLeaveCell() override { msgProfile_LeaveCell(); }
  void GridEnterCell() override { msgProfile_EnterCell(); }
  void GridLostFocus() override { msgProfile_LostFocus(); }
  bool GridKeyPress(QKeyEvent& event) override;
  void GridKeyRelease(QKeyEvent& event) override;
  void GridDoubleClick() override { msgProfile_DblClick(); }
  void GridMouseDown(Qt::MouseButton button, int row, int column,
                     const QPoint& screenPosition) override {
    msgProfile_MouseDown(button, row, column, screenPosition);
  }
  void GridScroll() override { msgProfile_Scroll(); }

  EntryHost& host_;
  // The control-point panel takes the current row's kind and value: no entry of the user's.
  bool fillingPanel_ = false;
  // The editor is open on this cell: every change of its text goes into the cell.
  bool editing_ = false;
  int editRow_ = 1;
  int editCol_ = 1;
  // The editor's validators: over the number columns what typing could give, over the
  // description columns the code page's characters only.
  const QValidator* numberText_ = nullptr;
  QValidator* fileText_ = nullptr;
  // An Enter went down in the grid or its editor; only its release may append a row.
  bool enterDown_ = false;
  // The text of the key press being handled on the grid, for a character beyond one code unit.
  QString typedText_;
};

}  // namespace qkiro
