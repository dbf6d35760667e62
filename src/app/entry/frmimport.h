#pragma once
// The import wizard: replaces the profile of the open pipeline project with a table copied
// from a spreadsheet, in four steps shown one at a time: instructions, paste, the field of
// each pasted column with a preview, and the final table under its headings.

#include <QDialog>
#include <array>
#include <string>

#include "core/entry/import_table.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qkiro {

class EntryHost;

class frmImport : public QDialog {
  Q_OBJECT
 public:
  // A modal dialog over the main window (parent); the host gives the state, the platform and
  // the data windows.
  frmImport(QWidget& parent, EntryHost& host);

  // The step shown, 1 to 4.
  [[nodiscard]] int VisibleStep() const;

  // Event handlers.
  void Form_Load();
  void sscNext_Click();
  void sscPrevious_Click();
  void sscPaste_Click();
  void sscCancel_Click();
  void sscHelp_Click();

  // One per button action: Paste, Next on step 2, Next on step 3, Finish. The three that can
  // refuse say whether they went through.
  void PasteImportData();
  [[nodiscard]] bool ParseImportData();
  [[nodiscard]] bool CheckImportHeadings();
  [[nodiscard]] bool ApplyImportData();

  // Closing the wizard any other way than Finish is a Cancel: the general-data window shows.
  void reject() override;

  QGroupBox* fraStep1 = nullptr;
  QGroupBox* fraStep2 = nullptr;
  QGroupBox* fraStep3 = nullptr;
  QGroupBox* fraStep4 = nullptr;
  QLabel* GdViewerWizard = nullptr;
  QLabel* lblInstruction = nullptr;
  QPushButton* sscPaste = nullptr;
  QLabel* lblPaste = nullptr;
  std::array<QComboBox*, ImportColumnCount> comCol{};  // comCol1 to comCol4
  QTableWidget* msgImport = nullptr;
  QTableWidget* msgFImport = nullptr;
  std::array<QLabel*, 3> imgWizard2{};  // elements 0, 2 and 1 on steps 2, 3 and 4
  QPushButton* sscCancel = nullptr;
  QPushButton* sscPrevious = nullptr;
  QPushButton* sscNext = nullptr;
  QPushButton* sscHelp = nullptr;

  // The wizard's state between the steps.
  std::string ClipboardText;
  ImportTable ImportCells;
  ImportColumns ImportCols;
  ImportTable ImportKept;  // the table as Finish keeps it, once the headings are checked

 private:
  void CreateStep1();
  void CreateStep2();
  void CreateStep3();
  void CreateStep4();
  void CreateButtons();
  void FitHeadingBoxes();
  void ShowStep(int step);
  // A table's trimmed cells into the grid's rows, centred.
  static void FillGrid(QTableWidget& grid, const ImportTable& table);

  EntryHost& host_;
};

}  // namespace qkiro
