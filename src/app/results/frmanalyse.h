#pragma once
// The analysis window: the modal dialog in which the user chooses the analyses of a pipeline
// project, runs them with a progress bar and reads a ticked summary before the results window.
// A fresh window is made for every opening.

#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>

#include "core/results/analysis_choice.h"

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace qkiro {

class ResultsHost;

// A summary row's mark for an analysis that was not chosen: set, it shows a dash in its box,
// never a tick. The user cannot change it.
class NotRunBox : public QCheckBox {
  Q_OBJECT
 public:
  NotRunBox(const QString& caption, QWidget* parent);
  void SetMarked(bool marked);
  [[nodiscard]] bool IsMarked() const { return checkState() == Qt::PartiallyChecked; }
};

class frmAnalyse : public QDialog {
  Q_OBJECT
 public:
  // A modal dialog over the main window (parent).
  frmAnalyse(QWidget& parent, ResultsHost& host);
  ~frmAnalyse() override;

  // Where the window is in its life.
  enum class Stage { Choosing, Running, Summary, Ready, Closed };
  [[nodiscard]] Stage stage() const { return stage_; }

  // Event handlers.
  void Form_Load();
  void sscAnalyse_Click();
  void tmrAnalyses_Timer();
  void sscContinue_Click();
  void sscCancel_Click();
  void sscHelp_Click();

  // What the analysis run does to the window: a progress value painted at once, the summary
  // panel with its timer after a complete run (rows, index 0 for row 1: the analyses that ran
  // and gave results), and the window closed after a failure.
  void ShowProgress(int value);
  void ShowSummary(const AnalysisTicks& rows);
  void Unload(int result = QDialog::Rejected);

  // The choice check boxes as they are ticked now.
  [[nodiscard]] AnalysisTicks Ticks() const;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QCheckBox* chkNBurst = nullptr;
  QCheckBox* chkNDrain = nullptr;
  QGroupBox* Frame2 = nullptr;
  QCheckBox* chkEBurst = nullptr;
  QCheckBox* chkEDrain = nullptr;
  QCheckBox* chkEFill = nullptr;
  QCheckBox* chkEconomic = nullptr;
  QToolButton* sscHelp = nullptr;
  QProgressBar* proBar = nullptr;
  QLabel* lbl100 = nullptr;
  QLabel* lbl0 = nullptr;
  QPushButton* sscCancel = nullptr;
  QPushButton* sscAnalyse = nullptr;
  QFrame* sspAnalyses = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Line1 = nullptr;
  // Summary rows 1 to 6: the plain check box of a chosen analysis and the "not run" box.
  QCheckBox* chkNPB = nullptr;
  QCheckBox* chkNPD = nullptr;
  QCheckBox* chkEPB = nullptr;
  QCheckBox* chkEPD = nullptr;
  QCheckBox* chkEPF = nullptr;
  QCheckBox* chkE = nullptr;
  NotRunBox* sscNPB = nullptr;
  NotRunBox* sscNPD = nullptr;
  NotRunBox* sscEPB = nullptr;
  NotRunBox* sscEPD = nullptr;
  NotRunBox* sscEPF = nullptr;
  NotRunBox* sscE = nullptr;
  QPushButton* sscContinue = nullptr;
  QTimer tmrAnalyses;

  // The summary row the timer marks next.
  std::int32_t StepCounter = 0;

  // The plain check box and the "not run" box of summary row k (1 to 6).
  [[nodiscard]] QCheckBox* PlainRow(int k) const;
  [[nodiscard]] NotRunBox* NotRunRow(int k) const;

 public slots:
  // Escape: Cancel while choosing, nothing once the analyses run.
  void reject() override;

 protected:
  // The close box: the same.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateChoice();
  void CreateSummary();

  ResultsHost& host_;
  Stage stage_ = Stage::Choosing;
  std::array<QCheckBox*, AnalysisKindCount> choices_{};
  AnalysisTicks summaryRows_{};  // what the summary ticks
};

}  // namespace qkiro
