#pragma once
// The print window of a pipeline project: the user ticks the sections of the project and of
// its results; Print asks for the printer and the copies and prints them into one document.
// Created anew on every opening, so its legend, its enabled boxes and its ticks start afresh.

#include <QDialog>
#include <QTimer>
#include <array>

#include "core/reports/print_job.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qkiro {

class PrintHost;

class frmPrint : public QDialog {
  Q_OBJECT
 public:
  frmPrint(QWidget* parent, PrintHost& host);

  void Form_Load();
  // Once, 100 ms after the load: the boxes the project and its results allow are enabled; the
  // other ticks stay, but the economic results box is cleared where it is not enabled.
  void tmrCheck_Timer();
  // The print job of the ticked sections.
  void sscPrint_Click();
  void ssPrint_Click() { sscPrint_Click(); }
  void sscCancel_Click();
  void sscHelp_Click();

  // The check boxes in the order of the section table.
  [[nodiscard]] std::array<QCheckBox*, reports::PrintSectionCount> Boxes() const;

  QLabel* Label1 = nullptr;
  QGroupBox* fraInput = nullptr;
  QCheckBox* chkGeneral = nullptr;
  QCheckBox* chkProfile = nullptr;
  QCheckBox* chkEAD = nullptr;
  QGroupBox* Frame1 = nullptr;
  QCheckBox* chkProfilePlotNew = nullptr;
  QCheckBox* chkResultsNew = nullptr;
  QCheckBox* chkEAR = nullptr;
  QCheckBox* chkCommentsNew = nullptr;
  QGroupBox* fraOptimized = nullptr;
  QCheckBox* chkProfilePlotExisting = nullptr;
  QCheckBox* chkResultsExisting = nullptr;
  QCheckBox* chkCommentsExisting = nullptr;
  QGroupBox* fraNew = nullptr;
  QLabel* imgPipeline = nullptr;
  std::array<QLabel*, 8> imgCP{};  // 1 to 7 by control-point kind
  QLabel* imgAirvalve = nullptr;
  QLabel* imgAirvalveE = nullptr;
  QLabel* imgAirRelease = nullptr;
  QPushButton* sscPrint = nullptr;
  QPushButton* ssPrint = nullptr;
  QPushButton* sscCancel = nullptr;
  QPushButton* sscHelp = nullptr;
  QTimer tmrCheck;

 public slots:
  // Esc and the close box are Cancel.
  void reject() override;
  // Every unload puts the general-data window back to its normal state.
  void done(int result) override;

 private:
  void CreateLegend();
  // The ticks of the boxes, in table order.
  [[nodiscard]] reports::SectionFlags Ticked() const;

  PrintHost& host_;
};

}  // namespace qkiro
